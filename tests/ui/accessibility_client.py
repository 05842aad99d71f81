#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of the running game over AT-SPI: the main menu's buttons, then the tiles after "Start",
the focus following the clickable tile as Space plays, what each press did told on the tile focused next, the
pause, the menus by keyboard, and a modal window keeping the screen reader's actions off the windows behind it, as
it keeps the mouse.

    accessibility_client.py PROGRAM_PID

Exits 0 when every check holds and 1 with the failed check otherwise. The game must be running on the session bus
of this process with Qt's accessibility bridge on, and DISPLAY must name its X display (for xdotool).
"""
import re
import subprocess
import sys
import time

import pyatspi

TILE_COUNT = 36
TILE_PITCH = 64  # neighbouring tiles overlap by one pixel of their 65
PLACE = re.compile(r"^řádek ([1-6]), sloupec ([1-6])")


class CheckFailed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise CheckFailed(message)


def wait_for(what, probe, seconds=30.0):
    """Asks `probe` until it answers something true; the program answers over the bus at its own pace."""
    deadline = time.monotonic() + seconds
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise CheckFailed("timed out waiting for " + what)
        time.sleep(0.1)


def states(accessible):
    return set(accessible.getState().getStates())


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield child
            yield from descendants(child)


def the_program(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        application = desktop.getChildAtIndex(index)
        if application is not None and application.get_process_id() == pid and application.childCount:
            return application
    return None


def shown_window(application, title):
    for index in range(application.childCount):
        window = application.getChildAtIndex(index)
        if window is not None and window.name == title and pyatspi.STATE_SHOWING in states(window):
            return window
    return None


def push_buttons(window):
    return [each for each in descendants(window) if each.getRole() == pyatspi.ROLE_PUSH_BUTTON]


def press(accessible):
    """Runs the control's own "Press" action, as a screen reader's activation does."""
    action = accessible.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    check("Press" in names, f"{accessible.name!r} offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def button_named(window, name):
    return next((button for button in push_buttons(window) if button.name == name), None)


def menu_item(window, name):
    return wait_for(f'the menu item "{name}"', lambda: next(
        (item for item in descendants(window) if item.getRole() == pyatspi.ROLE_MENU_ITEM and item.name == name),
        None))


def shown_windows(application, title):
    return [application.getChildAtIndex(index) for index in range(application.childCount)
            if application.getChildAtIndex(index) is not None
            and application.getChildAtIndex(index).name == title
            and pyatspi.STATE_SHOWING in states(application.getChildAtIndex(index))]


def check_modal_settings(application, menu):
    """With "Nastavení" open, the main menu's "Start" does nothing; with its font chooser open, a second press of
    "Font písma" does nothing either. A pressed button acts a tenth of a second later, in the order pressed, so a
    press that does something visible after it shows that the one before has had its turn."""
    press(button_named(menu, "Nastavení"))
    settings = wait_for('the settings window "Nastavení"', lambda: shown_window(application, "Nastavení"))
    press(button_named(menu, "Start"))
    press(button_named(settings, "Font písma"))
    chooser = wait_for('the font chooser "Písmo"', lambda: shown_window(application, "Písmo"))
    check(not shown_window(application, "Kachlíkovna"), '"Start" behind the settings window opened the game')
    check(shown_window(application, "Hlavní menu"), '"Start" behind the settings window hid the main menu')

    press(button_named(settings, "Font písma"))
    press(button_named(chooser, "Zrušit"))
    wait_for("the font chooser to close", lambda: not shown_window(application, "Písmo"))
    check(not shown_windows(application, "Písmo"), "a second font chooser opened over the first")
    press(button_named(settings, "OK"))
    wait_for("the settings window to close", lambda: not shown_window(application, "Nastavení"))


def clickable(tile):
    return {pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE} <= states(tile)


def check_main_menu(application):
    menu = wait_for('the main menu "Hlavní menu"', lambda: shown_window(application, "Hlavní menu"))
    names = sorted(button.name for button in push_buttons(menu))
    check(names == sorted(["Start", "Nastavení", "Konec"]), f"main menu buttons are named {names}")
    return menu


def check_tiles(tiles):
    """36 tiles named "1", one of them clickable, each telling its own place, which is where it stands."""
    check(len(tiles) == TILE_COUNT, f"{len(tiles)} tiles instead of {TILE_COUNT}")
    names = {tile.name for tile in tiles}
    check(names == {"1"}, f"tiles are named {sorted(names)}, not all \"1\"")
    clickable_count = sum(clickable(tile) for tile in tiles)
    check(clickable_count == 1, f"{clickable_count} tiles are enabled and sensitive instead of exactly one")
    extents = [tile.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for tile in tiles]
    left = min(extent.x for extent in extents)
    top = min(extent.y for extent in extents)
    places = set()
    for tile, extent in zip(tiles, extents):
        match = PLACE.match(tile.description)
        check(match, f"tile description {tile.description!r} is not of the form \"řádek R, sloupec S\"")
        row, column = int(match.group(1)), int(match.group(2))
        places.add((row, column))
        at = (extent.x - left, extent.y - top)
        check(at == (TILE_PITCH * (column - 1), TILE_PITCH * (row - 1)),
              f"the tile described as {tile.description!r} stands at {at} from the board's corner")
    check(len(places) == TILE_COUNT, f"only {len(places)} different places among the tiles")


def check_pictures(game):
    pictures = [each for each in descendants(game) if each.getRole() == pyatspi.ROLE_IMAGE]
    shown = [picture for picture in pictures if pyatspi.STATE_SHOWING in states(picture)]
    check([picture.name for picture in shown] == ["Obrázek 1"],
          f"the pictures on show are {[picture.name for picture in shown]}, not only \"Obrázek 1\"")
    check(shown[0].description, "picture 1 has no description")


def focused_clickable_tile(game):
    """The clickable tile, if there is exactly one and it has the keyboard focus. Asked anew each time: a tile
    that changes under the focus takes a new identity, so that a screen reader reads it again."""
    clickable_tiles = [tile for tile in push_buttons(game) if clickable(tile)]
    if len(clickable_tiles) == 1 and pyatspi.STATE_FOCUSED in states(clickable_tiles[0]):
        return clickable_tiles[0]
    return None


def focus_game_window():
    window_id = wait_for("the game window on the X display", lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^Kachlíkovna$"],
        capture_output=True, text=True).stdout.split())[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=True)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def uncovered_squares(game):
    return [each for each in descendants(game) if each.getRole() == pyatspi.ROLE_LABEL and each.name == "odkryto"
            and pyatspi.STATE_SHOWING in states(each)]


def play_by_space(game, presses):
    """The focus stands on the clickable tile, so Space alone plays: each press is told on the tile focused next,
    as its new number, the pressed tile's new number, or the square uncovered and how many tiles are left. An
    uncovered square keeps its place, named as uncovered."""
    for _ in range(presses):
        focused = wait_for("the keyboard focus on the clickable tile", lambda: focused_clickable_tile(game))
        number, place = int(focused.name), PLACE.match(focused.description).group(0)
        left = len(showing_tiles(push_buttons(game)))
        key("space")
        if number == 1:
            told = f"{place}. Odkryto, zbývá {left - 1}"
            now = wait_for(f"the press uncovering {place} told", lambda: next(
                (tile for tile in [focused_clickable_tile(game)] if tile and tile.description.endswith(
                    f". Odkryto, zbývá {left - 1}")), None))
            check(now.description != told, f"the uncovered tile at {place} still has the focus")
            check(any(square.description == place for square in uncovered_squares(game)),
                  f"no square named uncovered at {place}")
        else:
            wait_for(f"the press on {number} at {place} told", lambda: next(
                (tile for tile in [focused_clickable_tile(game)] if tile and (
                    (tile.description.startswith(place) and tile.name == str(number - 1))
                    or tile.description.endswith(f". Stisknutý kachlík má {number - 1}"))), None))


def check_pause_by_key(game):
    """P pauses, telling it on the tile the player was on, and P again plays on, telling that too."""
    key("p")
    wait_for("the pause told", lambda: any(tile.description.endswith(". Pauza") for tile in push_buttons(game)))
    check(not any(clickable(tile) for tile in push_buttons(game)), "a tile stayed clickable in the pause")
    key("p")
    wait_for("the end of the pause told on the focused clickable tile", lambda: (
        lambda tile: tile and tile.description.endswith(". Pauza skončila"))(focused_clickable_tile(game)))


def open_menu_items(game):
    return {item.name for item in descendants(game) if item.getRole() == pyatspi.ROLE_MENU_ITEM
            and pyatspi.STATE_SHOWING in states(item)}


def check_menus_by_keyboard(game):
    """F10 opens the first menu, Alt with a letter its own; Escape leaves them and the focus returns to the
    clickable tile."""
    for keys, item in [("F10", "Nová hra"), ("alt+o", "lehká"), ("alt+h", "Pauza")]:
        key(keys)
        wait_for(f'"{item}" shown after {keys}', lambda: item in open_menu_items(game))
        key("Escape")
        key("Escape")
        wait_for(f"the menu opened by {keys} to close", lambda: item not in open_menu_items(game))
        wait_for(f"the focus back on the clickable tile after {keys}", lambda: focused_clickable_tile(game))


def showing_tiles(tiles):
    return [tile for tile in tiles if pyatspi.STATE_SHOWING in states(tile)]


def tile_at(game, place):
    """The tile still covering its square at `place`, if any."""
    return next((tile for tile in showing_tiles(push_buttons(game)) if tile.description.startswith(place)), None)


def play_to_the_congratulation(application, game):
    """Presses the clickable tile, as a screen reader does, until the picture is uncovered and the congratulation
    stands on screen. The tiles are asked anew after each press: a changed tile may have a new identity."""
    for _ in range(500):
        congratulation = shown_window(application, "kachlikovna")
        if congratulation:
            return congratulation
        tile = wait_for("a clickable tile or the congratulation", lambda: shown_window(application, "kachlikovna")
                        or next((tile for tile in push_buttons(game) if clickable(tile)), None))
        if tile.getRole() != pyatspi.ROLE_PUSH_BUTTON:
            return tile
        place, number = PLACE.match(tile.description).group(0), tile.name
        press(tile)
        # A tick between the look and the press may have moved the choice: the press then does nothing.
        wait_for("the pressed tile to count down", lambda: shown_window(application, "kachlikovna")
                 or (lambda now: not now or now.name != number or not clickable(now))(tile_at(game, place)),
                 seconds=10)
    raise CheckFailed("the picture was not uncovered after 500 presses")


def check_modal_congratulation(application, game):
    """With the congratulation open, "Vyšší level" does nothing: the board stays uncovered on picture 1."""
    congratulation = play_to_the_congratulation(application, game)
    # A menu item acts before its press returns.
    press(menu_item(game, "Vyšší level"))
    check(not showing_tiles(push_buttons(game)), '"Vyšší level" behind the congratulation covered the board again')
    check_pictures(game)
    press(button_named(congratulation, "OK"))
    wait_for("the congratulation to close", lambda: not shown_window(application, "kachlikovna"))


def main():
    pid = int(sys.argv[1])
    application = wait_for("the program on the accessibility bus", lambda: the_program(pid))
    menu = check_main_menu(application)
    check_modal_settings(application, menu)
    press(button_named(menu, "Start"))
    game = wait_for('the game window "Kachlíkovna"', lambda: shown_window(application, "Kachlíkovna"))
    # "lehká" sets 10 s intervals: the board stands still while a screen reader reads all of it.
    press(menu_item(game, "lehká"))
    tiles = push_buttons(game)
    check_tiles(tiles)
    check_pictures(game)
    focus_game_window()
    play_by_space(game, presses=4)
    check_pause_by_key(game)
    check_menus_by_keyboard(game)
    check_modal_congratulation(application, game)
    print("PASS: main menu buttons named; 36 tiles named \"1\" with their places, one clickable; the focus "
          "follows the clickable tile and Space alone plays, each press told; uncovered squares keep their places; "
          "P pauses and resumes, told; F10 and Alt letters open the menus; the settings window, its font chooser "
          "and the congratulation keep a screen reader's presses off the windows behind them")


if __name__ == "__main__":
    try:
        main()
    except CheckFailed as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)

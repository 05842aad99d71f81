#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A screen reader's view of the running game over AT-SPI: the main menu's buttons, then the tiles after "Start",
the focus following the clickable tile as Space plays, what each press did told with the tile focused next, the
level, the difficulty and the pause told, nothing told while a menu holds the keyboard, and a modal window keeping
the screen reader's actions off the windows behind it, as it keeps the mouse.

    accessibility_client.py PROGRAM_PID

Exits 0 when every check holds and 1 with the failed check otherwise. The game must be running on the session bus
of this process with Qt's accessibility bridge on, and DISPLAY must name its X display (for xdotool).
"""
import os
import re
import runpy
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The board as the game window lays it out, from the build's layout file.
DESIGNED = runpy.run_path(os.environ["DESIGNED_LAYOUT"])
TILE_COUNT = DESIGNED["BOARD_TILES"]
TILE_PITCH = DESIGNED["BOARD_TILE_PITCH"]
# A tile is named by its number, after the news it carries, if any.
TILE_NAME = re.compile(r"^(?:(.+)\. )?(\d+)$")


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


def is_tile(accessible):
    """Named by a number, and of a role that screen readers do not name aloud (which the window's nameless layers
    share). A tile that took a new identity since its parent listed it is gone from the bus, and no tile now."""
    try:
        return accessible.getRole() == pyatspi.ROLE_FILLER and TILE_NAME.match(accessible.name) is not None
    except GLib.Error:
        return False


def board_tiles(game):
    """The tiles, as the board has them now."""
    return [each for each in descendants(game) if is_tile(each)]


def number_of(tile):
    return int(TILE_NAME.match(tile.name).group(2))


def news_of(tile):
    return TILE_NAME.match(tile.name).group(1) or ""


def press(accessible, action_name="Press"):
    """Runs the control's own "Press" action (or another), as a screen reader's activation does."""
    action = accessible.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    check(action_name in names, f"{accessible.name!r} offers no {action_name} action, only {names}")
    action.doAction(names.index(action_name))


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
    # "Lehká" sets 10 s intervals from the start: the board stands still while a screen reader reads all of it.
    easy = next(each for each in descendants(settings) if each.getRole() == pyatspi.ROLE_RADIO_BUTTON
                and each.name == "Lehká")
    press(easy, "Toggle")
    wait_for('"Lehká" checked', lambda: pyatspi.STATE_CHECKED in states(easy))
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
    """36 tiles, each named by its number and pressable, one of them clickable, standing in six rows of six."""
    check(len(tiles) == TILE_COUNT, f"{len(tiles)} tiles instead of {TILE_COUNT}")
    names = [tile.name for tile in tiles]
    check(all(TILE_NAME.match(name) for name in names), f"tiles are named {sorted(set(names))}, not by numbers")
    # The growth tick may have raised a tile or two before the board is read.
    check(sum(number_of(tile) == 1 for tile in tiles) >= TILE_COUNT - 2, f"tiles are named {sorted(names)}")
    clickable_count = sum(clickable(tile) for tile in tiles)
    check(clickable_count == 1, f"{clickable_count} tiles are enabled and sensitive instead of exactly one")
    extents = [tile.queryComponent().getExtents(pyatspi.DESKTOP_COORDS) for tile in tiles]
    left = min(extent.x for extent in extents)
    top = min(extent.y for extent in extents)
    places = {((extent.x - left) / TILE_PITCH, (extent.y - top) / TILE_PITCH) for extent in extents}
    check(places == {(column, row) for row in range(6) for column in range(6)},
          f"the tiles do not stand in six rows of six: {sorted(places)}")
    action = tiles[0].queryAction()
    check("Press" in [action.getName(index) for index in range(action.nActions)], "a tile offers no Press action")


def check_pictures(game):
    pictures = [each for each in descendants(game) if each.getRole() == pyatspi.ROLE_IMAGE]
    shown = [picture for picture in pictures if pyatspi.STATE_SHOWING in states(picture)]
    check([picture.name for picture in shown] == ["Obrázek 1"],
          f"the pictures on show are {[picture.name for picture in shown]}, not only \"Obrázek 1\"")
    check(shown[0].description, "picture 1 has no description")


def focused_clickable_tile(game):
    """The clickable tile, if there is exactly one and it has the keyboard focus. Asked anew each time: a tile
    that changes under the focus takes a new identity, so that a screen reader reads it again."""
    clickable_tiles = [tile for tile in board_tiles(game) if clickable(tile)]
    if len(clickable_tiles) == 1 and pyatspi.STATE_FOCUSED in states(clickable_tiles[0]):
        return clickable_tiles[0]
    return None


def told(game, news):
    """The focused tile, if its name tells `news` before its number. (Right after a new game, the tile clickable
    before may stay clickable beside tile 1 until the next tick.)"""
    return next((tile for tile in board_tiles(game) if pyatspi.STATE_FOCUSED in states(tile) and clickable(tile)
                 and news_of(tile) == news), None)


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


def numbers_on_board(game):
    return sum(number_of(tile) for tile in showing_tiles(board_tiles(game)))


def square_of(game, tile):
    extent = tile.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (extent.x, extent.y)


def play_by_space(game, presses):
    """The focus stands on the clickable tile, so Space alone plays: a press that uncovers a square is told with
    the tile focused next, as how many tiles are left; an uncovered square keeps its place, named as uncovered. The
    ticks run on meanwhile, so a press may meet a raised tile: it then counts it down."""
    for _ in range(presses):
        focused = wait_for("the keyboard focus on the clickable tile", lambda: focused_clickable_tile(game))
        square = square_of(game, focused)
        left = len(showing_tiles(board_tiles(game)))
        total = numbers_on_board(game)
        key("space")
        wait_for("the press answered", lambda: len(showing_tiles(board_tiles(game))) < left
                 or numbers_on_board(game) != total)
        now_left = len(showing_tiles(board_tiles(game)))
        if now_left < left:
            wait_for(f"the press uncovering a square told as {now_left} left",
                     lambda: told(game, f"Zbývá {now_left}"))
            check(any(square_of(game, each) == square for each in uncovered_squares(game)),
                  f"no square named uncovered where the pressed tile stood, at {square}")


def check_pause_by_key(game):
    """P pauses, telling it on the tile the player was on, and P again plays on, telling that too."""
    key("p")
    wait_for("the pause told", lambda: any(news_of(tile) == "Pauza" for tile in board_tiles(game)))
    check(not any(clickable(tile) for tile in board_tiles(game)), "a tile stayed clickable in the pause")
    key("p")
    wait_for("the end of the pause told on the focused clickable tile", lambda: told(game, "Pauza skončila"))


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
    """The tiles on show; one gone from the bus meanwhile is left out."""
    def showing(tile):
        try:
            return pyatspi.STATE_SHOWING in states(tile)
        except GLib.Error:
            return False
    return [tile for tile in tiles if showing(tile)]


def tile_at(game, square):
    """The tile still covering `square`, if any. A tile that took a new identity since the board was read (its
    number changed under the focus) is gone from the bus: it is asked for again on the next look."""
    for tile in showing_tiles(board_tiles(game)):
        try:
            if square_of(game, tile) == square:
                return tile
        except GLib.Error:
            continue
    return None


def play_to_the_congratulation(application, game):
    """Presses the clickable tile, as a screen reader does, until the picture is uncovered and the congratulation
    stands on screen. The tiles are asked anew after each press: a changed tile may have a new identity."""
    for _ in range(500):
        congratulation = shown_window(application, "kachlikovna")
        if congratulation:
            return congratulation
        tile = wait_for("a clickable tile or the congratulation", lambda: shown_window(application, "kachlikovna")
                        or next((tile for tile in board_tiles(game) if clickable(tile)), None))
        if tile.getRole() != pyatspi.ROLE_FILLER:
            return tile
        square, number = square_of(game, tile), number_of(tile)
        press(tile)
        # A tick between the look and the press may have moved the choice: the press then does nothing.
        wait_for("the pressed tile to count down", lambda: shown_window(application, "kachlikovna")
                 or (lambda now: not now or number_of(now) != number or not clickable(now))(tile_at(game, square)),
                 seconds=10)
    raise CheckFailed("the picture was not uncovered after 500 presses")


def check_modal_congratulation(application, game):
    """With the congratulation open, "Vyšší level" does nothing: the board stays uncovered on picture 1."""
    congratulation = play_to_the_congratulation(application, game)
    # A menu item acts before its press returns.
    press(menu_item(game, "Vyšší level"))
    check(not showing_tiles(board_tiles(game)), '"Vyšší level" behind the congratulation covered the board again')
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
    focus_game_window()
    wait_for("level 1 and its picture told", lambda: told(game, "Level 1, obrázek 1"))
    # Chosen by its Alt letters, "lehká" is told on the board, which has the keyboard back.
    key("alt+o")
    key("l")
    wait_for("the difficulty told on the board", lambda: told(game, "Obtížnost lehká"))
    check_tiles(board_tiles(game))
    check_pictures(game)
    play_by_space(game, presses=4)
    check_pause_by_key(game)
    check_menus_by_keyboard(game)
    key("ctrl+n")
    wait_for("the new game told", lambda: told(game, "Nová hra, level 1, obrázek 1"))
    check_modal_congratulation(application, game)
    print("PASS: main menu buttons named; 36 tiles named by their numbers, in six rows of six, one clickable; the "
          "level, the difficulty chosen by keys and the new game told on the board; the focus follows the clickable "
          "tile and Space alone plays, each uncovering press told; uncovered squares keep their places; P pauses "
          "and resumes, told; F10 and Alt letters open the menus; the settings window, its font chooser and the "
          "congratulation keep a screen reader's presses off the windows behind them")


if __name__ == "__main__":
    try:
        main()
    except CheckFailed as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game in a Wayland desktop session, read and driven over AT-SPI as a screen reader would: the main menu
shows, "Start" shows the game window, a press plays the clickable tile, and "Soubor → Konec" ends the program.

    session_client.py PROGRAM_PID x11|wayland

x11: the windows must stand on the X display named by DISPLAY, at their designed places inside the frames the
compositor draws. wayland: the program must be a Wayland client. The designed places come from the file the build
writes, named by DESIGNED_LAYOUT.
"""
import os
import runpy
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from accessibility_client import (CheckFailed, board_tiles, button_named, check, clickable, menu_item,  # noqa: E402
                                  numbers_on_board, press, shown_window, showing_tiles, the_program, wait_for)

DESIGNED = runpy.run_path(os.environ["DESIGNED_LAYOUT"])
# The compositor's frame puts the window's inside this far right of and below the frame's designed corner at most.
MOST_FRAME = (16, 48)
# Weston 10 with XWayland now and then loses a new X window's link to its Wayland surface: the window then never
# shows, its frame left in the screen's corner. The caller may start the game again on this status.
LOST_BY_COMPOSITOR = 3
# Where the inside of such a window stands: within Weston's frame, shadow included, from the screen's corner.
UNPLACED_CORNER = (64, 96)


class LostByCompositor(Exception):
    pass


def x_window_corner(title):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                           capture_output=True, text=True).stdout.split()
    if not found:
        return None
    info = subprocess.run(["xwininfo", "-id", found[0]], capture_output=True, text=True).stdout
    corner = {}
    for line in info.splitlines():
        name, _, value = line.strip().partition(":")
        if name in ("Absolute upper-left X", "Absolute upper-left Y"):
            corner[name[-1]] = int(value)
    return corner["X"], corner["Y"]


def framed_at(corner, designed):
    offset = (corner[0] - designed[0], corner[1] - designed[1])
    return all(0 <= each <= most for each, most in zip(offset, MOST_FRAME))


def check_x_place(title, designed):
    """The compositor frames and places a new window a moment after it is mapped."""
    wait_for(f'"{title}" on the X display', lambda: x_window_corner(title))
    try:
        wait_for(f'"{title}" framed at its designed {designed}',
                 lambda: framed_at(x_window_corner(title), designed), seconds=5)
    except CheckFailed:
        corner = x_window_corner(title)
        if corner is not None and corner[0] <= UNPLACED_CORNER[0] and corner[1] <= UNPLACED_CORNER[1]:
            raise LostByCompositor(f'"{title}" left unplaced in the corner at {corner}')
        raise CheckFailed(f'"{title}" stands at {corner}, not framed at its designed {designed}')


def check_wayland_client(pid):
    with open(f"/proc/{pid}/maps", encoding="utf-8") as maps:
        check("libQt6WaylandClient" in maps.read(), "the program is not a Wayland client")


def main():
    pid, session = int(sys.argv[1]), sys.argv[2]
    application = wait_for("the program on the accessibility bus", lambda: the_program(pid))
    menu = wait_for('the main menu "Hlavní menu"', lambda: shown_window(application, "Hlavní menu"))
    if session == "x11":
        check_x_place("Hlavní menu", (DESIGNED["MAIN_MENU_LEFT"], DESIGNED["MAIN_MENU_TOP"]))
    else:
        check_wayland_client(pid)
    press(button_named(menu, "Start"))
    game = wait_for('the game window "Kachlíkovna"', lambda: shown_window(application, "Kachlíkovna"))
    if session == "x11":
        check_x_place("Kachlíkovna", (DESIGNED["GAME_WINDOW_LEFT"], DESIGNED["GAME_WINDOW_TOP"]))
    # "lehká" sets 10 s intervals: no tick comes between finding the clickable tile and pressing it.
    press(menu_item(game, "lehká"))
    tile = wait_for("a clickable tile", lambda: next((tile for tile in board_tiles(game) if clickable(tile)), None))
    # A growth tick may have raised it before "lehká": it counts down, or at 1 it is uncovered.
    board = lambda: (numbers_on_board(game), len(showing_tiles(board_tiles(game))))  # noqa: E731
    before = board()
    press(tile)
    wait_for("the pressed tile to count down", lambda: board() != before)
    press(menu_item(game, "Konec"))
    print(f"PASS ({session}): main menu and game window shown, a tile played, Konec chosen")


if __name__ == "__main__":
    try:
        main()
    except CheckFailed as failure:
        print("FAIL:", failure, file=sys.stderr)
        sys.exit(1)
    except LostByCompositor as lost:
        print("the compositor lost the window:", lost, file=sys.stderr)
        sys.exit(LOST_BY_COMPOSITOR)

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player: listens to what Orca speaks (the SPEECH OUTPUT lines of its debug log) and presses only Space,
on "Start" and then on each clickable tile Orca announces, until Orca reads the congratulation.

    orca_player.py ORCA_LOG SECONDS [DIFFICULTY_LETTER]

With a difficulty letter ("l" lehká, "s" střední, "t" těžká, "h" hard core) the difficulty is chosen first by its
Alt letters; without, the level is played on the default. Prints what Orca said and the time from the first Space
on the board to the congratulation; exits 0 when the level was won within SECONDS, 1 otherwise. DISPLAY must name
the game's X display.
"""
import re
import subprocess
import sys
import time

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
CLICKABLE_TILE = re.compile(r"^\d+ push button\.$")
CONGRATULATION = "Úspěšně jste odkryl obrázek"
# A press that met a tick in between is heard as nothing new: the player presses again after this long.
SILENCE = 3.0


class Ear:
    """Orca's sentences, as they are spoken."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []

    def listen(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                text = log.read()
        except FileNotFoundError:
            return []
        complete = text[:text.rfind("\n") + 1]
        self.offset += len(complete.encode("utf-8"))
        new = [match.group(1) for match in map(SPOKEN.search, complete.splitlines()) if match]
        self.heard += new
        return new

    def wait_for(self, what, condition, seconds):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if any(condition(sentence) for sentence in self.listen()):
                return True
            time.sleep(0.05)
        raise SystemExit(f"FAIL: Orca did not say {what}\n" + "\n".join(self.heard[-30:]))


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def give_focus_to(title):
    """What a window manager does for a window that opens: it gets the keyboard."""
    deadline = time.monotonic() + 30
    # A window just mapped may refuse the focus for a moment.
    while subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$", "windowfocus",
                          "--sync"], capture_output=True).returncode != 0:
        if time.monotonic() > deadline:
            raise SystemExit(f"FAIL: the window {title!r} did not take the focus")
        time.sleep(0.1)


def main():
    ear, seconds = Ear(sys.argv[1]), float(sys.argv[2])
    difficulty = sys.argv[3] if len(sys.argv) > 3 else None
    give_focus_to("Hlavní menu")
    ear.wait_for('"Start"', lambda sentence: sentence == "Start push button.", 30)
    key("space")
    give_focus_to("Kachlíkovna")
    ear.wait_for("a clickable tile", CLICKABLE_TILE.match, 30)
    if difficulty:
        key("alt+o")
        key(difficulty)
        ear.wait_for("a clickable tile after the difficulty", CLICKABLE_TILE.match, 30)

    started = time.monotonic()
    key("space")
    presses, last_press = 1, started
    while time.monotonic() - started < seconds:
        new = ear.listen()
        if any(CONGRATULATION in sentence for sentence in new):
            won = time.monotonic() - started
            key("space")
            print("\n".join(ear.heard[-12:]))
            print(f"PASS: level won in {won:.1f} s with {presses} presses of Space, from Orca's speech alone")
            return
        announced = any(CLICKABLE_TILE.match(sentence) for sentence in new)
        if announced or time.monotonic() - last_press > SILENCE:
            key("space")
            presses, last_press = presses + 1, time.monotonic()
        time.sleep(0.05)
    print("\n".join(ear.heard[-30:]))
    raise SystemExit(f"FAIL: no congratulation from Orca in {seconds:.0f} s, after {presses} presses of Space")


if __name__ == "__main__":
    main()

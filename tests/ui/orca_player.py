#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A blind player who listens: hears what Orca speaks (the SPEECH OUTPUT lines of its debug log) at a person's pace
and presses only Space once Orca has finished saying it, until Orca reads the congratulation.

    orca_player.py ORCA_LOG [--difficulty LETTER] [--levels N] [--begin-next] [--idle SECONDS] [--budget SHARE]
                   [--within SECONDS] [--review] [--evening] [--transcript FILE]

Speech is taken to last 14 characters a second, role words included, one sentence after another as Orca queues
them, and to stop at each key press, as Orca stops it. The player presses Space when all that Orca has said since
its last press would have been spoken, and 0.3 s more has passed to react. A press that Orca answers with nothing
but the key's name is met by silence: the player waits 10 s for an answer before pressing again. An answer that
comes later than a second is counted as late: how late Orca is depends on the machine as much as on the game, so
it is a figure, not a failure.

With --difficulty ("l" lehká, "s" střední, "t" těžká, "h" hard core) the player first chooses it by Alt+O and its
letter, and Orca must confirm it; with --evening it goes round the menus before: F10 opens them (Orca must name a
shortcut, and say nothing of the board across a tick), Escape leaves them, Ctrl+N must be heard as a new game, and
the difficulty ("t", which plays level 1 as the default does, unless given) must be confirmed. With --review (and
with --evening) Orca's flat review must find the board's six rows, each read as six squares, when a level begins
and once a square is uncovered. Then the player sits still on the board for --idle seconds (30) and weighs what
Orca says meanwhile against real time; then it plays --levels levels (1), with Ctrl+L between them; with
--begin-next, Ctrl+L then begins one more level, which Orca must name, and the player stops there once it is
heard (and reviewed). Prints the figures and passes (status 0) when every level was won within --within seconds
(180), at most one press in twenty was met by silence and the idle speech took at most --budget of real time (1/3);
DISPLAY must name the game's X display.
--transcript keeps all that Orca said, with its times, in FILE, and Orca's whole log in FILE.log.
"""
import argparse
import datetime
import re
import shutil
import subprocess
import sys
import time

LINE_TIME = re.compile(r"^(\d\d):(\d\d):(\d\d\.\d+) - ")
# Flat review's lines are logged with their voice in a list.
SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*)' ?\[?\{")
REVIEW_OBJECTS = re.compile(r" - FLAT REVIEW: (\d+) on-screen objects found for \[frame \| Kachlíkovna\]")
REVIEW_LINES = re.compile(r" - FLAT REVIEW: Zones clustered into (\d+) lines")
INTERRUPTED = " - DEFAULT: Interrupting presentation"
CONGRATULATION = "Úspěšně jste odkryl obrázek"
CHARACTERS_PER_SECOND = 14.0
REACTION = 0.3
# An answer later than this is late; a press that nothing answers within PATIENCE is met by silence.
ANSWER_WITHIN = 1.0
PATIENCE = 10.0


def wall_time(hours, minutes, seconds):
    """The log's time of day as a wall-clock time, taking the day nearest to now (a run may pass midnight)."""
    now = datetime.datetime.now()
    stamp = now.replace(hour=int(hours), minute=int(minutes), second=0, microsecond=0).timestamp() + float(seconds)
    day = 86400
    return stamp - day * round((stamp - now.timestamp()) / day)


def duration(sentence):
    return len(sentence.strip()) / CHARACTERS_PER_SECOND


def is_key_echo(sentence):
    """Orca names each key pressed; that is no answer from the game."""
    return sentence.endswith(" ")


class Ear:
    """Orca's sentences as they are logged, with the moment each would have been spoken to its end."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.heard = []  # (time logged, sentence)
        self.spoken_until = 0.0  # when everything said since the last interruption will have been spoken
        self.reviews = []  # (time logged, objects, lines) each time flat review read the game window anew

    def listen(self):
        """The sentences logged since the last call."""
        try:
            with open(self.path, "rb") as log:
                log.seek(self.offset)
                text = log.read()
        except FileNotFoundError:
            return []
        complete = text[:text.rfind(b"\n") + 1]
        self.offset += len(complete)
        new = []
        for line in complete.decode("utf-8", errors="replace").splitlines():
            stamp = LINE_TIME.match(line)
            if not stamp:
                continue
            at = wall_time(*stamp.groups())
            if INTERRUPTED in line:
                self.spoken_until = at
            objects = REVIEW_OBJECTS.search(line)
            if objects:
                self.reviews.append([at, int(objects.group(1)), None])
            lines = REVIEW_LINES.search(line)
            if lines and self.reviews and self.reviews[-1][2] is None:
                self.reviews[-1][2] = int(lines.group(1))
            spoken = SPOKEN.search(line)
            if spoken:
                sentence = spoken.group(1)
                self.spoken_until = max(self.spoken_until, at) + duration(sentence)
                self.heard.append((at, sentence))
                new.append((at, sentence))
        return new

    def wait_for(self, what, condition, seconds):
        deadline = time.time() + seconds
        while time.time() < deadline:
            for _, sentence in self.listen():
                if condition(sentence):
                    return sentence
            time.sleep(0.05)
        raise SystemExit(f"FAIL: Orca did not say {what}\n" + self.transcript(30))

    def transcript(self, count):
        return "\n".join(sentence for _, sentence in self.heard[-count:])


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


# The congratulation is titled by the program's file name.
CONGRATULATION_TITLE = "kachlikovna"


def wait_until_gone(title):
    """Until no window so titled is shown."""
    deadline = time.monotonic() + 30
    while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"],
                         capture_output=True).returncode == 0:
        if time.monotonic() > deadline:
            raise SystemExit(f"FAIL: the window {title!r} did not go")
        time.sleep(0.1)


def give_focus_to(title):
    """What a window manager does for a window that opens: it gets the keyboard."""
    deadline = time.monotonic() + 30
    # A window just mapped may refuse the focus for a moment.
    while subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$", "windowfocus",
                          "--sync"], capture_output=True).returncode != 0:
        if time.monotonic() > deadline:
            raise SystemExit(f"FAIL: the window {title!r} did not take the focus")
        time.sleep(0.1)


# Orca's sentence for a tile: its number, after any news.
TILE_SPOKEN = re.compile(r"^(?:.+\. )?\d+\.$")


def hear_out(ear):
    """Waits, as the player does before any key, until what Orca has said would have been spoken, and a moment."""
    while True:
        ear.listen()
        if time.time() >= ear.spoken_until + REACTION:
            return
        time.sleep(0.02)


# What flat review finds in the game window: the menu bar's five menus on a line, the picture on another, and the
# board's six rows of six squares, each a tile's number or an uncovered square.
REVIEWED = (5 + 1 + 6 * 6, 2 + 6)
ROW_SPOKEN = re.compile(r"^(?:(?:\d+|odkryto) ){5}(?:\d+|odkryto)$")


def review_the_board(ear, when):
    """Orca's flat review (the keypad's 8, "current line", as the desktop layout has it with NumLock off) reads the
    window anew: every row of the board is a line of its own, and the row of the focused tile is read as six
    squares."""
    hear_out(ear)
    asked = time.time()
    key("KP_Up")
    row = ear.wait_for(f"the board's row in flat review ({when})", ROW_SPOKEN.match, 10)
    found = [(objects, lines) for at, objects, lines in ear.reviews if at >= asked]
    if found != [REVIEWED]:
        raise SystemExit(f"FAIL: flat review ({when}) found (objects, lines) {found} in the game window, "
                         f"not {REVIEWED}")
    print(f"flat review, {when}: {found[0][0]} objects in {found[0][1]} lines, the focused row {row!r}")


def round_the_board(ear, difficulty):
    """The evening around the board, each heard from Orca: the menu opened by F10 names its items' shortcuts and
    keeps the board quiet across a tick, Escape brings the player back, Ctrl+N is heard as a new game, and a
    difficulty chosen by Alt+O and its letter is confirmed on the board."""
    hear_out(ear)
    key("F10")
    key("Down")
    ear.wait_for("the shortcut of “Nová hra”", lambda sentence: "Nová hra" in sentence and "Ctrl" in sentence, 30)
    opened = time.time()
    time.sleep(2.5)  # a tick or two comes while the menu is open
    # Only what was said before the menu is left counts: the board is spoken again once it has the keyboard back,
    # which may be logged before the keys' own command returns.
    closing = time.time()
    key("Escape")
    key("Escape")
    ear.listen()
    spoken_in_menu = [sentence for at, sentence in ear.heard if opened <= at < closing]
    board_spoken = [sentence for sentence in spoken_in_menu if TILE_SPOKEN.match(sentence)]
    if board_spoken:
        raise SystemExit(f"FAIL: the board was spoken while the menu was open: {board_spoken}")
    ear.wait_for("the board after the menu", TILE_SPOKEN.match, 30)
    hear_out(ear)
    key("ctrl+n")
    new_game = ear.wait_for("the new game", lambda sentence: sentence.startswith("Nová hra, level 1"), 30)
    hear_out(ear)
    key("alt+o")
    # Orca says nothing of a menu opened by its Alt letter: the player gives it a moment, as a person would.
    time.sleep(0.5)
    key(difficulty)
    chosen = ear.wait_for("the difficulty confirmed", lambda sentence: sentence.startswith("Obtížnost"), 30)
    print("menu: " + " | ".join(spoken_in_menu[:4]) + f"; then {new_game!r}, {chosen!r}")


def sit_still(ear, seconds):
    """The share of real time that Orca's speech takes while no key is pressed."""
    ear.listen()
    start = time.time()
    time.sleep(seconds)
    said = [sentence for at, sentence in ear.listen() if at >= start]
    load = sum(map(duration, said)) / seconds
    print(f"idle: {len(said)} sentences, {sum(len(s.strip()) for s in said)} characters in {seconds:.0f} s: "
          f"speech {100 * load:.0f} % of real time")
    print("  " + " | ".join(said[:12]))
    return load


class Player:
    def __init__(self, ear, review):
        self.ear = ear
        self.review = review
        self.presses = 0
        self.silent = 0
        self.late = 0
        self.uncovered = False

    def press(self):
        key("space")
        pressed = time.time()
        self.presses += 1
        answer = None  # how long Orca took to say something after the press
        # Listen for an answer, as long as patience lasts, then until everything said since the press has been
        # spoken, and a moment more to react.
        while True:
            for at, sentence in self.ear.listen():
                if at >= pressed and not is_key_echo(sentence):
                    answer = at - pressed if answer is None else answer
                    if CONGRATULATION in sentence:
                        return True
                    if self.review and not self.uncovered and sentence.startswith("Zbývá"):
                        self.uncovered = True
                        review_the_board(self.ear, "a square uncovered")
                        return False
            heard_out = self.ear.spoken_until if answer is not None else pressed + PATIENCE
            if time.time() >= max(heard_out, pressed) + REACTION:
                break
            time.sleep(0.02)
        if answer is None:
            self.silent += 1
        elif answer > ANSWER_WITHIN:
            self.late += 1
        return False

    def play_level(self, seconds):
        started = time.time()
        while time.time() - started < seconds:
            if self.press():
                return time.time() - started
        return None


def begin_level(ear, level, review):
    """Ctrl+L, once the congratulation has gone: Orca names the level begun."""
    # What a window manager does once the congratulation has gone: the game window has the keyboard again. Given
    # sooner, while the congratulation is still open, the keyboard would go back to it, and be lost with it.
    wait_until_gone(CONGRATULATION_TITLE)
    give_focus_to("Kachlíkovna")
    hear_out(ear)
    key("ctrl+l")
    ear.wait_for(f"level {level}", lambda sentence: f"Level {level}" in sentence, 30)
    if review:
        review_the_board(ear, f"level {level} begun")


def main():
    arguments = argparse.ArgumentParser()
    arguments.add_argument("log")
    arguments.add_argument("--difficulty")
    arguments.add_argument("--levels", type=int, default=1)
    arguments.add_argument("--begin-next", action="store_true")
    arguments.add_argument("--idle", type=float, default=30)
    arguments.add_argument("--budget", type=float, default=1 / 3)
    arguments.add_argument("--within", type=float, default=180)
    arguments.add_argument("--transcript")
    arguments.add_argument("--review", action="store_true")
    arguments.add_argument("--evening", action="store_true")
    options = arguments.parse_args()
    options.review = options.review or options.evening
    ear = Ear(options.log)
    try:
        play(ear, options)
    finally:
        if options.transcript:
            shutil.copyfile(options.log, options.transcript + ".log")
            ear.listen()
            with open(options.transcript, "w", encoding="utf-8") as transcript:
                for at, sentence in ear.heard:
                    print(datetime.datetime.fromtimestamp(at).strftime("%H:%M:%S.%f")[:-3], sentence,
                          file=transcript)


def play(ear, options):
    give_focus_to("Hlavní menu")
    ear.wait_for('"Start"', lambda sentence: sentence.startswith("Start"), 30)
    key("space")
    give_focus_to("Kachlíkovna")
    ear.wait_for("the level", lambda sentence: "Level 1" in sentence, 30)
    if options.evening:
        round_the_board(ear, options.difficulty or "t")
    elif options.difficulty:
        key("alt+o")
        time.sleep(0.5)
        key(options.difficulty)
        ear.wait_for("the difficulty confirmed", lambda sentence: sentence.startswith("Obtížnost"), 30)
    if options.review:
        review_the_board(ear, "level 1 begun")
    load = sit_still(ear, options.idle)

    player = Player(ear, options.review)
    failures = []
    for level in range(1, options.levels + 1):
        if level > 1:
            begin_level(ear, level, options.review)
        presses_before = player.presses
        won = player.play_level(options.within)
        if won is None:
            print(ear.transcript(30))
            failures.append(f"level {level} not won in {options.within:.0f} s")
            break
        print(f"level {level}: won in {won:.1f} s with {player.presses - presses_before} presses")
        print("  " + " | ".join(sentence for _, sentence in ear.heard[-8:]))
        hear_out(ear)
        key("space")  # the congratulation's OK, once heard
    if options.begin_next and not failures:
        begin_level(ear, options.levels + 1, options.review)
    print(f"presses: {player.presses}, met by silence: {player.silent}, answered later than {ANSWER_WITHIN:.0f} s: "
          f"{player.late}")
    if player.silent * 20 > player.presses:
        failures.append(f"{player.silent} of {player.presses} presses met by silence")
    if load > options.budget:
        failures.append(f"idle speech {100 * load:.0f} % of real time, over {100 * options.budget:.0f} %")
    if failures:
        raise SystemExit("FAIL: " + "; ".join(failures))
    print("PASS: won by listening to Orca and pressing only Space")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Holds keys down with real X input, as a child does: the X server repeats
them. A held Enter fills the letter once, so one Undo takes the fill back; a
held arrow moves the pointer 1, 2, 3, 4 ... pixels, ever faster."""

import sys

import program
from colouring_test import FIRST_LETTER, RED, WHITE
from screen import area, settled, share

HOLD = 2.5  # seconds: well past the X server's auto-repeat delay


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    try:
        window, (x, y, width, height) = program.first_window()
        drawing, shot, origin = program.title_drawing_on_screen(
            title_bitmap, work, "held-0.png", x, y)
        letter = area(drawing, FIRST_LETTER)

        # Enter held over the letter: filled once, and Undo clears it.
        program.xdotool("mousemove", "--sync", origin[0] + FIRST_LETTER[0],
                        origin[1] + FIRST_LETTER[1])
        program.focus(window)
        program.hold_key("Return", HOLD)
        shot = settled(program.shot_path(work, "held-1.png"),
                       lambda s: share(s, origin, letter, RED) > 0.95)
        assert share(shot, origin, letter, RED) > 0.95, "the held Enter did not fill the letter"
        program.key(window, "ctrl+BackSpace")
        shot = settled(program.shot_path(work, "held-2.png"),
                       lambda s: share(s, origin, letter, WHITE) > 0.95)
        assert share(shot, origin, letter, WHITE) > 0.95, \
            "one Undo did not clear the letter: the held Enter filled it more than once"

        # Down held: each repeat moves one pixel further than the one before.
        start = (origin[0] + 100, origin[1] + 5)
        program.xdotool("mousemove", "--sync", *start)
        program.focus(window)
        program.hold_key("Down", 1.5)
        moved = program.pointer()[1] - start[1]
        # At least ten presses reach the program in the hold (the X server's
        # delay is 660 ms, then 25 a second); 1 + 2 + ... + 10 = 55 pixels.
        # Steps that start again at 1 on a spurious release stay far below.
        assert program.pointer()[0] == start[0], "the pointer left its column"
        assert moved >= 55, f"a held Down moved the pointer only {moved} pixels"
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("held keys: ok")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Presses a colour button, slides off it and lets go, as a small hand does:
no colour is chosen, and the keyboard still works, so Enter over a letter
fills it with the colour in use and Ctrl+I zooms in."""

import sys

import program
from colouring_test import FIRST_LETTER, RED
from screen import area, settled, share

BLUE = (0, 0, 255)


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    try:
        window, (x, y, width, height) = program.first_window()
        drawing, shot, origin = program.title_drawing_on_screen(
            title_bitmap, work, "slip-0.png", x, y)
        letter = area(drawing, FIRST_LETTER)

        bar_row = y + height - 20
        blue = next((c for c in range(x, x + width) if shot.pixel(c, bar_row) == BLUE), None)
        assert blue is not None, "no blue button on the colour bar"
        program.focus(window)
        program.drag((blue + 2, bar_row), (blue + 2, bar_row - 80), steps=6)

        program.xdotool("mousemove", "--sync", origin[0] + FIRST_LETTER[0],
                        origin[1] + FIRST_LETTER[1])
        program.key(window, "Return")
        shot = settled(program.shot_path(work, "slip-1.png"),
                       lambda s: share(s, origin, letter, RED) > 0.95)
        assert share(shot, origin, letter, RED) > 0.95, \
            "Enter did nothing after the slipped press (or the slip chose blue)"
        program.key(window, "ctrl+i")
        program.wait_for_window("Pintora - (untitled)   200%", seconds=10)
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("slipped press: ok")


if __name__ == "__main__":
    main()

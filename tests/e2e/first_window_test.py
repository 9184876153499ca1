#!/usr/bin/env python3
"""Starts the built program under Xvfb, looks at its first window as a person
would, closes it and checks how it ended."""

import os
import sys

import program
from screen import Picture, find_picture, screenshot

BLACK = (0, 0, 0)


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    try:
        _, (x, y, width, height) = program.first_window()
        shot = screenshot(program.shot_path(work, "first-window.png"))
        drawing = Picture(title_bitmap)

        # The title drawing sits at the canvas's top-left corner, right of the
        # 40-pixel tool bar and below the menu bar.
        top = find_picture(shot, drawing, x + 40, y, y + 80)
        assert top is not None, "the title drawing is not right of a 40-pixel tool bar"
        # The tool bar ends in a black column; the colour bar starts with a black row.
        for row in (top + 5, top + 100, y + height - 45):
            assert shot.pixel(x + 39, row) == BLACK, f"tool bar edge at row {row}"
        bar_top = y + height - 40
        for column in (x + 39, x + 200, x + width - 1):
            assert shot.pixel(column, bar_top) == BLACK, f"colour bar edge at column {column}"
        assert shot.pixel(x + 2, bar_top + 20) != BLACK, "colour bar face"
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    with open(os.path.join(work, "pintora.ini")) as profile:
        text = profile.read()
    assert "[Pintora]" in text and "beep=0" in text and "ctr_hspot=0" in text, text
    print("first window: ok")


if __name__ == "__main__":
    main()

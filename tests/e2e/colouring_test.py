#!/usr/bin/env python3
"""Colours the title drawing with the mouse as a child would, picks another
colour from the colour bar, zooms in with Ctrl+I and checks the screen."""

import sys

import program
from screen import area, settled, share

RED = (255, 0, 0)
BLUE = (0, 0, 255)
WHITE = (255, 255, 255)
FIRST_LETTER = (47, 52)  # marker 0, in the H
SECOND_LETTER = (155, 66)  # marker 2, in the A


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    try:
        window, (x, y, width, height) = program.first_window()
        drawing, shot, origin = program.title_drawing_on_screen(
            title_bitmap, work, "colouring-0.png", x, y)
        first, second = area(drawing, FIRST_LETTER), area(drawing, SECOND_LETTER)

        # The first letter, with the colour selected at start: red.
        program.click(origin[0] + FIRST_LETTER[0], origin[1] + FIRST_LETTER[1])
        shot = settled(program.shot_path(work, "colouring-1.png"),
                       lambda s: share(s, origin, first, RED) > 0.95)
        assert share(shot, origin, first, RED) > 0.95, "the first letter did not turn red"

        # Blue from the colour bar, then the second letter.
        bar_row = y + height - 20
        blue = next((c for c in range(x, x + width) if shot.pixel(c, bar_row) == BLUE), None)
        assert blue is not None, "no blue button on the colour bar"
        program.click(blue + 2, bar_row)
        program.click(origin[0] + SECOND_LETTER[0], origin[1] + SECOND_LETTER[1])
        shot = settled(program.shot_path(work, "colouring-2.png"),
                       lambda s: share(s, origin, second, BLUE) > 0.95)
        assert share(shot, origin, second, BLUE) > 0.95, "the second letter did not turn blue"
        assert share(shot, origin, first, RED) > 0.95, "the first letter lost its colour"

        # Zoom in: the title says 200 % and both fills are still there, twice as large.
        program.key(window, "ctrl+i")
        program.wait_for_window("Pintora - (untitled)   200%", seconds=10)
        def visible(points):
            return [(px, py) for px, py in points
                    if origin[0] + 2 * px < x + width - 20 and origin[1] + 2 * py < y + height - 60]
        shot = settled(program.shot_path(work, "colouring-3.png"),
                       lambda s: share(s, origin, visible(second), BLUE, 2) > 0.95)
        assert share(shot, origin, visible(first), RED, 2) > 0.95, "red lost at 200 %"
        assert share(shot, origin, visible(second), BLUE, 2) > 0.95, "blue lost at 200 %"
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("colouring: ok")


if __name__ == "__main__":
    main()

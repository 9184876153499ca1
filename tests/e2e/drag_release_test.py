#!/usr/bin/env python3
"""At 200 %, presses on a letter, drags onto the colour bar and lets go there:
the release belongs to the bar, so nothing is coloured, not even the part of
the picture hidden under the bar."""

import sys

import program
from colouring_test import FIRST_LETTER, RED, WHITE
from screen import area, settled, share


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    try:
        window, (x, y, width, height) = program.first_window()
        drawing, shot, origin = program.title_drawing_on_screen(
            title_bitmap, work, "drag-0.png", x, y)
        canvas_bottom = y + height - 40  # the colour bar's top edge
        assert origin[1] + 2 * drawing.height > canvas_bottom, \
            "the screen is too tall: at 200 % the bar must hide part of the picture"

        program.key(window, "ctrl+i")
        program.wait_for_window("Pintora - (untitled)   200%", seconds=10)
        # A point on the colour bar over a white part of the hidden picture,
        # and the area it would wrongly fill.
        release_y = canvas_bottom + 20
        hidden_y = (release_y - origin[1]) // 2
        assert hidden_y < drawing.height, "the bar does not cover the picture"
        hidden_x = next(px for px in range(20, drawing.width)
                        if origin[0] + 2 * px < x + width - 40
                        and drawing.pixel(px, hidden_y) == WHITE)
        hidden = area(drawing, (hidden_x, hidden_y))
        letter = area(drawing, FIRST_LETTER)

        program.drag((origin[0] + 2 * FIRST_LETTER[0], origin[1] + 2 * FIRST_LETTER[1]),
                     (origin[0] + 2 * hidden_x, release_y))

        # Back at 100 % the whole picture shows: nothing may have turned red.
        program.key(window, "ctrl+o")
        program.wait_for_window("Pintora - (untitled)   100%", seconds=10)
        shot = settled(program.shot_path(work, "drag-1.png"),
                       lambda s: share(s, origin, hidden, WHITE) > 0.95)
        assert share(shot, origin, hidden, RED) < 0.05, \
            "the release on the colour bar filled the area hidden under it"
        assert share(shot, origin, letter, WHITE) > 0.95, "the letter was filled"
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("drag release: ok")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Show Where on the real screen: choosing blue (colour 3) on the colour bar
makes the title drawing's area of number 3 blink in pale blue while the rest
of the picture stays as it is, and afterwards the picture is exactly as
before. Choosing blue again and clicking the area at once fills it as usual
and leaves no tint behind."""

import subprocess
import sys
import time

import program
from screen import Picture, area, settled, share

BLUE = (0, 0, 255)
WHITE = (255, 255, 255)
HALF_BLUE = (127, 127, 255)  # white mixed half and half with blue
AREA_THREE = (265, 56)  # in the title drawing's area of number 3, below its label
FIRST_LETTER = (47, 52)  # an area of number 1


def grab(path, box):
    """A quick screenshot of one box of the screen (x, y, width, height)."""
    x, y, w, h = box
    subprocess.run(["import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", path],
                   check=True)
    return Picture(path)


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    try:
        window, (x, y, width, height) = program.first_window()
        drawing, shot, origin = program.title_drawing_on_screen(
            title_bitmap, work, "show-where-0.png", x, y)
        three, first = area(drawing, AREA_THREE), area(drawing, FIRST_LETTER)
        picture_box = (origin[0], origin[1], drawing.width, drawing.height)
        before = grab(program.shot_path(work, "show-where-before.png"), picture_box)

        bar_row = y + height - 20
        blue = next((c for c in range(x, x + width) if shot.pixel(c, bar_row) == BLUE), None)
        assert blue is not None, "no blue button on the colour bar"

        # Screenshots while it blinks: at least one shows area 3 tinted and
        # the first letter untouched.
        program.xdotool("mousemove", "--sync", blue + 2, bar_row, "click", 1)
        best, best_shot = 0.0, None
        deadline = time.time() + 1.2
        n = 0
        while time.time() < deadline:
            during = grab(program.shot_path(work, f"show-where-during-{n}.png"), picture_box)
            tinted = share(during, (0, 0), three, HALF_BLUE)
            if tinted > best:
                best, best_shot = tinted, during
            n += 1
        assert best > 0.9, f"area 3 was never shown tinted ({best:.2f} at best in {n} shots)"
        assert share(best_shot, (0, 0), first, WHITE) > 0.95, "the first letter was tinted too"

        # After the blinking: the picture exactly as before, pixel for pixel.
        time.sleep(1.0)
        after = grab(program.shot_path(work, "show-where-after.png"), picture_box)
        assert after.pixels == before.pixels, "the picture is not as it was before the blinking"

        # A click during the blinking fills the area and ends the blinking.
        program.xdotool("mousemove", "--sync", blue + 2, bar_row, "click", 1)
        program.xdotool("mousemove", "--sync", origin[0] + AREA_THREE[0],
                        origin[1] + AREA_THREE[1], "click", 1)
        shot = settled(program.shot_path(work, "show-where-filled.png"),
                       lambda s: share(s, origin, three, BLUE) > 0.95)
        assert share(shot, origin, three, BLUE) > 0.95, "area 3 was not filled"
        time.sleep(1.0)
        shot = grab(program.shot_path(work, "show-where-filled-after.png"), picture_box)
        assert share(shot, (0, 0), three, BLUE) > 0.95, "area 3 lost its fill"
        assert share(shot, (0, 0), first, WHITE) > 0.95, "the first letter changed"
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("show where: ok")


if __name__ == "__main__":
    main()

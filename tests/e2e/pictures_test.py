#!/usr/bin/env python3
"""A grown-up opens anti-aliased line art (a PNG made by ImageMagick) with the
Pictures filter of the real Open dialog, places a number in the circle, and
switches to colouring: one click fills the whole circle, with no grey ring
left along its outline."""

import os
import subprocess
import sys
import time

import program
from screen import Picture, find_picture, screenshot, settled

RED = (255, 0, 0)
BLACK = (0, 0, 0)
SIZE = (480, 320)
CENTRE, RADIUS, STROKE = (140, 160), 100, 3


def menu(window, letters):
    program.key(window, "alt+" + letters[0])
    for letter in letters[1:]:
        program.key(window, letter)


def make_picture(folder):
    """The line art, and a black and white copy to find it by on the screen."""
    path = os.path.join(folder, "lines.Png")  # the filter matches without case
    cx, cy = CENTRE
    subprocess.run(["convert", "-size", "%dx%d" % SIZE, "xc:white", "-stroke", "black",
                    "-strokewidth", str(STROKE), "-fill", "none",
                    "-draw", "circle %d,%d %d,%d" % (cx, cy, cx, cy - RADIUS),
                    "-draw", "rectangle 300,60 450,260", "-draw", "line 300,60 450,260",
                    path], check=True)
    reference = os.path.join(folder, "reference.png")
    subprocess.run(["convert", path, "-threshold", "50%", reference], check=True)
    return path, Picture(reference)


def open_picture(window, work, path):
    """File > Open, the Pictures filter chosen in the dialog's file type box, the path typed."""
    menu(window, "fo")
    dialog = program.wait_for_window("Open", seconds=15)
    time.sleep(0.8)
    x, y, width, height = program.geometry(dialog)
    program.click(x + width // 2, y + height - 17)  # "Files of type"
    program.xdotool("key", "End")
    program.xdotool("key", "Return")
    time.sleep(0.3)
    screenshot(program.shot_path(work, "pictures-dialog.png"))
    program.click(x + width // 2, y + height - 50)  # "File name"
    program.xdotool("key", "--clearmodifiers", "ctrl+a")
    program.xdotool("type", "--delay", "20", path)
    time.sleep(0.3)
    program.xdotool("key", "Return")


def ring_left(shot, origin):
    """Pixels inside the circle's outline that are neither the fill nor the line."""
    ox, oy = origin
    cx, cy = CENTRE
    inner = RADIUS - STROKE // 2 - 1
    return [(x, y) for y in range(cy - inner, cy + inner + 1)
            for x in range(cx - inner, cx + inner + 1)
            if (x - cx) ** 2 + (y - cy) ** 2 <= inner ** 2
            and shot.pixel(ox + x, oy + y) not in (RED, BLACK)]


def main():
    executable = sys.argv[1]
    running, work = program.start(executable)
    try:
        path, reference = make_picture(work)
        window, (x, y, width, height) = program.first_window()
        menu(window, ["o", "c", "c", "Return"])  # Create Mode

        open_picture(window, work, path)
        found = []

        def shown(shot):
            top = find_picture(shot, reference, x + 40, y, y + 80)
            found[:] = [top]
            return top is not None

        settled(program.shot_path(work, "pictures-0.png"), shown, seconds=10)
        assert found and found[0] is not None, "the picture does not show"
        origin = (x + 40, found[0])
        cx, cy = CENTRE

        program.click(origin[0] + cx, origin[1] + cy)  # a number in the circle
        menu(window, ["o", "c", "c", "Return"])  # back to colouring
        program.click(origin[0] + cx - 40, origin[1] + cy + 40)
        shot = settled(program.shot_path(work, "pictures-1.png"),
                       lambda s: not ring_left(s, origin))
        left = ring_left(shot, origin)
        assert not left, f"{len(left)} pixels of the circle were not filled, e.g. {left[:5]}"
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("pictures: ok")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Makes the pictures of the help file: the program colouring the title
drawing, the same drawing in Create Mode, and its printout. Runs the built
program under Xvfb:

    xvfb-run -a -s "-screen 0 1280x1024x24" tools/make_help_screenshots.py build/src/app/pintora

and writes assets/help/help-images/*.png."""

import os
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

import program  # noqa: E402
from print_server import PrintServer  # noqa: E402
from screen import Picture, find_picture, screenshot  # noqa: E402

OUT = os.path.join(ROOT, "assets", "help", "help-images")
TITLE = os.path.join(ROOT, "src", "resources", "bitmaps", "300.bmp")
DARK_GREEN = (0, 128, 0)


def window_shot(name, x, y, width, height):
    full = os.path.join(OUT, "full.png")
    screenshot(full)
    subprocess.run(["convert", full, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                    os.path.join(OUT, name)], check=True)
    os.remove(full)


def main():
    executable = sys.argv[1]
    os.makedirs(OUT, exist_ok=True)
    server = PrintServer()
    os.environ.update(server.env())
    running, work = program.start(executable)
    try:
        window, (x, y, width, height) = program.first_window()
        shot = screenshot(os.path.join(work, "start.png"))
        top = find_picture(shot, Picture(TITLE), x + 40, y, y + 80)
        # Each letter in its number's colour: the H and the first Y are 1, red,
        # the colour chosen at start; the A is 2, dark green.
        for point in ((47, 52), (464, 72)):
            program.click(x + 40 + point[0], top + point[1])
        bar_row = y + height - 20
        shot = screenshot(os.path.join(work, "bar.png"))
        button = next(c for c in range(x, x + width) if shot.pixel(c, bar_row) == DARK_GREEN)
        program.click(button + 2, bar_row)
        program.click(x + 40 + 155, top + 66)
        time.sleep(0.5)
        window_shot("colouring.png", x, y, width, height)

        # Options > Create Mode ("C" reaches Colors first).
        for keys in ("alt+o", "c", "c", "Return"):
            program.key(window, keys)
        time.sleep(0.5)
        window_shot("create-mode.png", x, y, width, height)

        program.key(window, "alt+f")
        program.key(window, "p")
        pdf = server.wait_for_pdf(1)[0]
        subprocess.run(["pdftoppm", "-r", "40", "-png", "-singlefile", pdf,
                        os.path.join(OUT, "printout")], check=True)
        subprocess.run(["convert", os.path.join(OUT, "printout.png"), "-bordercolor", "gray60",
                        "-border", "1", os.path.join(OUT, "printout.png")], check=True)
    finally:
        program.stop(running)
        server.stop()


if __name__ == "__main__":
    main()

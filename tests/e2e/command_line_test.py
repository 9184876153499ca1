#!/usr/bin/env python3
"""A drawing named on the command line, as the desktop passes a double-clicked
file: its whole path (with a space in it) opens it at start under its own name;
a file that is not a drawing gets its message and the title drawing stays."""

import os
import shutil
import sys
import tempfile
import time

import program
from drawings import drawing_bytes
from screen import settled

BLUE = (0, 0, 255)
PICTURE = (240, 160)


def picture_shown(shot, window):
    """Whether most of the blue picture shows in the window (one pixel in 8 x 8 counted)."""
    x, y, width, height = program.geometry(window)
    blue = sum(shot.pixel(px, py) == BLUE
               for px in range(x, x + width, 8) for py in range(y, y + height, 8))
    return blue > (PICTURE[0] // 8) * (PICTURE[1] // 8) * 0.8


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    folder = tempfile.mkdtemp(prefix="pintora-e2e-command-line-")
    drawing = os.path.join(folder, "blue cat.PTN")
    with open(drawing, "wb") as f:
        f.write(drawing_bytes(BLUE, PICTURE))
    notes = os.path.join(folder, "notes.PTN")
    with open(notes, "w") as f:
        f.write("not a drawing")
    os.chdir(folder)
    try:
        running, work = program.start(executable, [drawing])
        try:
            window = program.wait_for_window("Pintora - blue cat.PTN   100%")
            time.sleep(1.0)
            shot = settled(program.shot_path(work, "command-line-drawing.png"),
                           lambda s: picture_shown(s, window))
            assert picture_shown(shot, window), "the drawing's picture is not shown"
        finally:
            code = program.stop(running)
        assert code == 0, f"exit code {code}"

        running, work = program.start(executable, [notes])
        try:
            box = program.wait_for_window("Error")
            time.sleep(0.5)
            program.key(box, "Return")
            _, (x, y, _, _) = program.first_window()
            program.title_drawing_on_screen(title_bitmap, work, "command-line-title.png", x, y)
        finally:
            code = program.stop(running)
        assert code == 0, f"exit code {code}"
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print("command line: ok")


if __name__ == "__main__":
    main()

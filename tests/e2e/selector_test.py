#!/usr/bin/env python3
"""Picks a drawing by its picture: with a folder of eight drawings as the
current directory, Select Drawing shows six thumbnails; the arrows and Page
Down reach the eighth; Enter opens it, and its title and picture appear in the
main window."""

import os
import shutil
import sys
import tempfile
import time

import program
from drawings import drawing_bytes
from screen import screenshot, settled

BLACK = (0, 0, 0)
BLUE = (0, 0, 255)
THUMBNAIL_COLUMNS = (13, 172, 331)  # client x of each column's thumbnail
PICTURE = (240, 160)


def thumbnail_runs(shot, window):
    """Per thumbnail column, how many 128-pixel black squares stand in it."""
    x0, y0, _, height = program.geometry(window)
    counts = []
    for column in THUMBNAIL_COLUMNS:
        x = x0 + column + 64
        runs, length = 0, 0
        for y in range(y0, y0 + height):
            if shot.pixel(x, y) == BLACK:
                length += 1
                continue
            runs += length >= 120
            length = 0
        counts.append(runs)
    return counts


def main():
    executable = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="pintora-e2e-drawings-")
    for i in range(1, 9):
        with open(os.path.join(folder, f"drawing-{i}.PTN"), "wb") as f:
            f.write(drawing_bytes(BLUE if i == 8 else (255, 255, 255), PICTURE))
    os.chdir(folder)  # the program lists the directory it starts in
    running, work = program.start(executable)
    try:
        window, _ = program.first_window()
        program.key(window, "alt+f")
        program.key(window, "d")
        selector = program.wait_for_window("Select Drawing")
        time.sleep(1.0)
        shot = settled(program.shot_path(work, "selector-0.png"),
                       lambda s: thumbnail_runs(s, selector) == [2, 2, 2])
        assert thumbnail_runs(shot, selector) == [2, 2, 2], \
            f"not six thumbnails: {thumbnail_runs(shot, selector)}"

        for keys in ("Right", "Down", "Next"):
            program.key(selector, keys)
        shot = settled(program.shot_path(work, "selector-1.png"),
                       lambda s: thumbnail_runs(s, selector) == [1, 1, 0])
        assert thumbnail_runs(shot, selector) == [1, 1, 0], \
            f"the second page does not show two drawings: {thumbnail_runs(shot, selector)}"
        program.key(selector, "Right")
        program.key(selector, "Return")

        main_window = program.wait_for_window("Pintora - drawing-8.PTN   100%")
        x, y, width, height = program.geometry(main_window)

        def blue_pixels(s):
            return sum(s.pixel(px, py) == BLUE
                       for px in range(x, x + width, 4) for py in range(y, y + height, 4))

        expected = (PICTURE[0] // 4) * (PICTURE[1] // 4) * 0.8
        shot = settled(program.shot_path(work, "selector-2.png"),
                       lambda s: blue_pixels(s) > expected)
        assert blue_pixels(shot) > expected, "the eighth drawing's picture is not shown"
    finally:
        code = program.stop(running)
        os.chdir(work)
        shutil.rmtree(folder, ignore_errors=True)
    assert code == 0, f"exit code {code}"
    print("selector: ok")


if __name__ == "__main__":
    main()

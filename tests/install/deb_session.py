#!/usr/bin/env python3
"""A child's first session with the installed package: the `pintora` command
starts on a fresh account, the tool bar's first button shows the sample
drawings in the selector (their own thumbnails, in name order), Enter opens
the first one, and a click with its first number's colour fills that area."""

import glob
import os
import subprocess
import sys
import tempfile
import time

from drawing_file import Drawing

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import program  # noqa: E402
from screen import Picture, area, find_picture, screenshot, settled, share  # noqa: E402
from tool_bar_test import find_bar  # noqa: E402

BLACK, WHITE = (0, 0, 0), (255, 255, 255)


def thumbnail_bits(drawing):
    """The 128 x 128 thumbnail stored in the drawing: True where it is black."""
    at = drawing.prefix - 2048
    rows = drawing.data[at:at + 2048]
    return [[not rows[16 * y + x // 8] & (0x80 >> (x % 8)) for x in range(128)]
            for y in range(128)]


def shows_thumbnail(shot, bits, left, top):
    """Whether the screen at (left, top) shows the thumbnail: black where it is
    black, and not black where it is white (the cell's face shows there)."""
    wrong = sum((shot.pixel(left + x, top + y) == BLACK) != bits[y][x]
                for y in range(0, 128, 2) for x in range(0, 128, 2))
    return wrong <= 16


def thumbnails_shown(shot, selector, samples, names):
    """How many cells of the selector's first page show their drawing's thumbnail.
    The cells' first row lies one text line below the top; the line height is
    the display font's, so it is found from the first cell."""
    x0, y0, _, _ = program.geometry(selector)
    bits = [thumbnail_bits(Drawing(os.path.join(samples, n))) for n in names[:6]]
    for line in range(8, 40):
        if shows_thumbnail(shot, bits[0], x0 + 13, y0 + line + 3):
            break
    else:
        return 0
    shown = 0
    for k, cell in enumerate(bits):
        column, row = k % 3, k // 3
        left, top = 159 * column + 10, line + 2 * row * (line + 67)
        shown += shows_thumbnail(shot, cell, x0 + left + 3, y0 + top + 3)
    return shown


def main():
    launcher, samples = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="pintora-deb-")
    names = sorted(os.path.basename(p) for p in glob.glob(os.path.join(samples, "*.PTN")))
    assert names, "no samples installed"
    running = subprocess.Popen([launcher], cwd=work)
    try:
        window, (x, y, width, height) = program.first_window()
        drawings = os.path.join(os.environ["HOME"], "Pictures", "Pintora")
        assert sorted(os.listdir(drawings)) == names, os.listdir(drawings)

        shot = screenshot(program.shot_path(work, "deb-0-start.png"))
        bar_x, bar_y = find_bar(shot, x, y)
        program.click(bar_x + 21, bar_y + 19)
        selector = program.wait_for_window("Select Drawing")
        time.sleep(1.0)
        expected = min(6, len(names))
        shot = settled(program.shot_path(work, "deb-1-selector.png"),
                       lambda s: thumbnails_shown(s, selector, samples, names) == expected)
        assert thumbnails_shown(shot, selector, samples, names) == expected, \
            f"{thumbnails_shown(shot, selector, samples, names)} of {expected} thumbnails shown"

        program.key(selector, "Return")
        first = names[0]
        window = program.wait_for_window(f"Pintora - {first}   100%")
        x, y, width, height = program.geometry(window)
        drawing = Drawing(os.path.join(samples, first))
        bmp = os.path.join(work, "picture.bmp")
        drawing.write_bmp(bmp)
        picture = Picture(bmp)
        time.sleep(1.0)
        shot = screenshot(program.shot_path(work, "deb-2-opened.png"))
        top = find_picture(shot, picture, x + 40, y, y + 80)
        assert top is not None, "the opened drawing's picture is not on the screen"
        origin = (x + 40, top)

        marker_x, marker_y, number = next(
            m for m in drawing.markers if drawing.palette[m[2]] not in (BLACK, WHITE))
        colour = drawing.palette[number]
        bar_row = y + height - 20
        button = next((c for c in range(x, x + width) if shot.pixel(c, bar_row) == colour), None)
        assert button is not None, f"no {colour} button on the colour bar"
        program.click(button + 2, bar_row)
        program.click(origin[0] + marker_x, origin[1] + marker_y)
        points = area(picture, (marker_x, marker_y))
        shot = settled(program.shot_path(work, "deb-3-coloured.png"),
                       lambda s: share(s, origin, points, colour) > 0.9)
        assert share(shot, origin, points, colour) > 0.9, \
            f"the area of number {number} did not turn {colour}"
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("Debian package session: ok")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The help's pictures as installed beside the program: every picture the help
shows is there, and the picture of a child colouring shows the title drawing
with each coloured letter in the colour of its number."""

import os
import re
import shutil
import sys

import installed

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from screen import Picture, find_picture  # noqa: E402

WHITE, BLACK = (255, 255, 255), (0, 0, 0)
# The title drawing's markers: point and number.
TITLE_MARKERS = [((47, 52), 1), ((464, 72), 1), ((155, 66), 2), ((265, 41), 3), ((334, 80), 4),
                 ((62, 160), 7), ((138, 161), 10), ((241, 156), 9), ((318, 161), 8),
                 ((418, 157), 5), ((518, 157), 6)]
# The colours a drawing starts with, by number, as (r, g, b).
PALETTE = [(0, 0, 0), (255, 0, 0), (0, 128, 0), (0, 0, 255), (255, 255, 0), (0, 255, 0),
           (0, 255, 255), (255, 0, 255), (128, 0, 128), (128, 0, 0), (0, 0, 128),
           (0, 128, 128), (128, 128, 0), (128, 128, 128), (192, 192, 192), (255, 255, 255)]


def check_pictures_present(beside):
    with open(os.path.join(beside, "PINTORA.HLP")) as f:
        sources = re.findall(r'<img[^>]*\ssrc="([^"]+)"', f.read())
    assert sources, "the help shows no pictures"
    for source in sources:
        assert os.path.isfile(os.path.join(beside, source)), f"{source} is not installed"


def check_colouring_picture(beside, title_bitmap):
    shot = Picture(os.path.join(beside, "help-images", "colouring.png"))
    drawing = Picture(title_bitmap)
    # Right of the 40-pixel tool bar, below the title and menu bars.
    top = find_picture(shot, drawing, 40, 0, 80)
    assert top is not None, "the colouring picture does not show the title drawing"
    coloured = 0
    for (x, y), number in TITLE_MARKERS:
        shown = shot.pixel(40 + x, top + y)
        # An uncoloured letter shows white, or the ink of its label.
        if shown not in (WHITE, BLACK):
            assert shown == PALETTE[number], \
                f"the letter at {(x, y)} is {shown}, not the colour of its number {number}"
            coloured += 1
    assert coloured >= 2, "the colouring picture shows too little colouring"


def main():
    build, title_bitmap = sys.argv[1], sys.argv[2]
    prefix = installed.install(build)
    try:
        beside = os.path.join(prefix, "lib", "pintora")
        check_pictures_present(beside)
        check_colouring_picture(beside, title_bitmap)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    print("help pictures: ok")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Copy and paste through the real clipboard: Ctrl+C in Pintora and read the
picture with xclip; put a PNG and an SVG on the clipboard with xclip and
paste them in Create Mode with Ctrl+V: each becomes clean black and white
line art, its anti-aliased edges included."""

import os
import subprocess
import sys
import time

import program
from screen import Picture, find_picture, settled

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)


def offer(path, mime):
    """Puts the file on the clipboard as xclip does for any program."""
    subprocess.run(["xclip", "-selection", "clipboard", "-t", mime, "-i", path], check=True)
    time.sleep(0.5)


def enter_create_mode(window):
    # Options > Create Mode: "C" first reaches Colors, then Create Mode.
    program.key(window, "alt+o")
    program.key(window, "c")
    program.key(window, "c")
    program.key(window, "Return")


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    try:
        window, (x, y, width, height) = program.first_window()
        drawing = Picture(title_bitmap)

        # Copy: another program reads the picture as PNG.
        program.key(window, "ctrl+c")
        copied = os.path.join(work, "copied.png")
        with open(copied, "wb") as out:
            subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-o"],
                           stdout=out, check=True)
        picture = Picture(copied)
        assert (picture.width, picture.height) == (drawing.width, drawing.height), \
            f"copied {picture.width} x {picture.height}"
        assert picture.pixels == drawing.pixels, "the copy is not the title drawing"

        # Paste a PNG that another program put there (drawn without
        # anti-aliasing, so the pasted line art is the same picture).
        enter_create_mode(window)
        boat = os.path.join(work, "boat.png")
        subprocess.run(["convert", "-size", "200x120", "xc:white", "+antialias", "-fill", "none",
                        "-stroke", "black", "-strokewidth", "3",
                        "-draw", "rectangle 20,20 180,100", "-draw", "circle 100,60 100,85",
                        "-type", "TrueColor", boat], check=True)
        offer(boat, "image/png")
        program.key(window, "ctrl+v")
        pasted = Picture(boat)
        shot = settled(program.shot_path(work, "paste-png.png"),
                       lambda s: find_picture(s, pasted, x + 40, y, y + 80) is not None)
        assert find_picture(shot, pasted, x + 40, y, y + 80) is not None, "the PNG was not pasted"

        # Paste an SVG without a size: it fills the canvas, black left half,
        # and an anti-aliased ring on the right that must show no grey.
        svg = os.path.join(work, "halves.svg")
        with open(svg, "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 400 200">'
                    '<rect width="200" height="200" fill="#000000"/>'
                    '<circle cx="300" cy="100" r="70" fill="none" stroke="#000000"'
                    ' stroke-width="3"/></svg>')
        offer(svg, "image/svg+xml")
        program.key(window, "ctrl+v")
        inside = y + 100
        shot = settled(program.shot_path(work, "paste-svg.png"),
                       lambda s: s.pixel(x + 60, inside) == BLACK)
        assert shot.pixel(x + 60, inside) == BLACK, "the left half is not black"
        # The row through the ring's centre: halfway down the black half.
        column = [r for r in range(y, y + height) if shot.pixel(x + 60, r) == BLACK]
        middle = (column[0] + column[-1]) // 2
        row = [shot.pixel(c, middle) for c in range(x + width // 2, x + width - 30)]
        blacks = [i for i, p in enumerate(row) if p == BLACK]
        assert blacks, "the ring is not there"
        ring = row[blacks[0]:blacks[-1] + 1]
        greys = [p for p in ring if p not in (BLACK, WHITE)]
        assert not greys, f"the ring has grey edges: {greys[:5]}"
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("clipboard: ok")


if __name__ == "__main__":
    main()

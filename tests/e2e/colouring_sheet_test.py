#!/usr/bin/env python3
"""The colouring sheet through a real print server: a private CUPS server with
a PDF printer receives the title drawing's sheet after one area was coloured
on screen; the PDF is rasterised and shows the picture without the fill, a
label in every area and, under the picture, a key of the ten colours the
markers use, each square in its colour with its number beside it. Then in
Create Mode a marker of every one of the 16 colours is added, and the next
sheet's key holds all 16, whole on the page."""

import os
import subprocess
import sys

import program
from print_server import PrintServer
from print_test import DPI, ink_around, start_with
from screen import Picture, area, find_picture, settled

RED = (255, 0, 0)
YELLOW = 4  # its colour number
FIRST_LETTER = (47, 52)  # marker 0, number 1
TITLE_MARKERS = [(47, 52), (464, 72), (155, 66), (265, 41), (334, 80), (62, 160), (138, 161),
                 (241, 156), (318, 161), (418, 157), (518, 157)]
DEFAULT_PALETTE = [(0, 0, 0), (255, 0, 0), (0, 128, 0), (0, 0, 255), (255, 255, 0), (0, 255, 0),
                   (0, 255, 255), (255, 0, 255), (128, 0, 128), (128, 0, 0), (0, 0, 128),
                   (0, 128, 128), (128, 128, 0), (128, 128, 128), (192, 192, 192),
                   (255, 255, 255)]


def pages_of(pdf, work, name):
    """The PDF's pages as pictures at DPI, kept beside the screenshots."""
    base = program.shot_path(work, name)
    folder = os.path.dirname(base)
    subprocess.run(["pdftoppm", "-r", str(DPI), "-png", pdf, base], check=True)
    found = sorted(f for f in os.listdir(folder)
                   if f.startswith(name + "-") and f.endswith(".png"))
    return [os.path.join(folder, f) for f in found]


def near(a, b, tolerance=24):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def sheet_layout(page, drawing_size):
    """Where the picture and the key go on a page: the picture as Print places
    it, the key a third of an inch below, entries of a square and its label."""
    page_width = page.width
    width = page_width - DPI
    scale = width / drawing_size[0]
    height = width * drawing_size[1] // drawing_size[0]
    square = DPI // 3
    cell = square + square // 4 + 2 * square + square // 2
    columns = width // cell
    top = DPI + height + square
    return scale, square, cell, columns, top


def check_key(png, drawing_size, colours):
    page = Picture(png)
    _, square, cell, columns, top = sheet_layout(page, drawing_size)
    for i, colour in enumerate(colours):
        left = DPI // 2 + (i % columns) * cell
        row_top = top + (i // columns) * (square + square // 2)
        centre = (left + square // 2, row_top + square // 2)
        shown = page.pixel(*centre)
        assert near(shown, DEFAULT_PALETTE[colour]), \
            f"key square {i} shows {shown}, expected colour {colour} {DEFAULT_PALETTE[colour]}"
        label = (left + square + square // 4 + square, row_top + square // 2)
        assert ink_around(png, label, square // 3), f"no label beside key square {i}"
    last = top + ((len(colours) - 1) // columns) * (square + square // 2) + square
    assert last <= page.height, "the key runs off the page"


def print_sheet(window):
    program.key(window, "alt+f")
    program.key(window, "c")


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    drawing = Picture(title_bitmap)
    drawing_size = (drawing.width, drawing.height)
    server = PrintServer()
    running = None
    try:
        running, work, window = start_with(server, executable)
        x, y, width, height = program.geometry(window)
        _, _, origin = program.title_drawing_on_screen(
            title_bitmap, work, "colouring-sheet-start.png", x, y)

        # Colour the first letter red on screen, then print the sheet.
        program.click(origin[0] + FIRST_LETTER[0], origin[1] + FIRST_LETTER[1])
        print_sheet(window)
        pages = pages_of(server.wait_for_pdf(1)[0], work, "printed-sheet")
        assert len(pages) == 1, f"{len(pages)} pages"
        page = Picture(pages[0])
        scale, *_ = sheet_layout(page, drawing_size)

        def on_page(point):
            return round(DPI // 2 + point[0] * scale), round(DPI + point[1] * scale)

        # The coloured letter is white on paper (away from its label).
        letter = [p for p in area(drawing, FIRST_LETTER)
                  if abs(p[0] - FIRST_LETTER[0]) + abs(p[1] - FIRST_LETTER[1]) > 20][::7]
        white = sum(near(page.pixel(*on_page(p)), (255, 255, 255)) for p in letter)
        assert white > 0.95 * len(letter), "the fill made on screen was printed"
        for marker in TITLE_MARKERS:
            assert ink_around(pages[0], on_page(marker)), f"no label at marker {marker}"
        check_key(pages[0], drawing_size, range(1, 11))

        # Create Mode ("C" reaches Colors first), a marker of every colour, a new sheet.
        for keys in ("alt+o", "c", "c", "Return"):
            program.key(window, keys)
        bar_row = y + height - 20
        button = max(16, (width - 8) // 16 - 3)
        for colour in range(16):
            program.click(x + 5 + colour * (button + 3) + button // 2, bar_row)
            program.click(origin[0] + 20 + 30 * colour, origin[1] + 205)
        print_sheet(window)
        pages = pages_of(server.wait_for_pdf(2)[1], work, "printed-sixteen")
        assert len(pages) == 1, f"{len(pages)} pages"
        check_key(pages[0], drawing_size, range(16))

        # A tall picture reaches the foot of the page: its key comes whole on a second page.
        tall = os.path.join(work, "tall.png")
        # Drawn without anti-aliasing: a paste makes line art, which then is the same picture.
        subprocess.run(["convert", "-size", "120x300", "xc:white", "+antialias", "-fill", "none",
                        "-stroke", "black", "-strokewidth", "3",
                        "-draw", "rectangle 10,10 110,290", "-type", "TrueColor", tall], check=True)
        subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-i", tall],
                       check=True)
        program.key(window, "ctrl+v")
        shot = settled(program.shot_path(work, "colouring-sheet-tall.png"),
                       lambda s: find_picture(s, Picture(tall), x + 40, y, y + 80) is not None)
        top = find_picture(shot, Picture(tall), x + 40, y, y + 80)
        assert top is not None, "the tall picture was not pasted"
        program.click(x + 5 + YELLOW * (button + 3) + button // 2, bar_row)
        program.click(x + 40 + 60, top + 150)
        print_sheet(window)
        pages = pages_of(server.wait_for_pdf(3)[2], work, "printed-tall")
        assert len(pages) == 2, f"{len(pages)} pages"
        key_page = Picture(pages[1])
        square = DPI // 3
        corner = (DPI // 2, min(DPI, key_page.height // 4))
        shown = key_page.pixel(corner[0] + square // 2, corner[1] + square // 2)
        assert near(shown, DEFAULT_PALETTE[YELLOW]), f"the key's square shows {shown}"
        assert ink_around(pages[1], (corner[0] + 2 * square + square // 4, corner[1] + square // 2),
                          square // 3), "no label beside the key's square"
    finally:
        if running:
            program.stop(running)
        server.stop()
    print("colouring sheet: ok")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Printing end to end with a real print server: a private CUPS server with a
PDF printer receives the title drawing, printed while colouring and again in
Create Mode; the PDFs are rasterised and the picture is found at the place
and size the page asks for, with labels only in Create Mode. A server with no
printer at all gives "Error obtaining printer access"."""

import os
import subprocess
import sys
import time

import program
from print_server import PrintServer

DPI = 300
LABELLED_MARKER = (155, 66)  # an unfilled area of the title drawing, number 2


def bounds(path):
    """(left, top, right, bottom) of everything that is not white."""
    out = subprocess.run(["convert", path, "-fuzz", "10%", "-format", "%@", "info:"],
                         capture_output=True, text=True, check=True).stdout
    size, x, y = out.split("+")
    w, h = size.split("x")
    return int(x), int(y), int(x) + int(w), int(y) + int(h)


def ink_around(path, point, half=12):
    """Whether the square around the point holds a dark pixel."""
    x, y = point
    out = subprocess.run(["convert", path, "-crop", f"{2 * half}x{2 * half}+{x - half}+{y - half}",
                          "-colorspace", "Gray", "-format", "%[fx:minima]", "info:"],
                         capture_output=True, text=True, check=True).stdout
    return float(out) < 0.5


def rasterise(pdf, work, name):
    base = os.path.join(work, name)
    subprocess.run(["pdftoppm", "-r", str(DPI), "-png", "-singlefile", pdf, base], check=True)
    return base + ".png"


def start_with(server, executable):
    """The program, seeing only the private print server."""
    os.environ.update(server.env())
    running, work = program.start(executable)
    window, _ = program.first_window()
    return running, work, window


def print_now(window):
    program.key(window, "alt+f")
    program.key(window, "p")


def check_page(png, drawing_bounds, drawing_size, labelled):
    # A4 without margins at 300 per inch, as the PDF printer's page description says.
    page_width = round(595 / 72 * DPI)
    width = page_width - DPI  # width-limited: half an inch each side
    scale = width / drawing_size[0]
    origin = (DPI // 2, DPI)  # half an inch from the left, an inch from the top
    expected = [origin[i % 2] + drawing_bounds[i] * scale for i in range(4)]
    found = bounds(png)
    for got, want in zip(found, expected):
        assert abs(got - want) <= 6, f"picture at {found}, expected about {expected}"
    label = (round(origin[0] + LABELLED_MARKER[0] * scale), round(origin[1] + LABELLED_MARKER[1] * scale))
    assert ink_around(png, label) == labelled, \
        "labels printed while colouring" if not labelled else "no label in Create Mode"


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    drawing_bounds = bounds(title_bitmap)
    drawing_size = tuple(int(v) for v in subprocess.run(
        ["identify", "-format", "%w %h", title_bitmap], capture_output=True, text=True,
        check=True).stdout.split())

    server = PrintServer()
    running = None
    try:
        running, work, window = start_with(server, executable)
        print_now(window)
        first = server.wait_for_pdf(1)[0]
        check_page(rasterise(first, work, "colouring"), drawing_bounds, drawing_size, False)

        # Options > Create Mode ("C" reaches Colors first), then print again.
        for keys in ("alt+o", "c", "c", "Return"):
            program.key(window, keys)
        print_now(window)
        second = server.wait_for_pdf(2)[1]
        check_page(rasterise(second, work, "create-mode"), drawing_bounds, drawing_size, True)
    finally:
        if running:
            program.stop(running)
        server.stop()

    # No printer at all: the program says so and prints nothing.
    empty = PrintServer(with_queue=False)
    running = None
    try:
        running, work, window = start_with(empty, executable)
        print_now(window)
        box = program.wait_for_window("Pintora", seconds=10)
        program.key(box, "Return")
        time.sleep(1)
        assert not os.listdir(empty.out), "something was printed"
        code = program.stop(running)
        running = None
        assert code == 0, f"exit code {code}"
    finally:
        if running:
            program.stop(running)
        empty.stop()
    print("print: ok")


if __name__ == "__main__":
    main()

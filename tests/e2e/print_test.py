#!/usr/bin/env python3
"""Printing end to end with a real print server: a private CUPS server with a
PDF printer receives the title drawing, printed while colouring and again in
Create Mode; the PDFs are rasterised and the picture is found at the place
and size the page asks for, with labels only in Create Mode. Once the queue
refuses jobs, Print says "General Printer Error" and leaves no temporary file.
With no printer at all, Print offers to save the page as a PDF file in the
current folder, named and titled after the drawing, and says where it went.

Message boxes share their caption with the abort dialog, so their text is read
as a person would copy it: a click on it, Ctrl+A and Ctrl+C put a message
box's text on the clipboard, and the abort dialog puts nothing there."""

import os
import shutil
import subprocess
import sys
import tempfile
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


def message_text(seconds=30):
    """The text of the message box that shows up within `seconds`, and the box."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        for box in subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Pintora$"],
                                  capture_output=True, text=True).stdout.split():
            subprocess.run(["xclip", "-selection", "clipboard"], input="", text=True, check=True)
            # A click on the text, then all of it copied, as a person would.
            left, top, width, height = program.geometry(box)
            program.click(left + width * 3 // 5, top + height // 4)
            program.key(box, "ctrl+a")
            program.key(box, "ctrl+c")
            copied = subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                                    capture_output=True, text=True, timeout=10).stdout.strip()
            if copied:
                return copied, box
        time.sleep(0.2)
    sys.exit("no message box appeared")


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
    # The program's temporary folder, where a job waits before it goes to the queue.
    temporary = os.environ["TMPDIR"] = tempfile.mkdtemp(prefix="pintora-tmp-")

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

        # The queue now refuses jobs: the job is handed over and refused, and the program says so.
        server.reject_jobs()
        print_now(window)
        text, box = message_text()
        assert text == "General Printer Error", f"the refused job said {text!r}"
        program.key(box, "Return")
        left = [name for name in os.listdir(temporary) if name.endswith(".pdf")]
        assert not left, f"the refused job left {left} behind"
        code = program.stop(running)
        running = None
        assert code == 0, f"exit code {code}"
    finally:
        if running:
            program.stop(running)
        server.stop()

    # No printer at all: the page can be kept as a PDF file, in the current folder.
    empty = PrintServer(with_queue=False)
    folder = tempfile.mkdtemp(prefix="pintora-pictures-")
    os.chdir(folder)
    running = None
    try:
        running, work, window = start_with(empty, executable)
        print_now(window)
        dialog = program.wait_for_window("Save As", seconds=15)
        time.sleep(0.8)
        program.key(dialog, "Return")  # the name it offers
        saved = os.path.join(folder, "untitled.pdf")
        text, box = message_text()
        assert text == "The printout was saved as " + saved, f"the program said {text!r}"
        program.key(box, "Return")
        info = subprocess.run(["pdfinfo", saved], capture_output=True, text=True,
                              check=True).stdout
        assert "Title:           untitled\n" in info, "the PDF is not titled after the drawing"
        check_page(rasterise(saved, work, "no-printer"), drawing_bounds, drawing_size, False)
        assert not os.listdir(empty.out), "the server without a queue printed something"
        code = program.stop(running)
        running = None
        assert code == 0, f"exit code {code}"
    finally:
        if running:
            program.stop(running)
        empty.stop()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(temporary, ignore_errors=True)
    print("print: ok")


if __name__ == "__main__":
    main()

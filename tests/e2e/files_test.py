#!/usr/bin/env python3
"""Saves and opens drawings through the real file dialogs: colours the title
drawing, saves it as a bitmap, opens that bitmap in create mode (the colouring
is now part of the picture), then opens a drawing the program wrote and sees
its labels."""

import os
import subprocess
import sys
import time

import program
from screen import area, screenshot, settled, share

RED = (255, 0, 0)
WHITE = (255, 255, 255)
FIRST_LETTER = (47, 52)  # marker 0, number 1
SECOND_LETTER = (155, 66)  # marker 2, number 2


def menu(window, letters):
    """A menu item chosen with the keyboard: Alt and the pop-up's letter, then the item's."""
    program.key(window, "alt+" + letters[0])
    for letter in letters[1:]:
        program.key(window, letter)


def create_mode(window):
    # "&Colors" and "&Create Mode" share their letter: the second press reaches the
    # second item, and Return chooses it.
    menu(window, ["o", "c", "c", "Return"])


def dialog(work, title, path, shot):
    """Types a full path into the file dialog of that title and accepts it."""
    found = program.wait_for_window(title, seconds=15)
    time.sleep(0.8)
    screenshot(program.shot_path(work, shot))
    subprocess.run(["xdotool", "windowfocus", "--sync", found], check=False)
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+a"], check=True)
    subprocess.run(["xdotool", "type", "--delay", "20", path], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "key", "Return"], check=True)


def dark_pixels(picture, origin, centre, radius=10):
    ox, oy = origin
    cx, cy = centre
    return sum(picture.pixel(ox + x, oy + y) != WHITE
               for x in range(cx - radius, cx + radius) for y in range(cy - radius, cy + radius))


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    folder = os.path.join(work, "my.pictures")  # a "." in the folder name on purpose
    os.makedirs(folder)
    bitmap, drawing_file = os.path.join(folder, "cat.bmp"), os.path.join(folder, "cat.PTN")
    try:
        window, (x, y, width, height) = program.first_window()
        drawing, shot, origin = program.title_drawing_on_screen(
            title_bitmap, work, "files-0.png", x, y)
        first = area(drawing, FIRST_LETTER)

        program.click(origin[0] + FIRST_LETTER[0], origin[1] + FIRST_LETTER[1])
        shot = settled(program.shot_path(work, "files-1.png"),
                       lambda s: share(s, origin, first, RED) > 0.95)
        labelled = dark_pixels(shot, origin, SECOND_LETTER)

        # Save As in colouring mode: the Bitmaps filter is chosen, the coloured picture written.
        menu(window, "fa")
        dialog(work, "Save As", bitmap, "files-save-dialog.png")
        program.wait_for_window(f"Pintora - {bitmap}   100%")
        assert open(bitmap, "rb").read(2) == b"BM", "no bitmap written"

        # Create mode; Save writes the drawing beside it as cat.PTN, eleven markers and all.
        create_mode(window)
        menu(window, "fs")
        program.wait_for_window(f"Pintora - {drawing_file}   100%")
        assert open(drawing_file, "rb").read(3) == b"PTN", "no drawing written"

        # Open the bitmap in create mode: the red letter is part of the picture now.
        menu(window, "fo")
        dialog(work, "Open", bitmap, "files-open-bitmap-dialog.png")
        program.wait_for_window(f"Pintora - {bitmap}   100%")
        # The title changes before the canvas repaints: wait until the old
        # drawing's labels are gone too, or a stale screen is measured.
        shot = settled(program.shot_path(work, "files-2.png"),
                       lambda s: share(s, origin, first, RED) > 0.95
                       and dark_pixels(s, origin, SECOND_LETTER) < labelled - 10)
        assert share(shot, origin, first, RED) > 0.95, "the opened bitmap lost the colouring"
        label_free = dark_pixels(shot, origin, SECOND_LETTER)
        assert label_free < labelled - 10, "the opened bitmap shows the old labels"

        # Back to colouring and open the drawing: its labels show on the letters.
        create_mode(window)
        menu(window, "fo")
        dialog(work, "Open", drawing_file, "files-open-drawing-dialog.png")
        program.wait_for_window(f"Pintora - {drawing_file}   100%")
        shot = settled(program.shot_path(work, "files-3.png"),
                       lambda s: dark_pixels(s, origin, SECOND_LETTER) > label_free + 10)
        assert dark_pixels(shot, origin, SECOND_LETTER) > label_free + 10, "no label shows"
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("files: ok")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Colours a letter, takes it back with the tool bar's Undo button as a child
would, and checks that every tool button shows its picture on screen."""

import os
import sys

import program
from screen import Picture, area, screenshot, settled, share, title_drawing_origin
from colouring_test import FIRST_LETTER, RED, WHITE

FACES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "resources",
                     "bitmaps")
BUTTON_TOPS = [3, 35, 67, 107, 139, 171, 211, 243, 283, 315]
# At start: Numbers and Colors on, Beep On Wrong off, nothing to undo.
START_FACES = [1100, 1105, 1106, 1110, 1112, 1115, 1119, 1121, 1124, 1127]
UNDO = 1


def face(number):
    return Picture(os.path.join(FACES, f"{number}.bmp"))


def agreement(shot, picture, left, top):
    """The share of the picture's pixels shown unchanged at (left, top)."""
    same = sum(shot.pixel(left + px, top + py) == picture.pixel(px, py)
               for py in range(picture.height) for px in range(picture.width))
    return same / (picture.width * picture.height)


def wrong_buttons(shot, bar, faces):
    """The buttons whose 32 x 32 block on screen is not their expected face."""
    left, top = bar
    return [(k, faces[k]) for k in range(10)
            if agreement(shot, face(faces[k]), left + 5, top + BUTTON_TOPS[k]) < 0.95]


def find_bar(shot, x, y):
    """The tool bar's top-left corner: where the first button's cabinet shows."""
    cabinet = face(START_FACES[0])
    best, best_top = 0, None
    for top in range(y, y + 80):
        score = agreement(shot, cabinet, x + 5, top + 3)
        if score > best:
            best, best_top = score, top
    assert best >= 0.95, f"no tool bar at the left edge (best {best:.2f})"
    return x, best_top


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    try:
        window, (x, y, _, _) = program.first_window()
        shot = screenshot(program.shot_path(work, "tool-bar-0.png"))
        bar = find_bar(shot, x, y)
        assert not wrong_buttons(shot, bar, START_FACES), wrong_buttons(shot, bar, START_FACES)

        drawing = Picture(title_bitmap)
        origin = title_drawing_origin(shot, drawing, x, y)
        letter = area(drawing, FIRST_LETTER)

        # A fill makes Undo available: the frowning face.
        program.click(origin[0] + FIRST_LETTER[0], origin[1] + FIRST_LETTER[1])
        filled = START_FACES.copy()
        filled[UNDO] = 1103
        shot = settled(program.shot_path(work, "tool-bar-1.png"),
                       lambda s: share(s, origin, letter, RED) > 0.95
                       and not wrong_buttons(s, bar, filled))
        assert share(shot, origin, letter, RED) > 0.95, "the letter did not turn red"
        assert not wrong_buttons(shot, bar, filled), wrong_buttons(shot, bar, filled)

        # Undo from the tool bar: the letter is white again and Undo grey.
        program.click(bar[0] + 5 + 16, bar[1] + BUTTON_TOPS[UNDO] + 16)
        shot = settled(program.shot_path(work, "tool-bar-2.png"),
                       lambda s: share(s, origin, letter, WHITE) > 0.95
                       and not wrong_buttons(s, bar, START_FACES))
        assert share(shot, origin, letter, WHITE) > 0.95, "Undo did not take the colour back"
        assert not wrong_buttons(shot, bar, START_FACES), wrong_buttons(shot, bar, START_FACES)
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("tool bar: ok")


if __name__ == "__main__":
    main()

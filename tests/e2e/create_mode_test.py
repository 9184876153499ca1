#!/usr/bin/env python3
"""Create Mode with the mouse as a grown-up would: places three numbers on the
title drawing (two in one letter), drags one with the right button, deletes one
with a right double click, validates, and checks the message and the labels
left on screen. The drag also tries to leave the picture: the pointer must
stay on it."""

import subprocess
import sys
import time

import program
from screen import area, screenshot, settled
from colouring_test import FIRST_LETTER, SECOND_LETTER, WHITE

BACKGROUND = (20, 200)


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True)


def pointer():
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True,
                         text=True, check=True).stdout
    values = dict(line.split("=") for line in out.split())
    return int(values["X"]), int(values["Y"])


def far_points(letter, anchor, count):
    """Points of the letter's face far from its own label and from each other,
    with white around them so a label there is plain to see."""
    chosen = [anchor]
    inner = [p for p in letter if all((p[0] + dx, p[1] + dy) in letter
                                      for dx in range(-4, 5) for dy in range(-4, 5))]
    for _ in range(count):
        best = max(inner, key=lambda p: min(abs(p[0] - q[0]) + abs(p[1] - q[1]) for q in chosen))
        chosen.append(best)
    return chosen[1:]


def label_at(shot, drawing, origin, point):
    """Whether a label shows at the picture point: dark pixels where the picture is white."""
    ox, oy = origin
    dark = 0
    for dy in range(-7, 8):
        for dx in range(-5, 6):
            px, py = point[0] + dx, point[1] + dy
            if drawing.pixel(px, py) == WHITE and sum(shot.pixel(ox + px, oy + py)) < 200:
                dark += 1
    return dark >= 4


def message_box_shown():
    found = subprocess.run(["xdotool", "search", "--name", "^Pintora$"], capture_output=True,
                           text=True).stdout.split()
    return found


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    running, work = program.start(executable)
    try:
        window, (x, y, width, height) = program.first_window()
        drawing, shot, origin = program.title_drawing_on_screen(
            title_bitmap, work, "create-0.png", x, y)

        def at(point):
            return origin[0] + point[0], origin[1] + point[1]

        # Options > Create Mode: the second item with the mnemonic C.
        program.key(window, "alt+o")
        program.key(window, "c")
        program.key(window, "c")
        program.key(window, "Return")
        time.sleep(0.5)

        letter = area(drawing, FIRST_LETTER)
        first, second = far_points(letter, FIRST_LETTER, 2)
        other = far_points(area(drawing, SECOND_LETTER), SECOND_LETTER, 1)[0]
        for point in (first, second, other):
            program.click(*at(point))
        shot = settled(program.shot_path(work, "create-1.png"),
                       lambda s: all(label_at(s, drawing, origin, p)
                                     for p in (first, second, other)))
        for point in (first, second, other):
            assert label_at(shot, drawing, origin, point), f"no label placed at {point}"

        # Drag the number in the second letter to the background with the right
        # button, trying to leave the picture on the way.
        xdotool("mousemove", "--sync", *at(other))
        xdotool("mousedown", 3)
        time.sleep(0.3)
        xdotool("mousemove", *at((other[0] + 30, other[1] + 20)))
        time.sleep(0.3)
        xdotool("mousemove", origin[0] + 800, origin[1] + 500)
        time.sleep(0.5)
        px, py = pointer()
        assert px < origin[0] + drawing.width and py < origin[1] + drawing.height, \
            f"the pointer left the picture during the drag: {(px, py)}"
        xdotool("mousemove", *at(BACKGROUND))
        time.sleep(0.3)
        xdotool("mousemove", *at(BACKGROUND))
        time.sleep(0.3)
        xdotool("mouseup", 3)
        time.sleep(0.5)
        xdotool("mousemove", origin[0] + 800, origin[1] + 500)
        time.sleep(0.5)
        px, py = pointer()
        assert px > origin[0] + drawing.width, "the pointer is still held after the drag"

        # Delete the second number in the first letter with a right double click.
        xdotool("mousemove", "--sync", *at(second))
        xdotool("click", "--repeat", 2, "--delay", 60, 3)
        time.sleep(0.5)
        xdotool("mousemove", "--sync", origin[0] + 600, origin[1] + 300)
        shot = settled(program.shot_path(work, "create-2.png"),
                       lambda s: label_at(s, drawing, origin, BACKGROUND)
                       and not label_at(s, drawing, origin, second)
                       and not label_at(s, drawing, origin, other))
        assert label_at(shot, drawing, origin, BACKGROUND), "the dragged number is not there"
        assert not label_at(shot, drawing, origin, other), "the dragged number stayed"
        assert not label_at(shot, drawing, origin, second), "the deleted number is still there"
        assert label_at(shot, drawing, origin, first), "the other new number went"

        # Edit > Validate: the first letter holds two numbers now.
        program.key(window, "alt+e")
        program.key(window, "v")
        deadline = time.time() + 10
        while not message_box_shown() and time.time() < deadline:
            time.sleep(0.2)
        assert message_box_shown(), "no message from Validate"
        time.sleep(0.5)
        screenshot(program.shot_path(work, "create-3.png"))
        xdotool("key", "Return")
        time.sleep(0.5)
        shot = settled(program.shot_path(work, "create-4.png"),
                       lambda s: not label_at(s, drawing, origin, first))
        assert not label_at(shot, drawing, origin, first), "the later number was not removed"
        assert label_at(shot, drawing, origin, FIRST_LETTER), "the first number went too"
        assert label_at(shot, drawing, origin, BACKGROUND), "the dragged number went"

        # Validate again: now it looks good.
        program.key(window, "alt+e")
        program.key(window, "v")
        deadline = time.time() + 10
        while not message_box_shown() and time.time() < deadline:
            time.sleep(0.2)
        assert message_box_shown(), "no message from the second Validate"
        screenshot(program.shot_path(work, "create-5.png"))
        xdotool("key", "Return")
        time.sleep(0.5)
    finally:
        code = program.stop(running)
    assert code == 0, f"exit code {code}"
    print("create mode: ok")


if __name__ == "__main__":
    main()

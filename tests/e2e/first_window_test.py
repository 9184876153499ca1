#!/usr/bin/env python3
"""Starts the built program under Xvfb, looks at its first window as a person
would, closes it and checks how it ended."""

import os
import signal
import subprocess
import sys
import tempfile
import time

from screen import Picture, find_picture, screenshot

TITLE = "Pintora - (untitled)   100%"
BLACK = (0, 0, 0)


def wait_for_window(title, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        pattern = "^" + "".join("\\" + c if c in "()[]{}.*+?^$|\\" else c for c in title) + "$"
        found = subprocess.run(["xdotool", "search", "--name", pattern],
                               capture_output=True, text=True).stdout.split()
        if found:
            return found[0]
        time.sleep(0.2)
    sys.exit(f"no window titled {title!r} appeared")


def geometry(window):
    out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                         capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=") for line in out.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def main():
    program, title_bitmap = sys.argv[1], sys.argv[2]
    work = tempfile.mkdtemp(prefix="pintora-e2e-")
    env = dict(os.environ, XDG_CONFIG_HOME=work)
    env.pop("QT_QPA_PLATFORM", None)
    running = subprocess.Popen([program], env=env)
    try:
        window = wait_for_window(TITLE)
        time.sleep(1.5)  # let the first paint reach the screen
        x, y, width, height = geometry(window)
        shot = screenshot(os.path.join(os.environ.get("PINTORA_SHOTS", work), "first-window.png"))
        drawing = Picture(title_bitmap)

        # The title drawing sits at the canvas's top-left corner, right of the
        # 40-pixel tool bar and below the menu bar.
        top = find_picture(shot, drawing, x + 40, y, y + 80)
        assert top is not None, "the title drawing is not right of a 40-pixel tool bar"
        # The tool bar ends in a black column; the colour bar starts with a black row.
        for row in (top + 5, top + 100, y + height - 45):
            assert shot.pixel(x + 39, row) == BLACK, f"tool bar edge at row {row}"
        bar_top = y + height - 40
        for column in (x + 39, x + 200, x + width - 1):
            assert shot.pixel(column, bar_top) == BLACK, f"colour bar edge at column {column}"
        assert shot.pixel(x + 2, bar_top + 20) != BLACK, "colour bar face"
        assert shot.pixel(x + 200, bar_top - 1) != BLACK or height < 300, "canvas above the colour bar"
    finally:
        running.send_signal(signal.SIGTERM)
        code = running.wait(timeout=20)
    assert code == 0, f"exit code {code}"
    with open(os.path.join(work, "pintora.ini")) as profile:
        text = profile.read()
    assert "[Pintora]" in text and "beep=0" in text and "ctr_hspot=0" in text, text
    print("first window: ok")


if __name__ == "__main__":
    main()

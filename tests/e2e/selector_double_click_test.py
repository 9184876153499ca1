#!/usr/bin/env python3
"""A child double-clicks the tool bar's Select Drawing button: the selector
opens with the keyboard, so Right and Enter open the second drawing without a
click on the selector first. The keys go to whichever window has the focus,
as a person's would."""

import os
import shutil
import sys
import tempfile
import time

import program
from drawings import drawing_bytes
from screen import screenshot
from tool_bar_test import BUTTON_TOPS, find_bar

SELECT_DRAWING = 0
PICTURE = (240, 160)


def main():
    executable = sys.argv[1]
    folder = tempfile.mkdtemp(prefix="pintora-e2e-drawings-")
    for i in range(1, 4):
        with open(os.path.join(folder, f"drawing-{i}.PTN"), "wb") as f:
            f.write(drawing_bytes((255, 255, 255), PICTURE))
    os.chdir(folder)  # the program lists the directory it starts in
    running, work = program.start(executable)
    try:
        window, (x, y, _, _) = program.first_window()
        program.focus(window)
        bar = find_bar(screenshot(program.shot_path(work, "double-click-0.png")), x, y)
        button = (bar[0] + 5 + 16, bar[1] + BUTTON_TOPS[SELECT_DRAWING] + 16)
        program.xdotool("mousemove", "--sync", *button)
        program.xdotool("click", "--repeat", 2, "--delay", 120, 1)
        program.wait_for_window("Select Drawing")
        time.sleep(1.0)
        for key in ("Right", "Return"):
            program.xdotool("key", key)
            time.sleep(0.5)
        program.wait_for_window("Pintora - drawing-2.PTN   100%", seconds=10)
    finally:
        code = program.stop(running)
        os.chdir(work)
        shutil.rmtree(folder, ignore_errors=True)
    assert code == 0, f"exit code {code}"
    print("selector double click: ok")


if __name__ == "__main__":
    main()

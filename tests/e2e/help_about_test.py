#!/usr/bin/env python3
"""Help and the About box with the program installed in a deep folder (its
path far longer than the old 128 characters): F1, Help > Contents and Help >
Using Help open the help window on the real help file and on the viewer's own
guide; without the help file the viewer says so. The About box shows its
turning icon and Escape closes it."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

import program
from screen import screenshot


def changed_area(before, after, work):
    """(width, height) of the part of the screen that differs, (0, 0) if none."""
    out = subprocess.run(["convert", before, after, "-compose", "difference", "-composite",
                          "-colorspace", "Gray", "-threshold", "1%", "-format", "%@", "info:"],
                         capture_output=True, text=True, check=True).stdout
    size = out.split("+")[0]
    width, height = (int(v) for v in size.split("x"))
    return (0, 0) if width >= 1280 and height >= 1024 else (width, height)


def install_deep(executable):
    """A copy of the program and the files beside it in a folder over 200 characters deep."""
    root = tempfile.mkdtemp(prefix="pintora-deep-")
    folder = os.path.join(root, *["a-rather-long-folder-name-for-a-school-computer"] * 5)
    shutil.copytree(os.path.dirname(executable), folder,
                    ignore=shutil.ignore_patterns("CMakeFiles", "*.cmake", "Makefile"))
    assert len(folder) > 200
    return root, os.path.join(folder, os.path.basename(executable))


def main():
    executable = sys.argv[1]
    root, deep = install_deep(executable)
    running = None
    try:
        running, work = program.start(deep)
        window, _ = program.first_window()

        # About: only the icon changes while it is open; Escape closes it.
        before = program.shot_path(work, "before-about.png")
        screenshot(before)
        program.key(window, "alt+h")
        program.key(window, "a")
        first = program.shot_path(work, "about-1.png")
        screenshot(first)
        assert changed_area(before, first, work) != (0, 0), "no About box"
        # A turn takes 250 ms and three turns come round again, so a single
        # later screenshot can land on the same frame: look a few times.
        second = program.shot_path(work, "about-2.png")
        turned = (0, 0)
        for _ in range(12):
            time.sleep(0.1)
            screenshot(second)
            turned = changed_area(first, second, work)
            if turned != (0, 0):
                break
        assert turned != (0, 0) and turned[0] <= 40 and turned[1] <= 40, f"changed {turned}"
        subprocess.run(["xdotool", "key", "Escape"], check=True)
        time.sleep(0.8)
        after = program.shot_path(work, "after-about.png")
        screenshot(after)
        assert changed_area(before, after, work) == (0, 0), "the About box is still there"

        # Help from F1, the viewer's own guide, and the contents again.
        program.key(window, "F1")
        program.wait_for_window("Pintora Help", seconds=10)
        screenshot(program.shot_path(work, "help.png"))
        program.key(window, "alt+h")
        program.key(window, "h")
        program.wait_for_window("Using Help", seconds=10)
        program.key(window, "alt+h")
        program.key(window, "c")
        program.wait_for_window("Pintora Help", seconds=10)
        code = program.stop(running)
        running = None
        assert code == 0, f"exit code {code}"

        # Without its file the viewer tells the reader so.
        os.remove(os.path.join(os.path.dirname(deep), "PINTORA.HLP"))
        running, work = program.start(deep)
        window, _ = program.first_window()
        program.key(window, "F1")
        program.wait_for_window("Help - file not found", seconds=10)
    finally:
        if running:
            program.stop(running)
        shutil.rmtree(root, ignore_errors=True)
    print("help and about: ok")


if __name__ == "__main__":
    main()

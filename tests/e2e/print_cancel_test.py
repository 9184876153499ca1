#!/usr/bin/env python3
"""Cancel in the abort dialog ends a large print job: a big picture is pasted
in Create Mode and printed to a private CUPS server's PDF printer; a real
click on the dialog's Cancel button ends the job with no page at the server,
no leftover of the job and no message box, and the program goes on working:
Undo brings the title drawing back and printing it delivers one page.

Every page is drawn at the same resolution whatever the picture, and even
this one takes a fraction of a second here, far faster than a person clicks;
so while the job runs the program is slowed down as on an old computer: it is stopped most of the time and let run in short slices. The
click waits in the X server's queue meanwhile, as it does when a busy program
has not yet looked at its messages."""

import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from contextlib import contextmanager

import program
from print_server import PrintServer
from print_test import print_now, start_with
from screen import Picture, find_picture, settled

# The abort dialog's size and its Cancel button's centre, in dialog units.
DIALOG_UNITS = (90, 63)
CANCEL_CENTRE = (29 + 32 / 2, 45 + 14 / 2)


@contextmanager
def slowed(process, running=0.005, stopped=0.06):
    """Lets the process run only `running` seconds in every `running + stopped`."""
    done = threading.Event()

    def throttle():
        while not done.is_set():
            process.send_signal(signal.SIGSTOP)
            done.wait(stopped)
            process.send_signal(signal.SIGCONT)
            time.sleep(running)

    thread = threading.Thread(target=throttle)
    thread.start()
    try:
        yield
    finally:
        done.set()
        thread.join()
        process.send_signal(signal.SIGCONT)


def visible(title_regex):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", title_regex],
                          capture_output=True, text=True).stdout.split()


def wait_for(check, seconds, what):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = check()
        if found:
            return found
        time.sleep(0.02)
    sys.exit(f"timed out waiting for {what}")


def pdfs(server):
    return glob.glob(os.path.join(server.out, "*.pdf"))


def queue_jobs(server):
    """Every job the server knows of, waiting or finished."""
    env = dict(os.environ, **server.env())
    return [subprocess.run(["lpstat", "-W", which, "-o"], env=env, capture_output=True,
                           text=True).stdout.strip() for which in ("not-completed", "completed")]


def enter_create_mode(window):
    # Options > Create Mode: "C" first reaches Colors, then Create Mode.
    for keys in ("alt+o", "c", "c", "Return"):
        program.key(window, keys)


def main():
    executable, title_bitmap = sys.argv[1], sys.argv[2]
    server = PrintServer()
    # The program's temporary folder, to see that the abandoned job leaves nothing there.
    temporary = tempfile.mkdtemp(prefix="pintora-tmp-")
    os.environ["TMPDIR"] = temporary
    running = None
    try:
        running, work, window = start_with(server, executable)
        x, y, _, _ = program.geometry(window)

        # A big picture of noise, which no printer can squeeze, pasted in Create Mode.
        noise = os.path.join(work, "noise.png")
        subprocess.run(["convert", "-size", "1000x1000", "xc:", "+noise", "Random",
                        "-type", "TrueColor", noise], check=True)
        enter_create_mode(window)
        subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-i", noise],
                       check=True)
        time.sleep(0.5)
        program.key(window, "ctrl+v")
        drawing = Picture(title_bitmap)
        settled(program.shot_path(work, "cancel-pasted.png"),
                lambda s: find_picture(s, drawing, x + 40, y, y + 80) is None)

        with slowed(running):
            print_now(window)
            dialog = wait_for(lambda: visible("^Pintora$"), 20, "the abort dialog")[0]
            left, top, dialog_width, dialog_height = program.geometry(dialog)
            button = (left + round(CANCEL_CENTRE[0] * dialog_width / DIALOG_UNITS[0]),
                      top + round(CANCEL_CENTRE[1] * dialog_height / DIALOG_UNITS[1]))
            program.xdotool("mousemove", "--sync", *button)
            program.xdotool("click", "1")
            wait_for(lambda: not visible("^Pintora$"), 30, "the abort dialog to close")

        # Nothing follows: no message box, no page, no job, nothing left behind.
        deadline = time.time() + 3
        while time.time() < deadline:
            assert not visible("^Pintora$"), "a message box appeared after Cancel"
            time.sleep(0.1)
        assert not pdfs(server), "a page was printed after Cancel"
        assert queue_jobs(server) == ["", ""], f"the print server got a job: {queue_jobs(server)}"
        left = [name for name in os.listdir(temporary) if name.endswith((".pdf", ".part"))]
        assert not left, f"the job left {left} behind"

        # The program still works: Undo brings the title drawing back, and it prints.
        program.key(window, "ctrl+BackSpace")
        shot = settled(program.shot_path(work, "cancel-undone.png"),
                       lambda s: find_picture(s, drawing, x + 40, y, y + 80) is not None)
        assert find_picture(shot, drawing, x + 40, y, y + 80) is not None, "Undo did nothing"
        print_now(window)
        assert len(server.wait_for_pdf(1)) == 1
        time.sleep(1)
        assert len(pdfs(server)) == 1, "more than one page arrived"
        code = program.stop(running)
        running = None
        assert code == 0, f"exit code {code}"
    finally:
        if running:
            program.stop(running)
        server.stop()
        shutil.rmtree(temporary, ignore_errors=True)
    print("print cancel: ok")


if __name__ == "__main__":
    main()

"""Starting, finding and stopping the program under Xvfb for the end-to-end tests."""

import os
import signal
import subprocess
import sys
import tempfile
import time


def start(program):
    """Starts the program with a private profile folder; returns (process, work folder)."""
    work = tempfile.mkdtemp(prefix="pintora-e2e-")
    env = dict(os.environ, XDG_CONFIG_HOME=work)
    env.pop("QT_QPA_PLATFORM", None)
    return subprocess.Popen([program], env=env), work


def stop(process):
    """Asks the program to close as a logout would; returns its exit code."""
    process.send_signal(signal.SIGTERM)
    return process.wait(timeout=20)


def title_pattern(title):
    return "^" + "".join("\\" + c if c in "()[]{}.*+?^$|\\" else c for c in title) + "$"


def wait_for_window(title, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = subprocess.run(["xdotool", "search", "--name", title_pattern(title)],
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


def click(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)
    time.sleep(0.5)


def key(window, keys):
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    subprocess.run(["xdotool", "key", "--clearmodifiers", keys], check=True)
    time.sleep(0.5)


def first_window(seconds=20):
    """The program's window once it has shown the title drawing: its id and
    geometry (x, y, width, height)."""
    window = wait_for_window("Pintora - (untitled)   100%", seconds)
    time.sleep(1.5)  # let the first paint reach the screen
    return window, geometry(window)


def shot_path(work, name):
    """Where a screenshot goes: PINTORA_SHOTS when set (to look at them), else the work folder."""
    return os.path.join(os.environ.get("PINTORA_SHOTS") or work, name)

"""Starting, finding and stopping the program under Xvfb for the end-to-end tests."""

import os
import signal
import subprocess
import sys
import tempfile
import time

import screen


def start(program, arguments=()):
    """Starts the program with a private profile folder; returns (process, work folder)."""
    work = tempfile.mkdtemp(prefix="pintora-e2e-")
    env = dict(os.environ, XDG_CONFIG_HOME=work)
    env.pop("QT_QPA_PLATFORM", None)
    return subprocess.Popen([program, *arguments], env=env), work


def stop(process):
    """Asks the program to close as a logout would; returns its exit code.
    Unsaved create-mode work makes the program ask first: the answer is No."""
    process.send_signal(signal.SIGTERM)
    try:
        return process.wait(timeout=5)
    except subprocess.TimeoutExpired:
        pass
    for box in subprocess.run(["xdotool", "search", "--name", "^Pintora$"],
                              capture_output=True, text=True).stdout.split():
        subprocess.run(["xdotool", "windowactivate", "--sync", box], check=False)
        subprocess.run(["xdotool", "key", "--clearmodifiers", "alt+n"], check=False)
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
    """The window's inside on the screen: (x, y, width, height). xwininfo's
    absolute corner is right also under a window manager that reparents the
    window into its frame, where xdotool adds the frame's offset twice."""
    out = subprocess.run(["xwininfo", "-id", window], capture_output=True, text=True,
                         check=True).stdout
    values = {}
    for line in out.splitlines():
        name, _, value = line.strip().partition(":")
        values[name] = value.strip()
    return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]),
            int(values["Width"]), int(values["Height"]))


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


def xdotool(*args):
    subprocess.run(["xdotool", *[str(a) for a in args]], check=True)


def focus(window):
    """Gives the program's window the keyboard, as a click on its title would."""
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    time.sleep(0.3)


def drag(start, end, steps=12):
    """Presses the left button at start, moves to end in steps as a hand would, releases."""
    xdotool("mousemove", "--sync", *start)
    xdotool("mousedown", 1)
    time.sleep(0.2)
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        xdotool("mousemove", "--sync", x, y)
        time.sleep(0.03)
    time.sleep(0.2)
    xdotool("mouseup", 1)
    time.sleep(0.5)


def hold_key(key, seconds):
    """Holds a key down for a while (the X server repeats it), then lets it go."""
    xdotool("keydown", key)
    time.sleep(seconds)
    xdotool("keyup", key)
    time.sleep(0.5)


def pointer():
    out = subprocess.run(["xdotool", "getmouselocation", "--shell"],
                         capture_output=True, text=True, check=True).stdout
    values = dict(line.split("=") for line in out.split())
    return int(values["X"]), int(values["Y"])


def resize(window, width, height):
    """Gives the window a new size (the frame's inside) and returns its new geometry."""
    xdotool("windowsize", "--sync", window, width, height)
    time.sleep(1.0)
    return geometry(window)


def title_drawing_on_screen(title_bitmap, work, shot_name, x, y):
    """The title drawing as a picture, a screenshot named shot_name, and where
    the drawing's top-left pixel shows in the window whose inside starts at (x, y)."""
    drawing = screen.Picture(title_bitmap)
    shot = screen.screenshot(shot_path(work, shot_name))
    return drawing, shot, screen.title_drawing_origin(shot, drawing, x, y)

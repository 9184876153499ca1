#!/usr/bin/env python3
"""The installed start-up script on a fresh account and on used ones: where
the drawings folder is, which samples are copied into it, what is never
overwritten, and what the program is handed. The program is a stand-in that
writes down its folder and arguments."""

import os
import shutil
import subprocess
import sys
import tempfile

import installed

SAMPLES = {"Cat.PTN": b"PTN cat", "a b.PTN": b"PTN spaced", "-dash.PTN": b"PTN dash",
           "lower.ptn": b"PTN lower"}

STAND_IN = """#!/bin/sh
{ pwd; for a in "$@"; do printf '%s\\n' "$a"; done; } > "$STAND_IN_OUT"
"""


def start(script, home, samples, arguments, env=None, where=None):
    """Runs the start-up script as a fresh login would; returns (folder, arguments)
    the program saw and the script's error output."""
    stand_in = os.path.join(home, "..", "program")
    with open(stand_in, "w") as f:
        f.write(STAND_IN)
    os.chmod(stand_in, 0o755)
    out = os.path.join(home, "..", "seen")
    clean = {k: v for k, v in os.environ.items() if not k.startswith("XDG_")}
    clean.update(HOME=home, STAND_IN_OUT=out, **(env or {}))
    done = subprocess.run([script, stand_in, samples, *arguments], env=clean,
                          cwd=where or home, capture_output=True, text=True)
    assert done.returncode == 0, done.stderr
    with open(out) as f:
        seen = f.read().split("\n")[:-1]
    return seen[0], seen[1:], done.stderr


def contents(folder):
    result = {}
    for name in os.listdir(folder):
        with open(os.path.join(folder, name), "rb") as f:
            result[name] = f.read()
    return result


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb" if isinstance(data, bytes) else "w") as f:
        f.write(data)


def user_dirs(value):
    return {".config/user-dirs.dirs": f'# written by xdg-user-dirs-update\nXDG_PICTURES_DIR={value}\n'}


# name, files made before the start (relative to home), extra environment,
# expected drawings folder (relative to home)
FOLDERS = [
    ("fresh account", {}, {}, "Pictures/Pintora"),
    ("pictures folder from the environment", {}, {"XDG_PICTURES_DIR": "{home}/Bilder/"},
     "Bilder/Pintora"),
    ("pictures folder from user-dirs.dirs", user_dirs('"$HOME/Imágenes"'), {}, "Imágenes/Pintora"),
    ("an absolute one with escapes", user_dirs('"{home}/My \\"Pics\\" \\$1"'), {},
     'My "Pics" $1/Pintora'),
    ("user-dirs.dirs under XDG_CONFIG_HOME",
     {"cfg/user-dirs.dirs": 'XDG_PICTURES_DIR="$HOME/Fotos"\n'}, {"XDG_CONFIG_HOME": "{home}/cfg"},
     "Fotos/Pintora"),
    ("the home folder itself means none", user_dirs('"$HOME/"'), {}, "Pictures/Pintora"),
    ("a command in the file is text, not run", user_dirs('"$(touch {home}/ran)"'), {},
     "Pictures/Pintora"),
    ("a relative folder is none", {}, {"XDG_PICTURES_DIR": "relative"}, "Pictures/Pintora"),
]


def check_folders(script, root, samples):
    for name, files, env, expected in FOLDERS:
        home = tempfile.mkdtemp(dir=root)
        for path, text in files.items():
            write(os.path.join(home, path), text.replace("{home}", home))
        env = {k: v.replace("{home}", home) for k, v in env.items()}
        folder, _, _ = start(script, home, samples, [], env)
        assert folder == os.path.join(home, expected), f"{name}: started in {folder}"
        assert contents(folder) == SAMPLES, f"{name}: samples not copied: {os.listdir(folder)}"
        assert not os.path.exists(os.path.join(home, "ran")), f"{name}: the file was run"


def check_arguments(script, root, samples):
    home = tempfile.mkdtemp(dir=root)
    where = os.path.join(home, "Downloads")
    os.makedirs(where)
    arguments = ["cat.ptn", "/abs/dog.PTN", "-platform", "sub dir/it's $(x) *.ptn", ""]
    _, seen, _ = start(script, home, samples, arguments, where=where)
    assert seen == [os.path.join(where, "cat.ptn"), "/abs/dog.PTN", "-platform",
                    os.path.join(where, "sub dir/it's $(x) *.ptn"), ""], seen


def check_nothing_overwritten(script, root, samples):
    home = tempfile.mkdtemp(dir=root)
    folder = os.path.join(home, "Pictures", "Pintora")
    write(os.path.join(folder, "Cat.PTN"), b"the child's own cat")
    write(os.path.join(folder, "mine.PTN"), b"a grown-up's drawing")
    start(script, home, samples, [])
    expected = dict(SAMPLES, **{"Cat.PTN": b"the child's own cat", "mine.PTN": b"a grown-up's drawing"})
    assert contents(folder) == expected, contents(folder)

    # Samples come once: one deleted stays deleted; a deleted folder starts afresh.
    os.remove(os.path.join(folder, "a b.PTN"))
    start(script, home, samples, [])
    assert "a b.PTN" not in os.listdir(folder)
    shutil.rmtree(folder)
    start(script, home, samples, [])
    assert contents(folder) == SAMPLES


def check_folder_cannot_be_made(script, root, samples):
    home = tempfile.mkdtemp(dir=root)
    write(os.path.join(home, "Pictures"), b"a file where the folder would go")
    folder, seen, errors = start(script, home, samples, ["cat.ptn"])
    assert folder == home and seen == [os.path.join(home, "cat.ptn")], (folder, seen)
    assert "Pintora" in errors, errors


def main():
    prefix = installed.install(sys.argv[1])
    script = os.path.join(prefix, "lib", "pintora", "start-in-drawings")
    root = tempfile.mkdtemp(prefix="pintora-first-day-")
    try:
        samples = os.path.join(root, "samples")
        for name, data in SAMPLES.items():
            write(os.path.join(samples, name), data)
        check_folders(script, root, samples)
        check_arguments(script, root, samples)
        check_nothing_overwritten(script, root, samples)
        check_folder_cannot_be_made(script, root, samples)
    finally:
        shutil.rmtree(root, ignore_errors=True)
        shutil.rmtree(prefix, ignore_errors=True)
    print("first day: ok")


if __name__ == "__main__":
    main()

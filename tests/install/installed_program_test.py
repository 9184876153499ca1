#!/usr/bin/env python3
"""The installed `pintora` command on a fresh account, watched with strace:
it starts the program in ~/Pictures/Pintora with the samples there, hands on
a drawing named relative to where it was typed as a full path (the program
opens it), and the program plays its welcome and farewell and shows its help from the files
installed beside it."""

import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import installed

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import program  # noqa: E402


def wait_for(condition, what, seconds=20):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"timed out waiting for {what}")


def opened(log, path):
    """Whether the traced program opened path successfully."""
    return re.search(r'openat\(AT_FDCWD, "' + re.escape(path) + r'", [^)]*\) = \d', log)


def main():
    prefix = installed.install(sys.argv[1])
    work = tempfile.mkdtemp(prefix="pintora-installed-")
    home = os.path.join(work, "home")
    beside = os.path.join(prefix, "lib", "pintora")
    trace = os.path.join(work, "strace.log")
    running = None
    try:
        downloads = os.path.join(home, "Downloads")
        os.makedirs(downloads)
        samples = sorted(glob.glob(os.path.join(prefix, "share/pintora/drawings/*.PTN")))
        assert samples, "no sample drawings installed"
        sample = samples[0]
        shutil.copy(sample, os.path.join(downloads, "from-a-friend.PTN"))
        env = {k: v for k, v in os.environ.items() if not k.startswith(("XDG_", "QT_QPA"))}
        env["HOME"] = home
        running = subprocess.Popen(
            ["strace", "-f", "-s", "4096", "-e", "trace=execve,chdir,openat", "-o", trace,
             os.path.join(prefix, "bin", "pintora"), "from-a-friend.PTN"],
            cwd=downloads, env=env)

        def log():
            if not os.path.exists(trace):
                return ""
            with open(trace, errors="replace") as f:
                return f.read()

        def program_pid():
            found = re.search(r'^(\d+) +execve\("' + re.escape(os.path.join(beside, "pintora"))
                              + r'", \[(.*?)\]', log(), re.M)
            return found and (int(found.group(1)), found.group(2))

        pid, arguments = wait_for(program_pid, "the program to start")
        drawings = os.path.join(home, "Pictures", "Pintora")
        assert arguments.endswith('"' + os.path.join(downloads, "from-a-friend.PTN") + '"'), arguments
        assert re.search(r'chdir\("' + re.escape(drawings) + r'"\) = 0', log()), "not in the folder"
        assert sorted(os.listdir(drawings)) == sorted(
            os.path.basename(p) for p in glob.glob(os.path.join(prefix, "share/pintora/drawings/*"))
        ), os.listdir(drawings)

        # The drawing named on the command line is open, by its full path.
        friend = os.path.join(downloads, "from-a-friend.PTN")
        window = program.wait_for_window(f"Pintora - {friend}   100%")
        wait_for(lambda: opened(log(), os.path.join(beside, "WELCOME.WAV")), "the welcome")
        program.key(window, "F1")
        program.wait_for_window("Pintora Help", seconds=10)
        assert opened(log(), os.path.join(beside, "PINTORA.HLP")), "help not read from beside"

        os.kill(pid, signal.SIGTERM)
        code = running.wait(timeout=20)
        running = None
        assert code == 0, f"exit code {code}"
        assert opened(log(), os.path.join(beside, "BYE.WAV")), "no farewell from beside"
    finally:
        if running:
            running.kill()
        shutil.rmtree(work, ignore_errors=True)
        shutil.rmtree(prefix, ignore_errors=True)
    print("installed program: ok")


if __name__ == "__main__":
    main()

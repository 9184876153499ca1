"""Installs the build folder into a fresh temporary prefix, as a packager would."""

import subprocess
import tempfile


def install(build):
    prefix = tempfile.mkdtemp(prefix="pintora-prefix-")
    subprocess.run(["cmake", "--install", build, "--prefix", prefix], check=True,
                   stdout=subprocess.DEVNULL)
    return prefix

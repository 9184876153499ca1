#!/usr/bin/env bash
# Runs one end-to-end test script under a fresh Xvfb screen.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1280x1024x24" python3 "$@"

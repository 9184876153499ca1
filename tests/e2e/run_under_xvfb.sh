#!/usr/bin/env bash
# Runs one end-to-end test script under a fresh Xvfb screen. A window manager
# (openbox) runs there too, so that maximising, focus and dialogs behave as on
# a desktop; PINTORA_E2E_WM=none runs the script on the bare X server instead.
# PINTORA_E2E_SCREEN sets the screen size (WIDTHxHEIGHTxDEPTH).
set -euo pipefail
exec xvfb-run -a -s "-screen 0 ${PINTORA_E2E_SCREEN:-1280x1024x24}" "$(dirname "$0")/with_window_manager.sh" python3 "$@"

#!/usr/bin/env bash
# Starts openbox on $DISPLAY, waits until it manages the screen, runs the
# command given and stops the window manager again.
set -euo pipefail
if [ "${PINTORA_E2E_WM:-openbox}" = none ]; then
    exec "$@"
fi
config=$(mktemp -d)
openbox --sm-disable >"$config/openbox.log" 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -rf "$config"' EXIT
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id" \
    || { echo "openbox did not start"; cat "$config/openbox.log"; exit 1; }
"$@"

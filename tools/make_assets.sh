#!/usr/bin/env bash
# Regenerates every picture and sound the program loads. Each generator is
# deterministic, so rerunning leaves the committed files byte-identical.
set -euo pipefail
export PYTHONDONTWRITEBYTECODE=1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
PINTORA_ROOT="$(dirname "$here")"
source "$here/setup.sh"
pintora_install "${PINTORA_ASSET_PACKAGES[@]}"
python3 "$here/make_title_drawing.py"
python3 "$here/make_reward.py"
python3 "$here/make_tool_faces.py"
python3 "$here/make_cursors.py"
python3 "$here/make_icons.py"
python3 "$here/make_desktop_icons.py"
bash "$here/make_sounds.sh"

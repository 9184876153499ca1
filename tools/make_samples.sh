#!/usr/bin/env bash
# Regenerates the sample drawings in assets/drawings and their contact sheet
# docs/samples.png. tools/make_samples.py draws the line art and lists the
# areas; the sample_maker tool, built from tests/samples with the program's
# own code, numbers the areas, validates and writes each drawing. The outputs
# are committed, so a build needs neither Python nor this script.
#   tools/make_samples.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
export PYTHONDONTWRITEBYTECODE=1
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"

cmake --build "$build" --target sample_maker >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
python3 "$here/make_samples.py" "$work"
# The drawings are replaced only when every one has come out sound.
mkdir -p "$work/drawings"
QT_QPA_PLATFORM=offscreen "$build/tests/samples/sample_maker" make "$work" "$work/drawings"
rm -f "$root"/assets/drawings/*.PTN
mkdir -p "$root/assets/drawings"
cp "$work"/drawings/*.PTN "$root/assets/drawings/"
bash "$here/make_contact_sheet.sh" "$build"

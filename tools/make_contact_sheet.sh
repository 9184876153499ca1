#!/usr/bin/env bash
# Draws docs/samples.png: every drawing in assets/drawings as a child gets it
# (its numbers) with the same drawing coloured in beside it, and its name
# underneath.
# The pictures come from the program's own reader and colouring (the
# sample_maker tool); ImageMagick lays them out.
#   tools/make_contact_sheet.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
build="${1:-$root/build}"

cmake --build "$build" --target sample_maker >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$build/tests/samples/sample_maker" show "$root/assets/drawings" "$work"

tiles=()
for numbers in "$work"/*-numbers.bmp; do
    name="$(basename "$numbers" -numbers.bmp)"
    # The numbers stay big enough to read; the coloured one is a small key beside it.
    convert "$numbers" -resize 70% \( "$work/$name-coloured.bmp" -resize 35% -bordercolor white \
        -border 10 \) -gravity north +append "$work/$name.png"
    tiles+=(-label "$name" "$work/$name.png")
done
mkdir -p "$root/docs"
montage "${tiles[@]}" -tile 2x -geometry +14+10 -font DejaVu-Sans-Bold -pointsize 24 \
    -background white "$work/sheet.png"
# A palette of 128 colours keeps every line and number and a quarter of the bytes.
convert "$work/sheet.png" -strip -colors 128 "PNG8:$root/docs/samples.png"

#!/usr/bin/env bash
# Builds the drawing-file fuzzer with clang (libFuzzer, ASan, UBSan) and runs
# it over the committed seeds plus the given number of seconds of new inputs
# (default 30). New inputs go to a scratch corpus, never into the seeds.
#   tests/files/fuzz/run.sh 3600     # an hour
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../../.." && pwd)
seconds=${1:-30}
out="$ROOT/build-fuzz"
mkdir -p "$out/corpus" "$out/crashes"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I "$ROOT/src" \
    "$ROOT/tests/files/fuzz/drawing_fuzzer.cpp" \
    "$ROOT/src/files/bmp_decode.cpp" \
    "$ROOT/src/files/drawing_parse.cpp" "$ROOT/src/files/drawing_layout.cpp" \
    "$ROOT"/src/graphics/*.cpp \
    -o "$out/drawing_fuzzer"
"$out/drawing_fuzzer" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
    -artifact_prefix="$out/crashes/" -print_final_stats=1 \
    "$out/corpus" "$ROOT/tests/files/fuzz/seeds"

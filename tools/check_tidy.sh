#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the program folders, every folder of src/
# but the platform and graphics layers, with the compile commands of a build.
# Usage: tools/check_tidy.sh <build folder>
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
cd "$root"
status=0
output=$(find src -mindepth 2 -name '*.cpp' -not -path 'src/platform/*' -not -path 'src/graphics/*' \
    | sort | xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet --warnings-as-errors='*' 2>&1) \
    || status=$?
# Counts of the warnings suppressed in system headers say nothing.
grep -v 'warnings generated\.$' <<<"$output" || true
exit "$status"

#!/bin/sh
# The `pintora` command: the program lives in lib/pintora beside its sounds and
# help, the sample drawings in share/pintora/drawings, both under the prefix
# this command is installed in (found through symbolic links too).
set -eu
prefix=$(dirname "$(dirname "$(readlink -f "$0")")")
exec "$prefix/lib/pintora/start-in-drawings" "$prefix/lib/pintora/pintora" \
    "$prefix/share/pintora/drawings" "$@"

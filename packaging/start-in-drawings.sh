#!/usr/bin/env bash
# start-in-drawings PROGRAM SAMPLES [ARGUMENT...]
#
# Starts Pintora in the user's drawings folder, $XDG_PICTURES_DIR/Pintora, so
# that Select Drawing lists the drawings there and Save keeps new work there.
# On the first start the folder is made and the sample drawings of SAMPLES are
# copied into it; a file already there is never replaced. The installed
# `pintora` command and ./run both start the program through this script.
set -euo pipefail

program=$1
samples=$2
shift 2

# Names given on the command line (the desktop passes the file that was
# double-clicked) are relative to where the user is, not to the drawings
# folder: they are made absolute before the program moves there. Options stay
# as they are.
arguments=()
for argument in "$@"; do
    case $argument in
        /* | -* | "") arguments+=("$argument") ;;
        *) arguments+=("$PWD/$argument") ;;
    esac
done

# One value of ~/.config/user-dirs.dirs, read as the file's format allows
# ("$HOME/folder" or "/folder", with backslash escapes) without running it as a
# shell script: the file is data. Prints nothing when the name is not set.
user_dir() {
    local file=${XDG_CONFIG_HOME:-$HOME/.config}/user-dirs.dirs
    local name=$1 line value="" found=""
    [ -r "$file" ] || return 0
    while IFS= read -r line || [ -n "$line" ]; do
        case $line in
            "$name="*) found=${line#"$name="} ;;
        esac
    done <"$file"
    [ -n "$found" ] || return 0
    found=${found#\"}
    found=${found%\"}
    while [ -n "$found" ]; do
        case $found in
            \\?*) value+=${found:1:1} && found=${found:2} ;;
            *) value+=${found:0:1} && found=${found:1} ;;
        esac
    done
    # shellcheck disable=SC2016 # the file holds the text $HOME, not its value
    case $value in
        '$HOME') value=$HOME ;;
        '$HOME/'*) value=$HOME/${value#'$HOME/'} ;;
        /*) ;;
        *) value="" ;;
    esac
    printf '%s' "$value"
}

pictures=${XDG_PICTURES_DIR:-}
[ -n "$pictures" ] || pictures=$(user_dir XDG_PICTURES_DIR)
# A pictures folder equal to the home folder means "none set"; a relative one
# is no folder at all.
case $pictures in
    /*) [ "${pictures%/}" != "${HOME%/}" ] || pictures=$HOME/Pictures ;;
    *) pictures=$HOME/Pictures ;;
esac
drawings=${pictures%/}/Pintora

# The samples come once: a drawing the grown-up deletes stays deleted. The
# mark lives outside the drawings folder; a drawings folder that is gone
# altogether is a fresh start again.
mark=${XDG_STATE_HOME:-$HOME/.local/state}/pintora/samples-copied
fresh=false
if [ ! -d "$drawings" ]; then
    fresh=true
    mkdir -p -- "$drawings" || echo "pintora: cannot make $drawings" >&2
fi
[ -e "$mark" ] || fresh=true

if [ "$fresh" = true ] && [ -d "$drawings" ] && [ -d "$samples" ]; then
    shopt -s nullglob nocaseglob
    copied=true
    for sample in "$samples"/*.ptn; do
        target=$drawings/${sample##*/}
        if [ ! -e "$target" ] && [ ! -L "$target" ]; then
            cp --no-clobber -- "$sample" "$target" || copied=false
        fi
    done
    shopt -u nullglob nocaseglob
    if [ "$copied" = true ] && mkdir -p -- "${mark%/*}"; then
        : >"$mark" || true
    fi
fi

# Without its folder the program still starts, where it was started.
cd -- "$drawings" 2>/dev/null || true
exec "$program" "${arguments[@]}"

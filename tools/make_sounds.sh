#!/usr/bin/env bash
# Speaks the program's sound cues with espeak-ng and shapes them with sox:
# 22050 Hz mono 16-bit PCM, normalised, with short fades so nothing clicks.
# No dither (-D) and repeatable mode (-R) keep the output byte-identical run to run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
PINTORA_ROOT="$root"
source "$root/tools/setup.sh"
pintora_install "${PINTORA_ASSET_PACKAGES[@]}"
out="$root/assets/sounds"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A bright, friendly female voice, a little slower and higher than usual,
# so a young child can follow it.
VOICE="en-us+f3"
SPEED=150
PITCH=68

SOX=(sox -D -R)

say() {  # say <file> <words>
    espeak-ng -v "$VOICE" -s "$SPEED" -p "$PITCH" -g 2 -w "$work/raw.wav" "$2"
    # Trim the silence espeak leaves at both ends, then shape (the fade needs
    # a known length, so it runs in a second pass).
    "${SOX[@]}" "$work/raw.wav" -r 22050 -c 1 -b 16 "$work/trimmed.wav" \
        silence 1 0.02 0.5% reverse silence 1 0.02 0.5% reverse
    "${SOX[@]}" "$work/trimmed.wav" "$1" highpass 80 norm -1 fade t 0.02 0 0.08 pad 0.05 0.1
}

say "$out/OB.WAV" "Oops, try inside the shape!"
say "$out/NZ.WAV" "That space has no number."
say "$out/AGAIN.WAV" "Not that colour, try again!"
say "$out/WELCOME.WAV" "Hello, let's colour!"
say "$out/BYE.WAV" "Bye bye, see you soon!"

# WIN.WAV: a rising arpeggio that ends on a held chord, with the cheer on top.
note() {  # note <file> <seconds> <frequencies...>
    local file="$1" length="$2"
    shift 2
    local parts=()
    for f in "$@"; do parts+=(pluck "$f"); done
    "${SOX[@]}" -n -r 22050 -c 1 -b 16 "$file" synth "$length" "${parts[@]}" \
        fade t 0.005 "$length" 0.08 vol 0.5
}
note "$work/n1.wav" 0.14 523.25
note "$work/n2.wav" 0.14 659.26
note "$work/n3.wav" 0.14 783.99
note "$work/n4.wav" 0.9 1046.50 783.99 659.26
"${SOX[@]}" "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "$work/n4.wav" "$work/fanfare.wav"
say "$work/cheer.wav" "Hooray, you did it!"
"${SOX[@]}" "$work/cheer.wav" "$work/cheer_late.wav" pad 0.55 0
"${SOX[@]}" -m -v 0.8 "$work/fanfare.wav" -v 1.0 "$work/cheer_late.wav" "$work/win.wav" \
    norm -1 fade t 0 0 0.15
"${SOX[@]}" "$work/win.wav" -r 22050 -c 1 -b 16 "$out/WIN.WAV"

for f in OB NZ AGAIN WIN WELCOME BYE; do
    printf '%-8s %5.2f s\n' "$f" "$(soxi -D "$out/$f.WAV")"
done

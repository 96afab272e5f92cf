#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the five sound cues in data/sounds/ with sox (Debian package "sox"):
# short 16-bit mono PCM WAV files at 22,050 Hz. The cues are committed;
# building the game never runs this.
set -euo pipefail
out=$(cd "$(dirname "$0")/../data" && pwd)/sounds
mkdir -p "$out"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# note NAME SECONDS SYNTH-ARGS... : one soft note with a quick attack and decay
note() {
    local name=$1 seconds=$2; shift 2
    sox -n -r 22050 -b 16 -c 1 "$tmp/$name.wav" synth "$seconds" "$@" \
        fade q 0.004 "$seconds" "$(awk "BEGIN { print $seconds * 0.8 }")" vol 0.45
}

# DoubleClick: two quick wooden taps, the tile going home.
note tap 0.05 pluck 1568
sox -n -r 22050 -b 16 -c 1 "$tmp/gap.wav" trim 0 0.05
sox "$tmp/tap.wav" "$tmp/gap.wav" "$tmp/tap.wav" "$out/DoubleClick.wav"

# PickBackUp: a short upward slide, the tile lifted from the board.
note lift 0.16 sine 440-880
cp "$tmp/lift.wav" "$out/PickBackUp.wav"

# WordPlaced: a bright two-note chime (E6 then B6).
note p1 0.09 pluck 1319
note p2 0.22 pluck 1976
sox "$tmp/p1.wav" "$tmp/p2.wav" "$out/WordPlaced.wav"

# Winner: a rising major arpeggio ending on a held chord.
note w1 0.14 pluck 523
note w2 0.14 pluck 659
note w3 0.14 pluck 784
sox -n -r 22050 -b 16 -c 1 "$tmp/w4.wav" synth 1.1 pluck 1047 pluck 784 pluck 659 \
    remix - fade q 0.004 1.1 0.9 vol 0.45
sox "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/w3.wav" "$tmp/w4.wav" "$out/Winner.wav"

# NoFit: a low, soft downward buzz, the word does not fit there.
sox -n -r 22050 -b 16 -c 1 "$out/NoFit.wav" synth 0.22 square 220-150 vol 0.25 \
    lowpass 900 fade q 0.004 0.22 0.12

for f in "$out"/*.wav; do
    printf '%s: %ss\n' "$(basename "$f")" "$(soxi -D "$f")"
done

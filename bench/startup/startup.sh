#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the game beside a minimal Qt Widgets
# program with a main window and a menu bar, in one run on one virtual
# display, and the two ratios game/minimal.
#
#   bench/startup/startup.sh [BUILD-FOLDER] [RUNS]
#
# BUILD-FOLDER defaults to build/release, RUNS to 15, and SETTLE_MS (the wait
# before the memory is read) to 1000. The programs are started
# by turns, each by startup_watch, which times from the start of the program
# until its window is mapped (the game's main window "Quorvane", after the
# splash; the minimal program's only window), then lets it settle for a second
# and takes its peak resident memory. Medians are printed, with the median time
# of the game's splash window beside them. No window manager runs, so that
# nothing but the programs themselves is timed.
#
# The ratios are given twice. First as the ratio of the two medians. Then
# paired: each run starts the two programs one right after the other, which
# one first taking turns from run to run, so that both meet the same load on
# the machine and neither always follows the other; each run gives its own
# ratios game/minimal, and the median of those is printed. A machine whose
# load changes within a measurement (another program starting, say) moves
# both programs of a run alike, so the paired ratio varies less from one
# measurement to the next than the ratio of medians; both estimate the same
# ratio, and neither program is favoured.
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
runs=${2:-15}
settle_ms=${SETTLE_MS:-1000}
bin=$build/bin

for program in quorvane startup_minimal startup_watch; do
    [ -x "$bin/$program" ] || { echo "missing $bin/$program: build the release preset first" >&2; exit 2; }
done

if [ -z "${QUORVANE_STARTUP_IN_XVFB:-}" ]; then
    export QUORVANE_STARTUP_IN_XVFB=1
    # -noreset: a server that resets whenever its last client goes refuses
    # the next one for a moment, which a busy machine makes long enough to
    # fail a run.
    exec xvfb-run -a -s "-noreset -screen 0 1280x900x24" "$0" "$build" "$runs"
fi
export QT_QPA_PLATFORM=xcb

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

measure() { # TITLE PROGRAM -> "TITLE-MS FIRST-MS PEAK-KB"
    "$bin/startup_watch" "$1" "$settle_ms" "$2" 2>>"$scratch/log" || { cat "$scratch/log" >&2; exit 1; }
}

# One run of each, not counted: fills the font and file caches.
measure Quorvane "$bin/quorvane" >/dev/null
measure "Minimal Qt window" "$bin/startup_minimal" >/dev/null

for ((run = 1; run <= runs; ++run)); do
    if ((run % 2)); then
        game=$(measure Quorvane "$bin/quorvane")
        minimal=$(measure "Minimal Qt window" "$bin/startup_minimal")
    else
        minimal=$(measure "Minimal Qt window" "$bin/startup_minimal")
        game=$(measure Quorvane "$bin/quorvane")
    fi
    echo "$game" >>"$scratch/game"
    echo "$minimal" >>"$scratch/minimal"
    # One run's ratios: first window, main window less the 50 ms wait, memory.
    read -r gms gsplash gkb <<<"$game"
    read -r mms _ mkb <<<"$minimal"
    awk -v gms="$gms" -v gsplash="$gsplash" -v gkb="$gkb" -v mms="$mms" -v mkb="$mkb" \
        'BEGIN { printf "%.4f %.4f %.4f\n", gsplash / mms, (gms - 50) / mms, gkb / mkb }' >>"$scratch/ratios"
done

median() { # FILE COLUMN
    sort -g -k"$2","$2" "$1" | awk -v c="$2" '{ v[NR] = $c } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

game_ms=$(median "$scratch/game" 1)
game_splash_ms=$(median "$scratch/game" 2)
game_kb=$(median "$scratch/game" 3)
minimal_ms=$(median "$scratch/minimal" 1)
minimal_kb=$(median "$scratch/minimal" 3)
paired_first=$(median "$scratch/ratios" 1)
paired_main=$(median "$scratch/ratios" 2)
paired_kb=$(median "$scratch/ratios" 3)

awk -v runs="$runs" -v gms="$game_ms" -v gsplash="$game_splash_ms" -v gkb="$game_kb" \
    -v mms="$minimal_ms" -v mkb="$minimal_kb" \
    -v pfirst="$paired_first" -v pmain="$paired_main" -v pkb="$paired_kb" 'BEGIN {
    printf "median of %d runs          window shown    peak memory\n", runs
    printf "game (main window)          %8.1f ms    %8.0f kB\n", gms, gkb
    printf "game (its splash window)    %8.1f ms\n", gsplash
    printf "minimal Qt Widgets window   %8.1f ms    %8.0f kB\n", mms, mkb
    printf "ratio game/minimal          %8.3f       %8.3f\n", gms / mms, gkb / mkb
    printf "main window after the splash: %.1f ms (the splash timer is 50 ms)\n", gms - gsplash
    printf "ratio first window (splash)/minimal %.3f; main window less the 50 ms wait/minimal %.3f\n",
        gsplash / mms, (gms - 50) / mms
    printf "paired, the median of the ratios within each run: first window %.3f; main window less the 50 ms wait %.3f; peak memory %.3f\n",
        pfirst, pmain, pkb
}'

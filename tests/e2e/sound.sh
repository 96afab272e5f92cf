#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's cue player heard through a real PulseAudio server.
#
#   tests/e2e/sound.sh SOUND-CHECK [ARTIFACTS [ARGUMENTS...]]
#
# Runs SOUND-CHECK (the sound test, or the start-latency benchmark) with
# ARGUMENTS against the server of tools/sound-server.sh: the one running, if
# its output is the default (CI starts one), or else a private one started
# for the run. Exits 77 (skipped) only when no server can be started and this
# is not CI, where the test must run. The recordings and the table of cues go
# to ARTIFACTS, when given (and not empty).
set -euo pipefail

check=$1
artifacts=${2:-}
shift $(($# > 1 ? 2 : 1))
root=$(cd "$(dirname "$0")/../.." && pwd)

cannot_run() {
    echo "$1" >&2
    if [ -n "${CI:-}" ]; then
        echo "CI: the sound test must run" >&2
        exit 1
    fi
    exit 77
}

command -v parec >/dev/null || cannot_run "parec is not installed (Debian: pulseaudio-utils)"

if ! "$root/tools/sound-server.sh" usable; then
    server=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-sound.XXXXXX")
    trap '"$root/tools/sound-server.sh" stop "$server"; rm -rf "$server"' EXIT
    exports=$("$root/tools/sound-server.sh" start "$server") || cannot_run "no PulseAudio server could be started"
    eval "$exports"
fi

QUORVANE_SOUND_SINK=$(pactl get-default-sink)
export QUORVANE_SOUND_SINK
if [ -n "$artifacts" ]; then
    rm -rf "$artifacts"
    mkdir -p "$artifacts"
    export QUORVANE_SOUND_ARTIFACTS=$artifacts
fi
echo "Recording the monitor of $QUORVANE_SOUND_SINK on ${PULSE_SERVER:-the default server}"
"$check" "$@"

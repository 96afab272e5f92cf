#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start latency of the sound cues at a real PulseAudio server: runs
# cue_latency_bench against the server that is running when its default
# output is a null sink, or else against a private one started for the run
# (as the sound test does).
#
#   bench/sound/latency.sh [BUILD-FOLDER] [BENCHMARK-OPTIONS...]
#
# BUILD-FOLDER defaults to build/release.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
shift $(($# > 0 ? 1 : 0))
bench=$build/bin/cue_latency_bench
[ -x "$bench" ] || { echo "missing $bench: build the release preset first" >&2; exit 2; }
exec "$root/tests/e2e/sound.sh" "$bench" "" "$@"

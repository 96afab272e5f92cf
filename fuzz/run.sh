#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the dictionary decoder for a bounded time: builds the fuzz preset
# (clang 14), then runs libFuzzer from the saved corpus and the real
# dictionary files. Fails when the fuzzer finds a crash, undefined behaviour,
# a leak, a hang or a broken invariant; the input is left in
# build/fuzz/fuzz-run/artifacts/.
#
#   fuzz/run.sh [SECONDS]     (60 when not given)
#
# New inputs the run found are left in build/fuzz/fuzz-run/corpus/; to keep
# the ones that add coverage, merge them into the saved corpus:
#   build/fuzz/bin/dictionary_decoder_fuzzer -merge=1 -max_len=8192 \
#       fuzz/corpus/dictionary build/fuzz/fuzz-run/corpus
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
build=build/fuzz
fuzzer=$build/bin/dictionary_decoder_fuzzer
work=$build/fuzz-run

cmake --preset fuzz
cmake --build --preset fuzz

# The saved corpus is copied, so the run never writes into the source tree.
rm -rf "$work"
mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
cp fuzz/corpus/dictionary/* "$work/corpus/"
cp "$build"/bin/{1,2,3}.qrv "$work/seeds/"

# Inputs up to 8 KiB cover four chunks and every table's overflow; the whole
# real files are replayed by the fuzz_corpus_tests.
echo "Fuzzing the dictionary decoder for $seconds seconds"
status=0
"$fuzzer" -max_total_time="$seconds" -max_len=8192 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$work/seeds" >"$work/log" 2>&1 || status=$?

grep -E '^(INFO: +[0-9]+ files found|#[0-9]+[[:space:]]+(INITED|DONE))|^Done |^stat::' "$work/log" || true
if [ "$status" -ne 0 ]; then
    tail -n 80 "$work/log"
    echo "The dictionary decoder fuzzer failed (status $status); inputs:" >&2
    ls -l "$work/artifacts" >&2
    exit "$status"
fi
echo "The dictionary decoder fuzzer found nothing"

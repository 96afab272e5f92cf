#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes each target for a bounded time: builds the fuzz preset (clang 14,
# AddressSanitizer and UndefinedBehaviorSanitizer), then runs libFuzzer on
# each target from its saved corpus, one after the other:
#
#   dictionary  the dictionary decoder, seeded with the real dictionary files
#   play        the play model: gestures and keys on generated puzzles
#
# Fails when a fuzzer finds a crash, undefined behaviour, a leak, a hang or a
# broken invariant; the input is left in build/fuzz/fuzz-run/TARGET/artifacts/.
#
#   fuzz/run.sh [SECONDS [TARGET...]]     (60 seconds a target when not given)
#
# New inputs a run found are left in build/fuzz/fuzz-run/TARGET/corpus/; to
# keep the ones that add coverage, merge them into the saved corpus, e.g.:
#   build/fuzz/bin/play_model_fuzzer -merge=1 -max_len=256 \
#       fuzz/corpus/play build/fuzz/fuzz-run/play/corpus
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(dictionary play)
build=build/fuzz

cmake --preset fuzz
cmake --build --preset fuzz

# AddressSanitizer keeps freed memory out of use for a while to catch late
# uses; its default quarantine of 256 MB, at thousands of inputs a second,
# keeps the allocator on fresh pages (a tenth of a run went to page faults).
# No input frees more than a few hundred kB, so 16 MB still catches any use
# after a free within an input. Allocation and free stacks are recorded 10
# frames deep instead of 30: the fault's own stack is always whole. Options
# already set in ASAN_OPTIONS come after these, so they win.
export ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=10${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# TARGET -> the fuzzer, its longest input and what it is seeded with besides
# its saved corpus.
fuzz_target() {
    local target=$1 fuzzer max_len
    local work=$build/fuzz-run/$target
    case $target in
    dictionary)
        # 4 KiB covers two chunks and every table's overflow (5,826 empty
        # words take 2,913 bytes); the whole real files are replayed by the
        # fuzz_corpus_tests.
        fuzzer=$build/bin/dictionary_decoder_fuzzer max_len=4096 ;;
    play)
        # About a hundred operations.
        fuzzer=$build/bin/play_model_fuzzer max_len=256 ;;
    *)
        echo "unknown fuzz target $target" >&2
        return 2 ;;
    esac

    # The saved corpus is copied, so the run never writes into the source tree.
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/seeds" "$work/artifacts"
    cp "fuzz/corpus/$target/"* "$work/corpus/"
    [ "$target" != dictionary ] || cp "$build"/bin/{1,2,3}.qrv "$work/seeds/"

    echo "== Fuzzing $target for $seconds seconds"
    local status=0
    "$fuzzer" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 -print_final_stats=1 \
        -artifact_prefix="$work/artifacts/" "$work/corpus" "$work/seeds" >"$work/log" 2>&1 || status=$?

    grep -E '^(INFO: +[0-9]+ files found|#[0-9]+[[:space:]]+(INITED|DONE))|^Done |^stat::' "$work/log" || true
    if [ "$status" -ne 0 ]; then
        tail -n 80 "$work/log"
        echo "The $target fuzzer failed (status $status); inputs:" >&2
        ls -l "$work/artifacts" >&2
        return "$status"
    fi
    echo "The $target fuzzer found nothing"
}

for target in "${targets[@]}"; do
    fuzz_target "$target"
done

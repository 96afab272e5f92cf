#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A full disk: mounts a 32 KB tmpfs in a mount namespace of its own (through
# a user namespace where the test is not root) and writes text and printed
# pages onto it from quorvane-puzzle, from the page files and from the
# game's Export. Each must fail cleanly: status 1 or a message, and no file
# left behind. Ends with status 77 (skipped) where no namespace or tmpfs can
# be made. Without the two test programs (a build without Qt) quorvane-puzzle
# writes text alone.
#   full-disk.sh PUZZLE-TOOL [PRINT-TESTS MAINWINDOW-TESTS]
set -euo pipefail
tool=$1
print_tests=${2:-}
mainwindow_tests=${3:-}

if [ -z "${QUORVANE_FULL_DISK:-}" ]; then
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    export QUORVANE_FULL_DISK=$scratch/disk
    mkdir "$QUORVANE_FULL_DISK"
    for namespace in "--mount" "--user --map-root-user --mount"; do
        # shellcheck disable=SC2086 # the options are split on purpose
        if unshare $namespace true 2>/dev/null; then
            status=0
            # shellcheck disable=SC2086
            unshare $namespace "$0" "$@" || status=$?
            exit "$status"
        fi
    done
    echo "no mount namespace can be made here: skipped"
    exit 77
fi

disk=$QUORVANE_FULL_DISK
mount -t tmpfs -o size=32k quorvane-full-disk "$disk" || {
    echo "no tmpfs can be mounted here: skipped"
    exit 77
}
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
empty() { [ -z "$(ls -A "$disk")" ]; }

# Each output with the puzzles that overfill the disk: some 80 KB of text.
outputs=("puzzles.txt 1-200")
if [ -n "$print_tests" ]; then
    outputs+=("booklet.pdf 1-20" "page-%n.png 1-20" "page-%n.svg 1-20")
fi
for each in "${outputs[@]}"; do
    output=${each% *}
    status=0
    "$tool" -o "$disk/$output" --solutions "${each#* }" 2>"$disk/../err" || status=$?
    [ "$status" -eq 1 ] || fail "quorvane-puzzle -o $output on a full disk ended with status $status, not 1"
    [ "$(wc -l <"$disk/../err")" -eq 1 ] || fail "more than one line: $(cat "$disk/../err")"
    grep -q "cannot write .*No space left on device" "$disk/../err" || fail "unexpected message: $(cat "$disk/../err")"
    empty || fail "quorvane-puzzle -o $output left $(ls -A "$disk")"
    echo "quorvane-puzzle -o $output: status 1, $(cat "$disk/../err")"
done

if [ -z "$print_tests" ]; then
    exit 0
fi
"$print_tests" --gtest_filter='*FullDisk*' --gtest_brief=1
rm -rf "${disk:?}"/* "$disk"/.[!.]* 2>/dev/null || true
"$mainwindow_tests" --gtest_filter='*FullDisk*' --gtest_brief=1

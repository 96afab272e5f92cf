#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that a fuzzer runs the code under test as compiled in the code
# under test's own objects.
#
#   check-kept-copies.sh NM FUZZER CHECK_OBJECTS... -- TESTED_OBJECTS...
#
# An inline function or template instance (Puzzle's destructor, std::string's
# operator+...) is compiled into every object that uses it and kept once in
# the fuzzer, from the first object on the link line that has it. When the
# fuzzer's own checks are compiled without the sanitizers, their copies must
# not be the ones kept, or the code under test would run them unchecked.
# Copies compiled with and without the sanitizers differ in size: a function
# that both sides define, kept at the size of the checks' copy and of none of
# the code under test's copies, fails the check.
set -euo pipefail
export LC_ALL=C

nm=$1 fuzzer=$2
shift 2
checks=() tested=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    checks+=("$1")
    shift
done
[ $# -gt 0 ] || { echo "usage: $0 NM FUZZER CHECK_OBJECTS... -- TESTED_OBJECTS..." >&2; exit 2; }
shift
tested=("$@")

# Weak (inline and template) functions with their sizes: "symbol size".
weak_functions() {
    "$nm" -S --defined-only "$@" 2>/dev/null | awk 'NF == 4 && $3 == "W" { print $4, $2 }' | sort -u
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
weak_functions "${checks[@]}" >"$work/checks"
weak_functions "${tested[@]}" >"$work/tested"
weak_functions "$fuzzer" >"$work/kept"

# symbol, the checks' size, the size kept; then every size the code under
# test has for it.
join "$work/checks" "$work/kept" | join - <(cut -d' ' -f1 "$work/tested" | sort -u) |
    while read -r symbol checks_size kept_size; do
        [ "$kept_size" = "$checks_size" ] || continue
        if ! grep -q "^$symbol $kept_size\$" "$work/tested"; then
            echo "$fuzzer keeps the fuzzer checks' copy of $symbol, not the tested code's" >&2
            echo bad >"$work/failed"
        fi
    done
[ ! -e "$work/failed" ]

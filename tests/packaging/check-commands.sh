#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed commands work through their links from any working folder:
# quorvane-puzzle prints what the built tool prints, the tree still works
# when moved elsewhere (its links are relative), a user's own link to a link
# works, and the dictionary is read from the installed folder, not found
# anywhere else.
#   check-commands.sh PREFIX BUILT-QUORVANE-PUZZLE
set -euo pipefail
prefix=$1
built_tool=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

numbers=(1 7 2147483647)
expected=$("$built_tool" "${numbers[@]}")
[ -n "$expected" ] || fail "the built quorvane-puzzle printed nothing"

cd "$scratch"
[ "$("$prefix/bin/quorvane-puzzle" "${numbers[@]}")" = "$expected" ] ||
    fail "bin/quorvane-puzzle prints other puzzles than the built tool"

# Moved: the links must lead into the moved tree, not back to the old one.
cp -a "$prefix" "$scratch/moved"
[ "$(readlink -f "$scratch/moved/bin/quorvane-puzzle")" = "$scratch/moved/lib/quorvane/quorvane-puzzle" ] ||
    fail "the moved bin/quorvane-puzzle leads to $(readlink -f "$scratch/moved/bin/quorvane-puzzle")"
[ "$("$scratch/moved/bin/quorvane-puzzle" "${numbers[@]}")" = "$expected" ] ||
    fail "the moved tree's quorvane-puzzle prints other puzzles"

# A link of the user's own, pointing at the installed link.
mkdir "$scratch/home-bin"
ln -s "$scratch/moved/bin/quorvane-puzzle" "$scratch/home-bin/quorvane-puzzle"
[ "$("$scratch/home-bin/quorvane-puzzle" "${numbers[@]}")" = "$expected" ] ||
    fail "quorvane-puzzle through a second link prints other puzzles"

# Without its dictionary beside it the tool must fail, even though the
# build's own copy still exists.
rm "$scratch/moved/lib/quorvane/1.qrv"
if "$scratch/home-bin/quorvane-puzzle" 1 >/dev/null 2>"$scratch/error"; then
    fail "quorvane-puzzle ran without 1.qrv in its installed folder"
fi
grep -q "1.qrv" "$scratch/error" || fail "the error does not name 1.qrv: $(cat "$scratch/error")"

echo "installed commands work through their links"

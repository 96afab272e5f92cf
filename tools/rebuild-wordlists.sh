#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Rebuilds data/words-4.txt, words-5.txt and words-6.txt from SCOWL as Debian
# packages it (package "scowl"). Building the game never runs this: the lists
# are committed. Run it from anywhere; it writes into the repository's data/.
#
#   four letters: sizes 10 to 50;  five and six letters: sizes 10 to 40
#   lists english-words.N and american-words.N, lower-case ASCII entries only
#   (no proper names, abbreviations, possessives or accented letters),
#   upper-cased, sorted, without repeats, less data/exclusions.txt.
set -euo pipefail

scowl=${SCOWL_DIR:-/usr/share/dict/scowl}
data=$(cd "$(dirname "$0")/../data" && pwd)
[ -d "$scowl" ] || { echo "SCOWL not found in $scowl: apt-get install scowl" >&2; exit 1; }

exclusions=$(mktemp)
trap 'rm -f "$exclusions"' EXIT
grep -v '^#' "$data/exclusions.txt" | sed '/^$/d' | LC_ALL=C sort -u > "$exclusions"

build() { # length, sizes...
    local length=$1; shift
    local files=()
    for size in "$@"; do
        files+=("$scowl/english-words.$size" "$scowl/american-words.$size")
    done
    cat "${files[@]}" \
        | LC_ALL=C grep -E "^[a-z]{$length}\$" \
        | tr a-z A-Z \
        | LC_ALL=C sort -u \
        | LC_ALL=C comm -23 - "$exclusions" > "$data/words-$length.txt"
    echo "words-$length.txt: $(wc -l < "$data/words-$length.txt") words"
}

build 4 10 20 35 40 50
build 5 10 20 35 40
build 6 10 20 35 40

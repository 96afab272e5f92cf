#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The manual pages pass `mandoc -T lint` without a message, carry the build's
# date (SOURCE_DATE_EPOCH, else the last commit's, else the newest release's)
# and have the sections that each must have; quorvane(6) names every key of
# the README's table of keys.
#   check-man-pages.sh SOURCE PAGE...   (PAGE: quorvane.6 or quorvane-puzzle.6, maybe .gz)
set -euo pipefail
source=$1
shift
. "$(dirname "$0")/failures.sh"
command -v mandoc >/dev/null || { echo "FAIL: mandoc is missing (tools/setup.sh deps)" >&2; exit 1; }

if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    expected_date=$(date -u -d "@$SOURCE_DATE_EPOCH" +%F)
elif epoch=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
    expected_date=$(date -u -d "@$epoch" +%F)
else
    expected_date=$(awk '/^[0-9][0-9.]* [0-9-]+$/ { print $2; exit }' "$source/packaging/releases.txt")
fi

common_sections=(NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" FILES EXAMPLES "SEE ALSO")
game_sections=(MENUS KEYS "WINDOW SIZE AND ZOOM" "PRINTING AND EXPORTING")

for page in "$@"; do
    name=$(basename "$page" .gz)
    if ! report=$(mandoc -T lint -W all "$page" 2>&1) || [ -n "$report" ]; then
        fail "mandoc -T lint on $name: $report"
    fi
    source_text=$(gzip -dcf "$page")
    date=$(sed -n 's/^\.TH [^ ]* 6 \([^ ]*\) .*/\1/p' <<<"$source_text")
    [ "$date" = "$expected_date" ] || fail "$name is dated '$date', not $expected_date"

    sections=("${common_sections[@]}")
    [ "$name" = quorvane.6 ] && sections+=("${game_sections[@]}")
    for section in "${sections[@]}"; do
        grep -qx "\.SH \"\?$section\"\?" <<<"$source_text" || fail "$name has no section $section"
    done
done

# Every key in the first column of the README's table of keys, as the
# formatted page shows it: "Up / Down" gives Up and Down, "letters A–Z" gives
# A–Z, "Escape while a tile is held" gives Escape.
for page in "$@"; do
    [ "$(basename "$page" .gz)" = quorvane.6 ] || continue
    keys_text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null |
        sed -n '/^KEYS$/,/^[A-Z][A-Z ]*$/p')
    [ -n "$keys_text" ] || fail "the formatted quorvane(6) has no KEYS section"
    keys=$(sed -n '/^| Key | What it does |$/,/^$/p' "$source/README.md" | sed -n 's/^| \([^|]*\) |.*/\1/p' |
        grep -vx -e 'Key' -e '---*' | sed -e 's/ while a tile is held//' -e 's/^letters //' -e 's| / |\n|g' -e 's/ or /\n/g')
    [ -n "$keys" ] || fail "the README has no table of keys"
    while read -r key; do
        grep -qw -- "$key" <<<"$keys_text" || fail "quorvane(6) does not name the key '$key'"
    done <<<"$keys"
done

passed "manual pages lint-clean, dated $expected_date, with their sections and keys"

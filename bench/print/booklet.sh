#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# PDF booklets of 10, 100 and 1,000 puzzles from quorvane-puzzle: the time a
# page takes and the peak memory of the whole run, measured with
# /usr/bin/time -v. Each size runs RUNS times and the medians are printed:
# the elapsed time, the time per page (elapsed / pages, start-up included),
# the time per page beyond the 10-page booklet ((t(N) - t(10)) / (N - 10),
# the cost of one more page), and the peak resident memory.
#
#   bench/print/booklet.sh [BUILD-FOLDER] [RUNS]
#
# BUILD-FOLDER defaults to build/release, RUNS to 5. SOLUTIONS=1 adds the
# solution pages (twice the pages, each puzzle made twice).
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/release}
runs=${2:-5}
tool=$build/bin/quorvane-puzzle
[ -x "$tool" ] || { echo "missing $tool: build the release preset first" >&2; exit 2; }
solutions=()
[ "${SOLUTIONS:-0}" = 1 ] && solutions=(--solutions)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

declare -A seconds memory
for count in 10 100 1000; do
    : >"$scratch/times"
    : >"$scratch/peaks"
    for _ in $(seq "$runs"); do
        /usr/bin/time -v "$tool" -o "$scratch/booklet.pdf" "${solutions[@]}" "1000000-$((1000000 + count - 1))" \
            2>"$scratch/time.log" || { cat "$scratch/time.log" >&2; exit 1; }
        awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' \
            "$scratch/time.log" >>"$scratch/times"
        awk -F': ' '/Maximum resident set size/ { print $2 }' "$scratch/time.log" >>"$scratch/peaks"
    done
    seconds[$count]=$(median <"$scratch/times")
    memory[$count]=$(median <"$scratch/peaks")
    pages[$count]=$(pdfinfo "$scratch/booklet.pdf" | awk '/^Pages:/ { print $2 }')
done

printf '%-9s %7s %11s %13s %15s %12s\n' puzzles pages "elapsed s" "ms per page" "ms per extra" "peak kB"
for count in 10 100 1000; do
    awk -v c="$count" -v p="${pages[$count]}" -v t="${seconds[$count]}" -v t10="${seconds[10]}" -v p10="${pages[10]}" \
        -v m="${memory[$count]}" 'BEGIN {
            extra = (p > p10) ? sprintf("%.2f", 1000 * (t - t10) / (p - p10)) : "-"
            printf "%-9s %7d %11.2f %13.2f %15s %12d\n", c, p, t, 1000 * t / p, extra, m
        }'
done
echo "peak memory at 1,000 puzzles less at 10: $((memory[1000] - memory[10])) kB"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into a scratch folder and inspects it without
# installing it: its control fields (section games, library dependencies
# found by dpkg-shlibdeps, Qt SVG and Print Support among them), the
# program folder, the relative links in /usr/bin and the manual pages, and
# the unpacked quorvane-puzzle printing what the built one prints and
# drawing pages.
#   check-deb.sh CPACK CPACK-CONFIG SCRATCH VERSION BUILT-QUORVANE-PUZZLE
set -euo pipefail
cpack=$1
config=$2
scratch=$3
version=$4
built_tool=$5
errors=0
fail() {
    echo "FAIL: $*" >&2
    errors=$((errors + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" --config "$config" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack failed" >&2
    exit 1
}
shopt -s nullglob
packages=("$scratch"/quorvane_"$version"_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "FAIL: expected one quorvane_${version}_*.deb, found ${#packages[@]}" >&2; exit 1; }
deb=${packages[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvane ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libqt6svg6 libqt6printsupport6; do
    [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb -c "$deb")
for command in quorvane quorvane-puzzle; do
    grep -q -- "^-rwxr-xr-x .* \./usr/lib/quorvane/$command\$" <<<"$contents" ||
        fail "no executable /usr/lib/quorvane/$command"
    grep -q -- "^l.* \./usr/bin/$command -> \.\./lib/quorvane/$command\$" <<<"$contents" ||
        fail "no link /usr/bin/$command -> ../lib/quorvane/$command"
done

for page in quorvane quorvane-puzzle; do
    grep -q -- " \./usr/share/man/man6/$page\.6\.gz\$" <<<"$contents" || fail "no manual page $page.6.gz"
done

dpkg-deb -x "$deb" "$scratch/root"
numbers=(1 2147483647)
[ "$(cd "$scratch" && "$scratch/root/usr/bin/quorvane-puzzle" "${numbers[@]}")" = "$("$built_tool" "${numbers[@]}")" ] ||
    fail "the packaged quorvane-puzzle prints other puzzles than the built one"
# The packaged tool draws pages too (Qt Gui and Qt SVG, found through Depends).
(cd "$scratch" && "$scratch/root/usr/bin/quorvane-puzzle" -o booklet.pdf --solutions 1-2 &&
    "$scratch/root/usr/bin/quorvane-puzzle" -o page.svg 7) || fail "the packaged quorvane-puzzle draws no pages"
[ "$(pdfinfo "$scratch/booklet.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')" = 4 ] ||
    fail "the packaged quorvane-puzzle's booklet has not 4 pages"
grep -q "<title>Quorvane puzzle 7</title>" "$scratch/page.svg" || fail "the packaged quorvane-puzzle's SVG page is not puzzle 7"

[ "$errors" -eq 0 ] || exit 1
echo "Debian package $(basename "$deb") as expected"

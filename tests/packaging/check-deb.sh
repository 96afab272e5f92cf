#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Inspects the Debian package without installing it: its control fields
# (section games, library dependencies found by dpkg-shlibdeps, Qt SVG and
# Print Support among them), the games layout (links in /usr/games into
# /usr/lib/games/quorvane, where the dictionary and cues lie beside the
# program), the changelog against the AppStream releases, the copyright
# file's Files: lines against the source tree, the manual pages, and the
# unpacked commands, run through their links in /usr/games.
#   check-deb.sh PACKAGE-FOLDER VERSION SOURCE BUILT-QUORVANE-PUZZLE
# (PACKAGE-FOLDER as build-package.sh leaves it: the .deb in deb/, unpacked
# in root/)
set -euo pipefail
folder=$1
version=$2
source=$3
built_tool=$4
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
. "$(dirname "$0")/failures.sh"

shopt -s nullglob
packages=("$folder"/deb/quorvane_"$version"_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "FAIL: expected one quorvane_${version}_*.deb in $folder/deb, found ${#packages[@]}" >&2; exit 1; }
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
program_dir=usr/lib/games/quorvane
for command in quorvane quorvane-puzzle; do
    grep -q -- "^-rwxr-xr-x .* \./$program_dir/$command\$" <<<"$contents" ||
        fail "no executable /$program_dir/$command"
    grep -q -- "^l.* \./usr/games/$command -> \.\./lib/games/quorvane/$command\$" <<<"$contents" ||
        fail "no link /usr/games/$command -> ../lib/games/quorvane/$command"
done
for file in 1.qrv 2.qrv 3.qrv DoubleClick.wav PickBackUp.wav WordPlaced.wav Winner.wav NoFit.wav; do
    grep -q -- "^-rw-r--r-- .* \./$program_dir/$file\$" <<<"$contents" || fail "no /$program_dir/$file beside the program"
done
grep -q -- " \./usr/bin/" <<<"$contents" && fail "the package installs into /usr/bin, not /usr/games"
for page in quorvane quorvane-puzzle; do
    grep -q -- " \./usr/share/man/man6/$page\.6\.gz\$" <<<"$contents" || fail "no manual page $page.6.gz"
done

root=$folder/root
doc=$root/usr/share/doc/quorvane

# The changelog: one entry per release, the newest this version, each entry
# with the date and version of an AppStream release.
changelog=$scratch/changelog
gzip -dc "$doc/changelog.gz" >"$changelog" || fail "changelog.gz cannot be read"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
    fail "the newest changelog entry is not $version: $(dpkg-parsechangelog -l "$changelog" -S Version)"
entries=$(dpkg-parsechangelog -l "$changelog" --all --format rfc822 |
    awk '/^Version:/ { v = $2 } /^Timestamp:/ { print v, $2 }' |
    while read -r entry timestamp; do echo "$entry $(date -u -d "@$timestamp" +%F)"; done)
releases=$(grep -o '<release version="[^"]*" date="[^"]*"' "$root/usr/share/metainfo/io.github.quorvane.Quorvane.metainfo.xml" |
    sed 's/.*version="\([^"]*\)" date="\([^"]*\)"/\1 \2/')
[ -n "$entries" ] && [ "$entries" = "$releases" ] ||
    fail "the changelog's entries (${entries//$'\n'/, }) are not the AppStream releases (${releases//$'\n'/, })"

# The copyright file names source paths: each Files: pattern matches a file
# of the source tree.
copyright=$doc/copyright
[ "$(head -n 1 "$copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
    fail "the copyright file is not machine-readable"
while read -ra patterns; do
    for pattern in "${patterns[@]}"; do
        [ "$pattern" = "*" ] || [ -e "$source/$pattern" ] ||
            fail "the copyright file names $pattern, which the source tree lacks"
    done
done < <(sed -n 's/^Files: //p' "$copyright")
grep -q '^License: SCOWL$' "$copyright" && grep -q '^ *Copyright 2000-2011 by Kevin Atkinson$' "$copyright" ||
    fail "the copyright file lacks the word lists' licence"

"$(dirname "$0")/check-man-pages.sh" "$source" "$root"/usr/share/man/man6/*.6.gz || errors=$((errors + 1))

# The commands, through their links in /usr/games, from another folder.
cd "$scratch"
numbers=(1 2147483647)
[ "$("$root/usr/games/quorvane-puzzle" "${numbers[@]}")" = "$("$built_tool" "${numbers[@]}")" ] ||
    fail "the packaged quorvane-puzzle prints other puzzles than the built one"
# The packaged tool draws pages too (Qt Gui and Qt SVG, found through Depends).
("$root/usr/games/quorvane-puzzle" -o booklet.pdf --solutions 1-2 &&
    "$root/usr/games/quorvane-puzzle" -o page.svg 7) || fail "the packaged quorvane-puzzle draws no pages"
[ "$(pdfinfo booklet.pdf 2>/dev/null | awk '/^Pages:/ { print $2 }')" = 4 ] ||
    fail "the packaged quorvane-puzzle's booklet has not 4 pages"
grep -q "<title>Quorvane puzzle 7</title>" page.svg || fail "the packaged quorvane-puzzle's SVG page is not puzzle 7"
[ "$("$root/usr/games/quorvane" --version)" = "quorvane $version" ] ||
    fail "/usr/games/quorvane --version does not print 'quorvane $version'"

passed "Debian package $(basename "$deb") as expected"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed tree holds exactly the files below; the dictionary files and
# cues are the built ones; the commands in bin are relative links into
# lib/quorvane; every PNG icon has the size its folder names.
#   check-layout.sh PREFIX BUILT-PROGRAM-FOLDER
set -euo pipefail
prefix=$1
built=$2
. "$(dirname "$0")/failures.sh"

id=io.github.quorvane.Quorvane
icon_sizes=(16 32 48 64 128 256)
data_files=(1.qrv 2.qrv 3.qrv DoubleClick.wav PickBackUp.wav WordPlaced.wav Winner.wav NoFit.wav)

expected=$(
    echo "bin/quorvane"
    echo "bin/quorvane-puzzle"
    echo "lib/quorvane/quorvane"
    echo "lib/quorvane/quorvane-puzzle"
    echo "lib/quorvane/quorvane-print.so"
    echo "lib/quorvane/quorvane-sound.so"
    printf 'lib/quorvane/%s\n' "${data_files[@]}"
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    for size in "${icon_sizes[@]}"; do
        echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
    done
    echo "share/doc/quorvane/copyright"
    echo "share/doc/quorvane/changelog.gz"
    echo "share/man/man6/quorvane.6.gz"
    echo "share/man/man6/quorvane-puzzle.6.gz"
)
actual=$(cd "$prefix" && find . ! -type d | sed 's|^\./||')
if ! difference=$(diff <(sort <<<"$expected") <(sort <<<"$actual")); then
    fail "the installed files differ from the expected ones (< missing, > unexpected):"
    echo "$difference" >&2
fi

for command in quorvane quorvane-puzzle; do
    [ -x "$prefix/lib/quorvane/$command" ] || fail "lib/quorvane/$command is not executable"
    link=$prefix/bin/$command
    if [ ! -L "$link" ]; then
        fail "bin/$command is not a symbolic link"
    elif [ "$(readlink "$link")" != "../lib/quorvane/$command" ]; then
        fail "bin/$command points to $(readlink "$link"), not ../lib/quorvane/$command"
    fi
done

for file in "${data_files[@]}"; do
    cmp -s "$built/$file" "$prefix/lib/quorvane/$file" || fail "lib/quorvane/$file is not the built $file"
done

for size in "${icon_sizes[@]}"; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || continue
    description=$(file -b "$icon")
    [[ $description == "PNG image data, $size x $size,"* ]] || fail "${size}x${size} icon is: $description"
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
[ ! -f "$svg" ] || [[ $(file -b "$svg") == "SVG Scalable Vector Graphics image"* ]] || fail "the scalable icon is not SVG"

# The manual pages: formatted without a warning, and naming every option
# the command's own --help names.
for command in quorvane quorvane-puzzle; do
    page=$prefix/share/man/man6/$command.6.gz
    [ -f "$page" ] || continue
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man page of $command: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$page" 2>/dev/null)
    grep -q "^NAME" <<<"$text" || fail "man page of $command has no NAME"
    for option in $("$prefix/bin/$command" --help | grep -o -- '--[a-z]*' | sort -u); do
        grep -q -- "$option" <<<"$text" || fail "man page of $command lacks $option"
    done
done

passed "installed layout as expected"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program icon and the splash picture from their SVG sources in
# data/icons/ into the PNG files that the program embeds, with rsvg-convert
# (Debian package "librsvg2-bin"). The PNG files are committed, so building
# the game never runs this and the program needs no SVG image plugin.
set -euo pipefail
icons=$(cd "$(dirname "$0")/../data/icons" && pwd)

# render NAME SIZE... : NAME.svg into NAME-SIZE.png for each size
render() {
    local name=$1; shift
    for size in "$@"; do
        rsvg-convert --width "$size" --height "$size" --format png \
            --output "$icons/$name-$size.png" "$icons/$name.svg"
    done
}

# The icon of every window but the splash, at the sizes desktops ask for.
render quorvane 16 32 48 64 128 256
# The splash picture is 32 pixels (480 twips) on screen; the larger renders
# keep it sharp on high-DPI screens and in the main window's status strip
# when the window is enlarged (up to six times).
render splash 32 48 64 96 128 192

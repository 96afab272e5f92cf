#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A window that grows, as a player grows it: the main window resized through
# the window manager to twice its starting client area draws the board twice
# as large; a word dragged there with the real pointer onto its cell snaps
# and turns green, its letters' frames two pixels wide; Ctrl+0, Ctrl+Plus and
# Ctrl+Minus then set the window to 100 %, 125 % and 100 % of its starting
# size. Screenshots of the display at both sizes are kept, and one of the
# window at twice its size.
#   scale.sh PROGRAM PUZZLE-TOOL ARTIFACT-FOLDER
set -euo pipefail
SCREEN=1920x1200x24
. "$(dirname "$0")/lib.sh"
run_in_virtual_display "$@"

take_arguments "$@"
number=1234567

start_game
sleep 0.3

# Choose the puzzle through the menu and the number dialog.
choose_puzzle "$main" "$number"
sleep 0.3
screenshot "$artifacts/scale-100.png"

# geometry: the main window's X, Y (of its client area below the menu bar),
# width and height, from the window system.
geometry() {
    local info
    info=$(xwininfo -id "$main")
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
         /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }' <<<"$info"
}
# wait_for_width PIXELS: until the main window is that wide.
wait_for_width() {
    local w
    for _ in $(seq 50); do
        read -r _ _ w _ < <(geometry)
        [ "$w" -eq "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

read -r x y width height < <(geometry)
[ "$width" -eq 780 ] || fail "the main window starts $width pixels wide, not 780"
menu=$((height - 498)) # the menu bar above the client area

# Twice the starting client area, through the window manager.
xdotool windowsize "$main" 1560 $((996 + menu))
wait_for_width 1560 || fail "the window did not take the new size"
sleep 0.5
read -r x y width height < <(geometry)
[ "$height" -eq $((996 + menu)) ] || fail "the window is $height pixels high, not $((996 + menu))"
board_x=$x
board_y=$((y + menu))

# The word to drag: the first word of the sorted list that runs across, in
# pixels at twice the size.
read -r home_x home_y cell_x cell_y word < <(first_word_across "$tool" "$number" 2)
[ -n "${word:-}" ] || fail "no word across in puzzle $number"
echo "dragging $word from ($home_x, $home_y) to ($cell_x, $cell_y) at twice the size"
drag_pointer $((board_x + home_x + 12)) $((board_y + home_y + 12)) $((board_x + 600)) $((board_y + 500)) \
    $((board_x + cell_x + 12)) $((board_y + cell_y + 12))
screenshot "$artifacts/scale-200.png"
import -window "$main" "$artifacts/main-window-200.png" 2>/dev/null || true

pixel() { # X Y: the colour on screen, relative to the board's corner
    convert "$artifacts/scale-200.png" -format "%[pixel:p{$((board_x + $1)),$((board_y + $2))}]" info:
}
inside=$(pixel $((cell_x + 6)) $((cell_y + 6)))
frame=$(pixel $((cell_x + 1)) $((cell_y + 20)))
beyond=$(pixel $((cell_x + 2)) $((cell_y + 6)))
echo "first letter after the drop: inside $inside, frame $frame, beside the frame $beyond"
[ "$inside" = "srgb(196,255,225)" ] || fail "the dropped word did not turn green"
[ "$frame" = "srgb(0,0,0)" ] || fail "the letter's frame is not two pixels wide"
[ "$beyond" = "srgb(196,255,225)" ] || fail "the letter's frame is wider than two pixels"

# The zoom keys, as a player types them.
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+0
wait_for_width 780 || fail "Ctrl+0 did not bring the window back to its starting size"
xdotool key --clearmodifiers ctrl+plus
wait_for_width 975 || fail "Ctrl+Plus did not zoom the window to 125 %"
xdotool key --clearmodifiers ctrl+minus
wait_for_width 780 || fail "Ctrl+Minus did not zoom the window back to 100 %"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "resized to 200 %, placed $word, zoomed 100 %, 125 %, 100 %"

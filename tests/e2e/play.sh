#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A game as a player plays it, on the installed program: the splash, then
# the main window; a puzzle chosen through the menu and the number dialog;
# one word dragged from the word list onto its place, where it turns green;
# the close box answered No (the game goes on), then Yes (the program ends
# with status 0).
#   play.sh PROGRAM PUZZLE-TOOL ARTIFACT-FOLDER
set -euo pipefail
. "$(dirname "$0")/lib.sh"
run_in_virtual_display "$@"

take_arguments "$@"
number=1234567

# Window-manager events of the whole display show which windows were mapped
# in which order, however briefly.
xev -root -event substructure > "$artifacts/xev.log" 2>&1 &
xev_pid=$!
end_at_exit "$xev_pid"
sleep 0.3
start_game
sleep 0.3
kill $xev_pid
# The splash is 492 by 283 pixels (7,380 by 4,245 twips); the window manager
# takes it in (reparents it) before the main window. It gives the splash back
# to the root window when the splash is closed; only the first reparenting of
# each window counts.
order=$(awk -v main="$(printf '0x%x' "$main")" '
    /CreateNotify/ { getline; if ($0 ~ /width 492, height 283/) { split($0, f, "window "); split(f[2], g, ","); splash = g[1] } }
    /ReparentNotify/ { getline; split($0, f, "window "); split(f[2], g, ","); if (!(g[1] in taken)) { taken[g[1]] = 1; seen[++n] = g[1] } }
    END { for (i = 1; i <= n; i++) { if (seen[i] == splash) print "splash"; if (seen[i] == main) print "main" } }
' "$artifacts/xev.log" | tr '\n' ' ')
[ "$order" = "splash main " ] || fail "expected the splash and then the main window, saw: $order"
if xdotool search --onlyvisible --class quorvane | grep -qv "^$main\$"; then
    fail "another window of the game stayed on screen beside the main window"
fi

# Choose the puzzle through the menu and the number dialog.
choose_puzzle "$main" "$number"

# Where the board lies on the screen: the client area below the menu bar,
# 780 by 498 pixels, fills the bottom of the window.
info=$(xwininfo -id "$main")
board_x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
top=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
height=$(awk '/ Height:/ { print $NF }' <<<"$info")
board_y=$((top + height - 498))

# The word to drag: the first word of the sorted list that runs across.
read -r home_x home_y cell_x cell_y word < <(first_word_across "$tool" "$number" 1)
[ -n "${word:-}" ] || fail "no word across in puzzle $number"
echo "dragging $word from ($home_x, $home_y) to ($cell_x, $cell_y)"
drag_pointer $((board_x + home_x + 6)) $((board_y + home_y + 6)) $((board_x + 300)) $((board_y + 250)) \
    $((board_x + cell_x + 6)) $((board_y + cell_y + 6))
screenshot "$artifacts/play.png"
colour=$(convert "$artifacts/play.png" -format "%[pixel:p{$((board_x + cell_x + 3)),$((board_y + cell_y + 3))}]" info:)
echo "the first letter's background after the drop: $colour"
case "$colour" in
    "srgb(196,255,225)") ;;
    *) fail "the dropped word did not turn green" ;;
esac

# The close box: No keeps the game, Yes ends it with status 0.
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
box=$(wait_for_window '^Verify!$' 10) || fail "closing asked no question"
xdotool windowactivate --sync "$box" key --clearmodifiers Escape
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the program ended after No"
main_window >/dev/null || fail "the main window went away after No"
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
box=$(wait_for_window '^Verify!$' 10) || fail "closing asked no question the second time"
screenshot "$artifacts/close-question.png"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_for_exit "$pid" 10 || fail "the program did not end after Yes"
[ "$EXIT_STATUS" -eq 0 ] || fail "the program ended with status $EXIT_STATUS"
echo "played puzzle $number; the program ended with status 0"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# `quorvane N` as a player uses it: `quorvane 1,234,567`, the number as the
# status strip shows it, opens the game on puzzle 1,234,567, whose board is
# that puzzle's pattern and whose number the player selects with the mouse
# (a drag across it, or a double-click on it) and copies from the status
# strip; bad arguments end at once with status 2, one line on standard
# error, and no window.
#   start-number.sh PROGRAM PUZZLE-TOOL ARTIFACT-FOLDER
set -euo pipefail
. "$(dirname "$0")/lib.sh"
run_in_virtual_display "$@"

take_arguments "$@"
scratch=$(mktemp -d)
remove_at_exit "$scratch"

# 1. Bad arguments: status 2, one line naming the valid range, no window.
for arguments in "0" "2147483648" "12x" "-5" "1 2"; do
    # shellcheck disable=SC2086 # the arguments are split on purpose
    status=0
    "$program" $arguments >"$scratch/out" 2>"$scratch/err" || status=$?
    [ "$status" -eq 2 ] || fail "quorvane $arguments ended with status $status, not 2"
    [ "$(wc -l <"$scratch/err")" -eq 1 ] || fail "quorvane $arguments wrote $(wc -l <"$scratch/err") lines: $(cat "$scratch/err")"
    grep -q '1 to 2,147,483,647' "$scratch/err" || fail "quorvane $arguments did not name the range: $(cat "$scratch/err")"
    [ ! -s "$scratch/out" ] || fail "quorvane $arguments wrote to standard output"
    if xdotool search --onlyvisible --class quorvane >/dev/null 2>&1; then
        fail "quorvane $arguments left a window"
    fi
    echo "quorvane $arguments: status 2, $(cat "$scratch/err")"
done

# 2. quorvane 1,234,567, as a friend sends it.
number=1234567
LC_ALL=C.UTF-8 start_game 1,234,567
info=$(xwininfo -id "$main")
left=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
top=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
height=$(awk '/ Height:/ { print $NF }' <<<"$info")
client_y=$((top + height - 498))

# The board is the puzzle's pattern: every blank of the solution shows a
# cell, every other place the teal background (cell centres, in pixels:
# 32 + 20 (c - 1) + 10 across, 48 + 20 (r - 1) + 10 down). A busy machine
# may take a moment to paint the window, so the screen is read until it
# matches, for up to ten seconds.
mapfile -t rows < <("$tool" "$number" | sed -n '2,18p')
[ ${#rows[@]} -eq 17 ] || fail "quorvane-puzzle gave ${#rows[@]} rows for puzzle $number"
format=
expected=
for r in $(seq 0 16); do
    for c in $(seq 0 16); do
        format+="%[pixel:p{$((left + 32 + 20 * c + 10)),$((client_y + 48 + 20 * r + 10))}] "
        if [ "${rows[$r]:$c:1}" = . ]; then expected+="srgb(0,128,128) "; else expected+="srgb(224,224,224) "; fi
    done
done
read -r -a wanted <<<"$expected"
for _ in $(seq 20); do
    screenshot "$artifacts/start-number.png"
    read -r -a seen < <(convert "$artifacts/start-number.png" -format "$format\n" info:)
    [ ${#seen[@]} -eq 289 ] || fail "read ${#seen[@]} cell colours, not 289"
    wrong=0
    for i in $(seq 0 288); do
        [ "${seen[$i]}" = "${wanted[$i]}" ] || wrong=$((wrong + 1))
    done
    [ "$wrong" -eq 0 ] && break
    sleep 0.5
done
[ "$wrong" -eq 0 ] || fail "$wrong of the 289 cells differ from puzzle $number's pattern"
echo "the board shows puzzle $number's pattern"

# The puzzle number: selected by dragging across it (which sets the primary
# selection), then copied with Ctrl+C to the clipboard. The label lies at
# 448, 455 in the client area and is 89 by 13 pixels.
# selection_reads SELECTION TEXT: whether the selection holds the text
# within five seconds.
selection_reads() {
    for _ in $(seq 50); do
        [ "$(xclip -o -selection "$1" 2>/dev/null || true)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}
xdotool windowactivate --sync "$main"
label_y=$((client_y + 455 + 6))
xdotool mousemove $((left + 449)) "$label_y" mousedown 1
sleep 0.1
xdotool mousemove $((left + 500)) "$label_y"
sleep 0.1
xdotool mousemove $((left + 536)) "$label_y" mouseup 1
selection_reads primary "1,234,567" ||
    fail "the selected puzzle number reads '$(xclip -o -selection primary 2>/dev/null)', not 1,234,567"
xdotool key --clearmodifiers ctrl+c
selection_reads clipboard "1,234,567" ||
    fail "the copied puzzle number reads '$(xclip -o -selection clipboard 2>/dev/null)', not 1,234,567"
copied=$(xclip -o -selection clipboard)
screenshot "$artifacts/start-number-selected.png"
echo "puzzle number selected and copied: $copied"

# A double-click on the middle group of digits selects the whole number,
# which becomes the primary selection in place of what another program put
# there.
printf 'something else' | xclip -selection primary
selection_reads primary "something else" || fail "xclip could not take the primary selection"
xdotool mousemove $((left + 485)) "$label_y" click --repeat 2 --delay 80 1
selection_reads primary "1,234,567" ||
    fail "the double-clicked puzzle number reads '$(xclip -o -selection primary 2>/dev/null)', not 1,234,567"
echo "puzzle number selected by a double-click: $(xclip -o -selection primary)"

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=

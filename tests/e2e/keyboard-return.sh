#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The keyboard is never lost: a game played with keys alone, through every
# window the game opens, in a real window manager. The test never activates
# a window itself; each key goes wherever the keyboard is. After each
# question, notice, dialog and window (questions, "Try again", the hint box,
# the number dialog, help, copyright, print preview, export) the main window
# must be the active one and a key of play must act on the board. The menu
# bar must not keep the keyboard: a tile held by the keys goes on moving
# after File is opened and closed with one Escape, after a lone Alt, and
# after a pointer press. Then ROUNDS puzzles are each reached through the
# solution window's number dialog and solved with keys alone.
#   keyboard-return.sh PROGRAM PUZZLE-TOOL ARTIFACT-FOLDER [ROUNDS]
set -euo pipefail
. "$(dirname "$0")/lib.sh"
run_in_virtual_display "$@"

take_arguments "$@"
rounds=${4:-2}

start_game
sleep 0.5

# Keys go to the window that has the keyboard, as a player's do.
keys() {
    xdotool key --delay 40 "$@"
    sleep 0.4
}

active_window() {
    xprop -root _NET_ACTIVE_WINDOW | awk '{ print $NF }'
}

# expect_active ID WHAT: the window ID becomes the active one.
expect_active() {
    for _ in $(seq 50); do
        [ "$(($(active_window)))" -eq "$1" ] && return 0
        sleep 0.1
    done
    screenshot "$artifacts/keyboard-lost.png"
    fail "after $2 the active window is $(active_window), not $(printf '0x%x' "$1")"
}

# open_window NAME-REGEX KEYS...: the keys open a window of that name.
open_window() {
    local name=$1
    shift
    keys "$@"
    wait_for_window "$name" 10 || fail "$* opened no window named $name"
}

# The client area's top left on the screen, below the menu bar.
info=$(xwininfo -id "$main")
area_x=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
area_y=$(($(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info") + $(awk '/ Height:/ { print $NF }' <<<"$info") - 498))

# The board and the word list, without the status strip and its clock.
board_image() {
    import -window root -crop "780x420+$area_x+$area_y" rgb:- 2>/dev/null | md5sum
}

# A key of play acts on the board: Enter picks the focused tile up and
# Escape puts it back as it was.
expect_keys_play() {
    expect_active "$main" "$1"
    keys Return
    [ "$(board_image)" != "$resting" ] || fail "after $1, Enter picked nothing up"
    keys Escape
    [ "$(board_image)" = "$resting" ] || fail "after $1, Escape did not put the tile back"
}

# The first puzzle through File and the number dialog, with a "Try again"
# on the way.
open_window '^Enter puzzle number$' alt+f n >/dev/null
xdotool type --delay 40 "twelve"
open_window '^Try again$' Return >/dev/null
keys Return
expect_active "$(wait_for_window '^Enter puzzle number$' 5)" '"Try again"'
keys ctrl+a BackSpace
xdotool type --delay 40 "1234567"
keys Return
expect_active "$main" "the number dialog from File"

# Where the keyboard's focus rests: the first tile, its mark shown.
keys Home
resting=$(board_image)
screenshot "$artifacts/keyboard-resting.png"
expect_keys_play "the number dialog from File"

# hold_goes_on WHAT KEYS...: with a tile held, after the keys Right still
# moves it and Escape puts it back.
hold_goes_on() {
    local what=$1 key held
    shift
    keys Return
    held=$(board_image)
    for key in "$@"; do
        keys "$key"
    done
    keys Right
    [ "$(board_image)" != "$held" ] || fail "after $what, Right did not move the held tile"
    keys Escape
    [ "$(board_image)" = "$resting" ] || fail "after $what, Escape did not put the tile back"
}

# The menu bar gives the keys back.
hold_goes_on "File closed with one Escape" alt+f Escape
hold_goes_on "a lone Alt" alt
keys alt
xdotool mousemove $((area_x + 770)) $((area_y + 10)) click 1
sleep 0.3
keys Home
expect_keys_play "a lone Alt and a pointer press"

# Every other window, left with keys.
open_window '^Quorvane Help$' F1 >/dev/null
keys Escape
expect_keys_play "help"
open_window '^Quorvane Copyright Information$' alt+c >/dev/null
keys Return
expect_keys_play "copyright"
open_window '^Verify$' ctrl+n >/dev/null
keys Escape
expect_keys_play "a question answered No"
open_window '^Verify$' alt+t >/dev/null
open_window '^Here is the hint:$' Return >/dev/null
keys Return
expect_keys_play "the hint box"
open_window '^Print puzzle' ctrl+p >/dev/null
keys Escape
expect_keys_play "print preview"
open_window '^Export puzzle' alt+f e >/dev/null
keys Escape
expect_keys_play "export"

# The keys that solve puzzle N: from the first tile, each word in list
# order picked up, turned when it runs down, taken by the arrows from the
# board cursor to its first cell and dropped; a placed word moves the focus
# on to the next.
solving_keys() {
    "$tool" "$1" | python3 -c '
import sys
lines = sys.stdin.read().split("\n")
grid = lines[1:18]
words = lines[18].split()[1:]
order = sorted(words, key=lambda w: (len(w), w))
if len(set(words)) != len(words):
    sys.exit("puzzle with a word twice")
def run(w):
    for r in range(17):
        for c in range(17):
            for dr, dc in ((0, 1), (1, 0)):
                cells = [(r + k * dr, c + k * dc) for k in range(len(w))]
                if cells[-1][0] > 16 or cells[-1][1] > 16:
                    continue
                if "".join(grid[y][x] for y, x in cells) != w:
                    continue
                before = (r - dr, c - dc)
                after = (r + len(w) * dr, c + len(w) * dc)
                def blank(p):
                    return p[0] < 0 or p[1] < 0 or p[0] > 16 or p[1] > 16 or grid[p[0]][p[1]] == "."
                if blank(before) and blank(after):
                    return r, c, dc == 1
    sys.exit("no run for " + w)
keys = ["Home"]
row, column = 0, 0
for w in order:
    r, c, across = run(w)
    keys.append("Return")
    if not across:
        keys.append("space")
    keys += ["Right"] * (c - column) + ["Left"] * (column - c) + ["Down"] * (r - row) + ["Up"] * (row - r)
    keys.append("Return")
    row, column = r, c
print(" ".join(keys))
'
}

# Surrender, then each round: the solution window's number dialog by keys,
# and the puzzle solved by keys.
open_window '^Verify!$' alt+s >/dev/null
solution=$(open_window '^A solution to puzzle' Return)
for round in $(seq "$rounds"); do
    number=$((1000003 + round * 7919))
    expect_active "$solution" "the solution window's showing $round"
    open_window '^Enter puzzle number$' Tab space >/dev/null
    xdotool type --delay 40 "$number"
    keys Return
    expect_active "$main" "the number dialog from the solution window, round $round"
    moves=$(solving_keys "$number") || fail "no key sequence for puzzle $number"
    # shellcheck disable=SC2086
    xdotool key --delay 12 $moves
    solution=$(wait_for_window '^A solution to puzzle' 60) || {
        screenshot "$artifacts/keyboard-unsolved.png"
        fail "puzzle $number was not solved by keys, round $round"
    }
    echo "round $round: puzzle $number solved by keys alone"
done
screenshot "$artifacts/keyboard-solved.png"
echo "the keyboard was never lost"

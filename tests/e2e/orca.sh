#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game heard through a real screen reader, on the installed program:
# Debian's Orca at its default settings, in a session bus of its own with the
# desktop's accessibility bus, logging every line it would speak (no sound
# server is needed). First a walk of the accessible tree (screen_reader.py),
# then a puzzle played with keys alone while Orca listens: a tile lifted,
# moved, turned and placed, a drop that does not fit, Delete, the status
# values in flat review, the window of the keys (Ctrl+?), a question answered
# No, the rest of the puzzle solved, and the next puzzle surrendered; each
# must be heard in Orca's speech, the success and the surrender apart and
# before the solution window.
#   orca.sh PROGRAM PUZZLE-TOOL ARTIFACT-FOLDER [--whole]
# With --whole every placement of the solve must be heard with its place and
# count, not only the last.
set -euo pipefail
. "$(dirname "$0")/lib.sh"
if [ -z "${QUORVANE_IN_DBUS:-}" ]; then
    export QUORVANE_IN_DBUS=1
    # Orca at its default settings: a home and desktop folders of its own.
    home=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-orca.XXXXXX")
    trap 'rm -rf "$home"' EXIT
    mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime"
    chmod 700 "$home/runtime"
    # Orca's log keeps its notices and what it says, not its full trace of
    # every object it touches: with the trace, twice as many of the game's
    # offers of keys went unanswered in time.
    mkdir -p "$home/data/orca"
    printf '%s\n' 'from orca import debug' 'debug.debugLevel = debug.LEVEL_INFO' >"$home/data/orca/orca-customizations.py"
    HOME=$home XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache \
        XDG_RUNTIME_DIR=$home/runtime GSETTINGS_BACKEND=memory dbus-run-session -- "$0" "$@"
    exit
fi
run_in_virtual_display "$@"

take_arguments "$@"
whole=${4:-}
number=1234567
shown_number=1,234,567
log=$artifacts/orca-speech.log
rm -f "$log"

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "no accessibility bus"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" 2>"$artifacts/program.log" &
pid=$!
end_at_exit "$pid"
main=$(wait_for_main_window 30) || fail "the main window never appeared"
choose_puzzle "$main" "$number"
xdotool windowactivate --sync "$main"
sleep 0.3

# The tree as a screen reader walks it, before Orca speaks.
"$tool" "$number" | /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$main" ||
    fail "the screen reader's walk failed"

# Orca writes its log through a buffer, a terminal's line by line: it runs on
# a terminal of its own (script, which copies each write into the log at
# once) and logs to that terminal.
script -qfec "orca --replace --debug-file=/dev/stdout" "$log" >/dev/null 2>&1 &
orca_pid=$!
end_at_exit "$orca_pid"
for _ in $(seq 150); do
    grep -q "SPEECH OUTPUT" "$log" 2>/dev/null && break
    sleep 0.1
done
grep -q "SPEECH OUTPUT" "$log" 2>/dev/null || fail "Orca never spoke"
sleep 1
xdotool windowactivate --sync "$main"
sleep 1

# spoken: the lines Orca has said since the mark.
mark=0
set_mark() { mark=$(grep -a -c "SPEECH OUTPUT" "$log" || true); }
spoken() { grep -a "SPEECH OUTPUT" "$log" | tail -n +$((mark + 1)) || true; }
# keys KEY...: typed with a pause after, for Orca, into the window that has
# the keyboard (the main window, but for the key that opens a window). They
# go through the server's test extension, as a keyboard's do: a key sent to
# a named window goes by the extension only while that window has the focus,
# and is made up otherwise. When a drop solves the puzzle and the solution
# window takes the focus between the press of Return and its release, the
# release would be a made-up one, the server would still hold Return down,
# and the next press of Return anywhere would be swallowed as a repeat.
keys() {
    xdotool key --clearmodifiers --delay 250 "$@"
    sleep 0.6
}
# said TEXT: whether Orca says TEXT (a fixed string) since the mark, within
# thirty seconds: a key that Qt offers Orca first and Orca does not answer in
# time reaches the game only when the offer times out.
said() {
    for _ in $(seq 300); do
        spoken | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    return 1
}
# heard WHAT TEXT: fails unless Orca says TEXT since the mark.
heard() {
    said "$2" && return 0
    spoken | tail -n 20 >&2
    fail "$1: Orca never said '$2'"
}

# told_before_window: the end of play was said before the solution window was read.
told_before_window() {
    local said window
    heard "the solution window" "A solution to puzzle"
    said=$(spoken | grep -n -E "Solved|Surrendered" | head -n 1 | cut -d: -f1 || true)
    window=$(spoken | grep -n "A solution to puzzle" | head -n 1 | cut -d: -f1 || true)
    [ -n "$said" ] && [ -n "$window" ] && [ "$said" -lt "$window" ] ||
        fail "the end of play was not said before the solution window (lines ${said:-none}, ${window:-none})"
}

plan=$("$tool" "$number" | python3 "$(dirname "$0")/key_plan.py")
count=$(wc -l <<<"$plan")

# One word, as the plan has it: lifted, moved, turned, placed.
read -r word row column direction first_keys < <(head -n 1 <<<"$plan")
set_mark
keys Home Home Return
heard "a lift" "$word held at row 1, column 1, across"
set_mark
keys Right
heard "a move" "row 1, column 2"
set_mark
keys space
heard "a turn" "down"
set_mark
keys space Left
heard "a turn back" "across"
heard "a move back" "row 1, column 1"
# Still held where it was lifted: the rest of the plan takes it to its place.
set_mark
# shellcheck disable=SC2086
keys ${first_keys#* Return }
heard "a placing drop" "$word placed $direction from row $row, column $column, 1 of $count placed"

# The next word dropped in the same direction where the first lies: it does
# not fit; Delete sends it home.
turn=
[ "$direction" = across ] || turn=space
set_mark
keys Home Down Return $turn Return
heard "a drop that does not fit" "does not fit at row $row, column $column"
set_mark
keys Delete
heard "Delete" "back in the list"

# Flat review (the keypad's minus, then its 9 line by line down the window)
# reads the status values with their captions, one word placed so far.
set_mark
xdotool key KP_Subtract
heard "flat review" "Entering flat review"
for _ in $(seq 40); do
    spoken | grep -qF "Words placed" && break
    xdotool key KP_9
    sleep 0.4
done
heard "the status values in flat review" "Number of Words $count Words placed 1 Puzzle number $shown_number"
set_mark
xdotool key KP_Subtract
heard "flat review left" "Leaving flat review"

# Ctrl+? opens the keys of play, read as a window.
set_mark
xdotool key --clearmodifiers ctrl+question
keys_window=$(wait_for_window '^Quorvane Keys$' 10) || fail "Ctrl+? opened no window of the keys"
heard "the keys window" "Quorvane Keys"
set_mark
xdotool windowactivate --sync "$keys_window" key Escape
for _ in $(seq 50); do window_exists '^Quorvane Keys$' || break; sleep 0.1; done
xdotool windowactivate --sync "$main"
heard "back in the main window" "Quorvane frame"
sleep 0.5

# A question answered No (Escape) gives the keyboard back by itself: Orca
# names the main window and the tile that had the focus, the one sent home.
read -r sent_home _ < <(sed -n 2p <<<"$plan")
set_mark
xdotool key --clearmodifiers alt+s
wait_for_window '^Verify!$' 10 >/dev/null || fail "the surrender question never appeared"
heard "the surrender question" "are you sure you want to give up?"
set_mark
xdotool key Escape
heard "back in the main window after a question" "Quorvane frame"
heard "the focused tile after a question" "$sent_home."
sleep 0.5

# The rest of the puzzle solved with keys, each word once Orca has told the
# last: every placement heard with its place and count (with --whole; else
# the last one must be, the others may be lost when a busy machine slows
# Orca down and it drops what it has queued), then the success, said before
# the solution window is read.
set_mark
n=1
while read -r word row column direction plan_keys; do
    n=$((n + 1))
    # shellcheck disable=SC2086
    keys $plan_keys
    placing="$word placed $direction from row $row, column $column, $n of $count placed"
    if [ "$whole" = --whole ] || [ "$n" -eq "$count" ]; then
        heard "placing $word" "$placing"
    else
        said "$placing" || true
    fi
done < <(tail -n +2 <<<"$plan")
heard "the success" "Solved"
told_before_window
placed=$(spoken | grep -c " placed [a-z]* from row " || true)
screenshot "$artifacts/orca.png"

# A surrender of the next puzzle (Escape in the solution window starts a
# random one) is told as such, and not as a success.
solution=$(wait_for_window '^A solution to puzzle' 10) || fail "the solution window never appeared"
set_mark
xdotool windowactivate --sync "$solution" key Escape
heard "back in the main window" "Quorvane frame"
sleep 1
set_mark
xdotool key --clearmodifiers alt+s
question=$(wait_for_window '^Verify!$' 10) || fail "the surrender question never appeared"
sleep 0.5
xdotool key Return
heard "a surrender" "Surrendered"
if spoken | grep -q "Solved"; then fail "a surrender was heard as a success"; fi
told_before_window
echo "heard $placed placements of $((count - 1)) words with keys, the success of puzzle $number and a surrender"

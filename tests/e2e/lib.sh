# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for the real-window tests: each test runs in its own virtual X
# display with a small window manager, so that focus and the close box work
# as on a desktop, and drives the game with xdotool as a player would.

# Re-runs the calling script inside a fresh virtual display, once. The
# program is to show real windows there, whatever platform the caller's
# environment names (a developer may have the offscreen one set for the
# window tests). The display is 1280 by 900 pixels unless the script sets
# SCREEN (as WIDTHxHEIGHTxDEPTH) first.
run_in_virtual_display() {
    if [ -z "${QUORVANE_IN_XVFB:-}" ]; then
        export QUORVANE_IN_XVFB=1
        # Keys repeat only after 30 s: on a busy machine a key's release can
        # come late enough for the server to repeat the key, and a repeated
        # Return or Escape acts twice.
        exec xvfb-run -a -s "-screen 0 ${SCREEN:-1280x900x24} -ardelay 30000 -arinterval 30000" "$0" "$@"
    fi
    export QT_QPA_PLATFORM=xcb
    trap clean_up_at_exit EXIT
    openbox >/dev/null 2>&1 &
    end_at_exit $!
    sleep 0.5
}

# What a script leaves behind it, however it ends: the processes it started
# (end_at_exit PID...) and its scratch files (remove_at_exit PATH...).
at_exit_pids=()
at_exit_paths=()
end_at_exit() { at_exit_pids+=("$@"); }
remove_at_exit() { at_exit_paths+=("$@"); }
clean_up_at_exit() {
    if [ ${#at_exit_pids[@]} -gt 0 ]; then
        kill "${at_exit_pids[@]}" 2>/dev/null || true
    fi
    rm -rf "${at_exit_paths[@]}"
}

# take_arguments PROGRAM PUZZLE-TOOL ARTIFACT-FOLDER: the arguments every
# play test takes, as program, tool and artifacts; makes the folder.
take_arguments() {
    program=$1
    tool=$2
    artifacts=$3
    mkdir -p "$artifacts"
}

# start_game [ARGUMENT...]: starts the program, to be ended at exit, and
# waits for its main window: sets pid and main.
start_game() {
    "$program" "$@" &
    pid=$!
    end_at_exit "$pid"
    main=$(wait_for_main_window 30) || fail "the main window never appeared"
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_for_window NAME-REGEX SECONDS: prints the id of a visible window
# whose name matches, or fails after the given time. It polls rather than
# using xdotool's --sync, which can give up early when another window of the
# program closes during the search.
wait_for_window() {
    local id tries=$(($2 * 10))
    for _ in $(seq "$tries"); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# main_window: prints the id of the game's visible main window, if any. The
# splash carries the application's name as its X title too (Qt gives an
# untitled window that name), so the main window is told by its width, at
# least 780 pixels (the splash is 492), as well as its title.
main_window() {
    local id width
    for id in $(xdotool search --onlyvisible --name '^Quorvane$' 2>/dev/null); do
        width=$(xwininfo -id "$id" 2>/dev/null | awk '/^  Width:/ { print $2 }')
        if [ -n "$width" ] && [ "$width" -ge 780 ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

# wait_for_main_window SECONDS: the main window's id once it is shown.
wait_for_main_window() {
    for _ in $(seq $(($1 * 10))); do
        main_window && return 0
        sleep 0.1
    done
    return 1
}

# window_exists NAME-REGEX: whether a visible window with that name exists.
window_exists() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

# wait_for_exit PID SECONDS: waits for the process, a child of this shell,
# and leaves its exit status in EXIT_STATUS; fails if it is still running.
wait_for_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            EXIT_STATUS=0
            wait "$pid" || EXIT_STATUS=$?
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# screenshot FILE: keeps a picture of the whole display.
screenshot() {
    import -window root "$1" 2>/dev/null || true
}

# window_icon_is WINDOW PNG: whether the window's _NET_WM_ICON holds, at the
# size of the PNG, the picture of that PNG. The property is a list of icons,
# each its width, its height and then its pixels as 32-bit ARGB.
window_icon_is() {
    local pixels
    pixels=$(convert "$2" -depth 8 rgba:- | od -An -v -tu1) || return 1
    xprop -id "$1" -notype -f _NET_WM_ICON 32c ' $0+\n' _NET_WM_ICON |
        python3 -c '
import sys
values = [int(v) for v in sys.stdin.read().partition(" ")[2].replace(",", " ").split()]
rgba = [int(v) for v in sys.argv[1].split()]
expected = [tuple(rgba[i:i + 4]) for i in range(0, len(rgba), 4)]
i = 0
while i + 2 <= len(values):
    width, height = values[i], values[i + 1]
    icon = values[i + 2:i + 2 + width * height]
    i += 2 + width * height
    if width * height != len(expected):
        continue
    shown = [((v >> 16) & 255, (v >> 8) & 255, v & 255, v >> 24) for v in icon]
    # Translucent edges may be rounded differently; fully clear pixels have no colour.
    close = all(abs(s[3] - e[3]) <= 2 and (e[3] == 0 or max(abs(a - b) for a, b in zip(s[:3], e[:3])) <= 3)
                for s, e in zip(shown, expected))
    sys.exit(0 if close else 1)
sys.exit(1)
' "$pixels"
}

# choose_puzzle MAIN NUMBER: File, New Puzzle (select puzzle number), the
# number, Enter, as a player types them; waits until the dialog has gone.
choose_puzzle() {
    xdotool windowactivate --sync "$1"
    xdotool key --clearmodifiers alt+f
    sleep 0.3
    xdotool key --clearmodifiers n
    wait_for_window '^Enter puzzle number$' 10 >/dev/null || fail "the puzzle-number dialog never appeared"
    xdotool type --delay 30 "$2"
    xdotool key Return
    for _ in $(seq 50); do window_exists '^Enter puzzle number$' || break; sleep 0.1; done
    ! window_exists '^Enter puzzle number$' || fail "the dialog stayed open after a valid number"
}

# first_word_across TOOL NUMBER SCALE: the first word of the sorted list that
# runs across in puzzle NUMBER, as "HOME-X HOME-Y CELL-X CELL-Y WORD": its
# tile's home from the list order and its first cell from the solution, in
# pixels from the client area's corner at SCALE (a position of t twips lies
# at t * SCALE / 15 pixels, rounded).
first_word_across() {
    "$1" "$2" | python3 -c '
import sys
scale = float(sys.argv[1])
lines = sys.stdin.read().split("\n")
grid = lines[1:18]
words = lines[18].split()[1:]
order = sorted(words, key=lambda w: (len(w), w))
def px(twips):
    return int(twips * scale / 15 + 0.5)
def across(w):
    for r, row in enumerate(grid):
        for c in range(17):
            if row[c:c + len(w)] == w and (c == 0 or row[c - 1] == ".") and (c + len(w) == 17 or row[c + len(w)] == "."):
                return r, c
    return None
for t, w in enumerate(order):
    place = across(w)
    if place:
        r, c = place
        print(px((6340, 7900, 9750)[t // 17]), px(240 + 360 * (t % 17)), px(480 + 300 * c), px(720 + 300 * r), w)
        break
' "$3"
}

# drag_pointer X1 Y1 X2 Y2 X3 Y3: presses the left button at the first
# point, moves through the second and releases it at the third, with pauses
# for the program to follow.
drag_pointer() {
    xdotool mousemove "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mousemove "$3" "$4"
    sleep 0.1
    xdotool mousemove "$5" "$6"
    sleep 0.1
    xdotool mouseup 1
    sleep 0.5
}

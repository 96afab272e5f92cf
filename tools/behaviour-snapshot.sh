#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the game does, recorded from a built tree, so that a change of the
# code's shape can be shown to leave it as it was:
#
#   tools/behaviour-snapshot.sh BUILD-FOLDER OUT-FOLDER
#   tools/behaviour-snapshot.sh --compare OUT-A OUT-B
#
# The first form writes into OUT-FOLDER:
#   monkey.txt   the seeded monkey's tally at its default seed: the seed line,
#                the gestures and the words placed (not its timings), and
#                whether the run passed;
#   start.png, drag.png, keyboard.png, zoom-200.png
#                the main window (its X window: menu bar and client area,
#                without the window manager's frame) on puzzle 1,234,567,
#                started as `quorvane 1234567`: as it starts; after the
#                first word across of the sorted list is dragged with the
#                pointer onto its place; after keyboard play (the first
#                other word of the list focused, lifted, taken to its place
#                and dropped, then the next tile lifted and moved two cells
#                down and one right, and left held); and, with that tile put
#                back with Escape, resized through the window manager to 200 %
#                of its starting size;
#   solution-normal.png, solution-bold.png
#                the solution window after a surrender (back at 100 % with
#                Ctrl+0), in each of the two states its buttons' captions
#                blink between;
#   a11y.txt     the accessible tree over AT-SPI: the main window at the
#                start and after the play above, and the solution window;
#                each object's role, name, description, text, some states,
#                its place from the window's corner, its size and its
#                children, the board table's cells included.
# The second form compares two such folders, the texts with diff and the
# pictures with ImageMagick's compare (-metric AE: the number of differing
# pixels, none allowed), and ends with status 1 on any difference.
#
# Things that change with time are kept out: the elapsed-time clock's value
# is painted over with one colour (magenta) in every picture of the main
# window, from the rectangle of its label at the window's scale (two pixels
# are added on each side), and its digits are replaced by "#" in a11y.txt;
# the solution window is recorded in both states of its blinking. Every
# picture is taken once the window has stopped changing (two looks in a row
# the same, the clock masked), not after a fixed pause, and PNG files are
# written without dates.
#
# Runs in a virtual display of its own (Xvfb, 1920 by 1200 pixels) with
# openbox and a session bus of its own with the accessibility bus, as the
# real-window tests do (tests/e2e/lib.sh); needs what they need
# (tools/setup.sh deps). The monkey runs through ctest from BUILD-FOLDER,
# which must hold a build with the tests (the dev preset). Both builds of a
# comparison are best recorded by one copy of this script (and of the
# helpers it takes from tests/e2e), so that both are driven alike.
set -euo pipefail

usage() {
    echo "usage: $0 BUILD-FOLDER OUT-FOLDER | --compare OUT-A OUT-B" >&2
    exit 2
}

# compare_snapshots A B: every file of either folder, the same in the other.
compare_snapshots() {
    local a=$1 b=$2 name status=0 pixels outcome sizes
    [ -d "$a" ] && [ -d "$b" ] || usage
    while read -r name; do
        if [ ! -f "$a/$name" ] || [ ! -f "$b/$name" ]; then
            echo "$name: only in $([ -f "$a/$name" ] && echo "$a" || echo "$b")"
            status=1
            continue
        fi
        case "$name" in
        *.png)
            sizes=("$(identify -format '%wx%h' "$a/$name")" "$(identify -format '%wx%h' "$b/$name")")
            outcome=0
            pixels=$(compare -metric AE "$a/$name" "$b/$name" null: 2>&1) || outcome=$?
            if [ "${sizes[0]}" != "${sizes[1]}" ]; then
                echo "$name: ${sizes[0]} pixels against ${sizes[1]}"
                status=1
            elif [ "$outcome" -eq 0 ] && [ "$pixels" = 0 ]; then
                echo "$name: the same pixels"
            else
                echo "$name: $pixels pixels differ"
                status=1
            fi
            ;;
        *)
            if diff -u "$a/$name" "$b/$name"; then
                echo "$name: the same text"
            else
                status=1
            fi
            ;;
        esac
    done < <({ ls -1 "$a"; ls -1 "$b"; } | sort -u)
    [ "$status" -eq 0 ] && echo "no difference" || echo "DIFFERENT"
    return "$status"
}

if [ "${1:-}" = --compare ]; then
    [ $# -eq 3 ] || usage
    compare_snapshots "$2" "$3"
    exit
fi
[ $# -eq 2 ] || usage

source_dir=$(cd "$(dirname "$0")/.." && pwd)
e2e=$source_dir/tests/e2e
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)

# The monkey, before the virtual display: it has an offscreen screen of its
# own. Its seed and number of gestures are the defaults.
if [ -z "${QUORVANE_IN_DBUS:-}" ]; then
    rm -f "$out"/*.png "$out"/*.txt
    echo "running the monkey" >&2
    monkey_log=$(mktemp "${TMPDIR:-/tmp}/quorvane-monkey.XXXXXX")
    trap 'rm -f "$monkey_log"' EXIT
    result=passed
    env -u QUORVANE_MONKEY_SEED -u QUORVANE_MONKEY_STEPS \
        ctest --test-dir "$build" -R Monkey -V --timeout 3600 >"$monkey_log" 2>&1 || result=failed
    {
        sed -E 's/^[0-9]+: //' "$monkey_log" | grep -E '^(monkey seed |gestures:|words placed by drops )' || true
        echo "monkey run $result"
    } >"$out/monkey.txt"
    cat "$out/monkey.txt" >&2
    rm -f "$monkey_log"
    trap - EXIT

    export QUORVANE_IN_DBUS=1
    exec dbus-run-session -- "$0" "$build" "$out"
fi

SCREEN=1920x1200x24
# shellcheck source=../tests/e2e/lib.sh
. "$e2e/lib.sh"
run_in_virtual_display "$build" "$out"

program=$build/bin/quorvane
tool=$build/bin/quorvane-puzzle
[ -x "$program" ] && [ -x "$tool" ] || fail "no quorvane or quorvane-puzzle in $build/bin"
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "no accessibility bus"
export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_ENABLE_HIGHDPI_SCALING
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-snapshot.XXXXXX")
remove_at_exit "$scratch"
number=1234567
troubles=0

# trouble TEXT: said, and the script ends with status 1, but goes on
# recording what there is to compare.
trouble() {
    echo "TROUBLE: $*" >&2
    troubles=$((troubles + 1))
}

# geometry WINDOW: its X, Y, width and height on the screen.
geometry() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print x, y, w, h }'
}

# wait_for_width WINDOW PIXELS: until the window is that wide.
wait_for_width() {
    local w
    for _ in $(seq 100); do
        read -r _ _ w _ < <(geometry "$1")
        [ "$w" -eq "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# look WINDOW PERCENT FILE: the window's picture, without dates; for the
# main window (PERCENT not empty) with the clock's value painted over. The
# clock's label lies at 800, 6820 twips in the client area, 735 by 200
# twips; the client area is 498 pixels high at 100 %, rounded up at other
# scales, and fills the window below the menu bar.
look() {
    local window=$1 percent=$2 file=$3 height menu x0 y0 x1 y1
    local draw=()
    if [ -n "$percent" ]; then
        read -r _ _ _ height < <(geometry "$window")
        menu=$((height - (498 * percent + 99) / 100))
        x0=$((800 * percent / 1500 - 2))
        y0=$((menu + 6820 * percent / 1500 - 2))
        x1=$(((1535 * percent + 1499) / 1500 + 2))
        y1=$((menu + (7020 * percent + 1499) / 1500 + 2))
        draw=(-fill '#ff00ff' -draw "rectangle $x0,$y0 $x1,$y1")
    fi
    import -window "$window" "$scratch/look.png" 2>/dev/null || return 1
    convert "$scratch/look.png" "${draw[@]}" -alpha off -strip -define png:exclude-chunks=date,time "PNG24:$file"
}

same_pixels() { # A B: whether two pictures have the same size and pixels
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}

# settle WINDOW PERCENT FILE [BEFORE]: FILE gets the window's picture once it
# differs from the picture BEFORE (when given) and two looks a third of a
# second apart are the same. After twenty seconds the last look is kept as
# a trouble.
settle() {
    local window=$1 percent=$2 file=$3 before=${4:-}
    rm -f "$scratch/last.png"
    for _ in $(seq 60); do
        look "$window" "$percent" "$scratch/now.png" || true
        if [ -f "$scratch/now.png" ] && { [ -z "$before" ] || ! same_pixels "$scratch/now.png" "$before"; }; then
            if [ -f "$scratch/last.png" ] && same_pixels "$scratch/now.png" "$scratch/last.png"; then
                mv "$scratch/now.png" "$file"
                return 0
            fi
            mv "$scratch/now.png" "$scratch/last.png"
        fi
        sleep 0.33
    done
    trouble "$(basename "$file"): the window did not settle$([ -z "$before" ] || echo " after changing")"
    cp "$scratch/last.png" "$file" 2>/dev/null || look "$window" "$percent" "$file" || true
}

# shows_puzzle FILE: whether the main window's picture at 100 % shows the
# puzzle's pattern on the board: every blank of the solution a light cell,
# every other place teal (cell centres at 42 + 20 c, 58 + 20 r in the client
# area, from 0).
shows_puzzle() {
    local menu=$(($(identify -format %h "$1") - 498)) format="" expected="" r c
    for r in $(seq 0 16); do
        for c in $(seq 0 16); do
            format+="%[pixel:p{$((42 + 20 * c)),$((menu + 58 + 20 * r))}] "
            if [ "${rows[$r]:$c:1}" = . ]; then expected+="srgb(0,128,128) "; else expected+="srgb(224,224,224) "; fi
        done
    done
    [ "$(convert "$1" -format "$format" info:)" = "$expected" ]
}

# The walk of the accessible tree: the frame or dialog named by the first
# argument, from the application named Quorvane.
read -r -d '' walk_tree <<'EOF' || true
import re
import sys
import time

import pyatspi

wanted = sys.argv[1]
STATES = [pyatspi.STATE_FOCUSABLE, pyatspi.STATE_FOCUSED, pyatspi.STATE_SELECTABLE, pyatspi.STATE_SELECTED,
          pyatspi.STATE_CHECKED, pyatspi.STATE_ENABLED, pyatspi.STATE_SENSITIVE, pyatspi.STATE_VISIBLE,
          pyatspi.STATE_SHOWING, pyatspi.STATE_EDITABLE, pyatspi.STATE_MODAL]


def describe(node, origin):
    clock = (node.name or "").startswith("Elapsed time")

    def steady(text):
        """The text, with the clock's digits as #."""
        return re.sub("[0-9]", "#", text or "") if clock else text or ""

    parts = [node.getRoleName(), repr(steady(node.name))]
    if node.description:
        parts.append("description=" + repr(steady(node.description)))
    try:
        text = node.queryText()
        content = text.getText(0, text.characterCount)
        if content != node.name:
            parts.append("text=" + repr(steady(content)))
    except NotImplementedError:
        pass
    try:
        value = node.queryValue()
        parts.append("value=%g" % value.currentValue)
    except NotImplementedError:
        pass
    try:
        table = node.queryTable()
        parts.append("table=%dx%d" % (table.nRows, table.nColumns))
    except NotImplementedError:
        pass
    try:
        x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        parts.append("at=%d,%d size=%dx%d" % (x - origin[0], y - origin[1], w, h))
    except NotImplementedError:
        pass
    states = node.getState()
    parts.append("[" + " ".join(pyatspi.stateToString(s) for s in STATES if states.contains(s)) + "]")
    parts.append("children=%d" % node.childCount)
    return " ".join(parts)


def walk(node, depth, origin):
    print("  " * depth + describe(node, origin))
    for child in node:
        if child is None:
            print("  " * (depth + 1) + "(none)")
        else:
            walk(child, depth + 1, origin)


deadline = time.time() + 20
while True:
    found = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Quorvane":
            found += [child for child in app if child is not None and child.name == wanted]
    if found or time.time() > deadline:
        break
    time.sleep(0.2)
if len(found) != 1:
    sys.exit("%d windows named %r on the accessibility bus" % (len(found), wanted))
# Places are given from the window's corner, wherever it lies on the screen.
x, y, _, _ = found[0].queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
walk(found[0], 0, (x, y))
EOF

# dump_tree TITLE WINDOW-NAME: the window's accessible tree, appended to
# a11y.txt under the title.
dump_tree() {
    {
        echo "== $1"
        /usr/bin/python3 -c "$walk_tree" "$2" || trouble "no accessible tree of $2"
        echo
    } >>"$out/a11y.txt"
}

mapfile -t rows < <("$tool" "$number" | sed -n '2,18p')
[ ${#rows[@]} -eq 17 ] || fail "quorvane-puzzle gave ${#rows[@]} rows for puzzle $number"

# The pointer rests in the screen's corner, away from every window, but
# while it drags.
xdotool mousemove 1919 1199
start_game "$number"
for _ in $(seq 100); do
    look "$main" 100 "$scratch/start.png" && shows_puzzle "$scratch/start.png" && break
    sleep 0.2
done
shows_puzzle "$scratch/start.png" || trouble "the board never showed puzzle $number's pattern"
settle "$main" 100 "$out/start.png"
dump_tree "the main window at the start" Quorvane

# A word dragged with the pointer onto its place.
read -r x y _ height < <(geometry "$main")
board_x=$x
board_y=$((y + height - 498))
read -r home_x home_y cell_x cell_y dragged < <(first_word_across "$tool" "$number" 1)
[ -n "${dragged:-}" ] || fail "no word across in puzzle $number"
xdotool windowactivate --sync "$main"
drag_pointer $((board_x + home_x + 6)) $((board_y + home_y + 6)) $((board_x + 300)) $((board_y + 250)) \
    $((board_x + cell_x + 6)) $((board_y + cell_y + 6))
xdotool mousemove 1919 1199
settle "$main" 100 "$out/drag.png" "$out/start.png"
echo "dragged $dragged onto its place" >&2

# Keyboard play: the first word of the list other than the dragged one,
# focused (the first Home after a pointer press only shows the focus), lifted
# onto the board cursor (the top-left cell), turned when it runs down, taken
# to its place and dropped; then the tile the focus moves on to, lifted onto
# the cell of that drop and moved two cells down and one right, and held.
read -r word keys < <("$tool" "$number" | python3 -c '
import sys
lines = sys.stdin.read().split("\n")
grid = lines[1:18]
words = lines[18].split()[1:]
order = sorted(words, key=lambda w: (len(w), w))
def runs(word):
    for r, row in enumerate(grid):
        for c in range(17):
            if row[c:c + len(word)] == word and (c == 0 or row[c - 1] == ".") and \
                    (c + len(word) == 17 or row[c + len(word)] == "."):
                yield r, c, True
    for c in range(17):
        column = "".join(row[c] for row in grid)
        for r in range(17):
            if column[r:r + len(word)] == word and (r == 0 or column[r - 1] == ".") and \
                    (r + len(word) == 17 or column[r + len(word)] == "."):
                yield r, c, False
t, word = next((t, w) for t, w in enumerate(order) if w != sys.argv[1])
r, c, across = next(runs(word))
keys = ["Home", "Home"] + ["Right"] * (t // 17) + ["Down"] * (t % 17) + ["Return"]
keys += ([] if across else ["space"]) + ["Down"] * r + ["Right"] * c + ["Return"]
keys += ["Return", "Down", "Down", "Right"]
print(word, " ".join(keys))
' "$dragged")
xdotool windowactivate --sync "$main"
# shellcheck disable=SC2086 # one key name a word
xdotool key --delay 80 $keys
settle "$main" 100 "$out/keyboard.png" "$out/drag.png"
echo "placed $word with keys ($keys)" >&2
dump_tree "the main window after a drag and keyboard play" Quorvane

# Twice the starting size, through the window manager, with the held tile
# put back.
xdotool key Escape
settle "$main" 100 "$scratch/put-back.png" "$out/keyboard.png"
read -r _ _ _ height < <(geometry "$main")
xdotool windowsize "$main" 1560 $((height - 498 + 996))
wait_for_width "$main" 1560 || trouble "the window did not take twice its size"
settle "$main" 200 "$out/zoom-200.png" "$scratch/put-back.png"

# Back to 100 % with Ctrl+0, and a surrender: the solution window.
xdotool windowactivate --sync "$main"
xdotool key --clearmodifiers ctrl+0
wait_for_width "$main" 780 || trouble "Ctrl+0 did not bring the window back to its starting size"
settle "$main" 100 "$scratch/back.png"
xdotool key --clearmodifiers alt+s
question=$(wait_for_window '^Verify!$' 10) || fail "the surrender question never appeared"
xdotool windowactivate --sync "$question" key Return
solution=$(wait_for_window '^A solution to puzzle' 10) || fail "the solution window never appeared"

# The solution window's buttons blink between bold and normal captions:
# both pictures, once the window has been seen to go from one to the other
# and back, told apart by their ink (the bold one is the darker).
seen=("$scratch/solution-1.png")
settle "$solution" "" "${seen[0]}"
for n in $(seq 2 8); do
    settle "$solution" "" "$scratch/solution-$n.png" "${seen[-1]}"
    seen+=("$scratch/solution-$n.png")
    [ "$n" -ge 3 ] && same_pixels "${seen[-1]}" "${seen[-3]}" && break
done
if [ ${#seen[@]} -ge 3 ] && same_pixels "${seen[-1]}" "${seen[-3]}"; then
    one=$(convert "${seen[-1]}" -format '%[fx:mean]' info:)
    other=$(convert "${seen[-2]}" -format '%[fx:mean]' info:)
    if awk -v a="$one" -v b="$other" 'BEGIN { exit !(a < b) }'; then
        cp "${seen[-1]}" "$out/solution-bold.png"
        cp "${seen[-2]}" "$out/solution-normal.png"
    else
        cp "${seen[-2]}" "$out/solution-bold.png"
        cp "${seen[-1]}" "$out/solution-normal.png"
    fi
else
    trouble "the solution window did not blink between two pictures"
    cp "${seen[-1]}" "$out/solution-last.png"
fi
dump_tree "the solution window" "$(xdotool getwindowname "$solution")"

if [ "$troubles" -gt 0 ]; then
    echo "recorded into $out, with $troubles troubles" >&2
    exit 1
fi
echo "recorded into $out" >&2

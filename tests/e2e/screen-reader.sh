#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a screen reader meets it, on the installed program: a session
# bus with the desktop's accessibility bus and registry (AT-SPI), the game
# started with its accessibility bridge on, and a client walking the tree as
# a screen reader does. It finds the main window, one object per word of the
# puzzle named by its word, and the board as a table of 17 by 17 cells; then
# it places one word with keys alone and reads the word's new state and the
# new name of the cell where the word begins, and hears both changes
# announced.
#   screen-reader.sh PROGRAM PUZZLE-TOOL ARTIFACT-FOLDER
set -euo pipefail
. "$(dirname "$0")/lib.sh"
if [ -z "${QUORVANE_IN_DBUS:-}" ]; then
    export QUORVANE_IN_DBUS=1
    exec dbus-run-session -- "$0" "$@"
fi
run_in_virtual_display "$@"

program=$1
tool=$2
artifacts=$3
mkdir -p "$artifacts"
number=1234567

# The accessibility bus: the session bus starts its launcher on the first
# call, and the launcher the bus and the registry, as on a desktop.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null ||
    fail "no accessibility bus"

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; kill $WM_PID 2>/dev/null || true' EXIT
main=$(wait_for_main_window 30) || fail "the main window never appeared"

# The puzzle, chosen through the menu and the number dialog.
choose_puzzle "$main" "$number"
xdotool windowactivate --sync "$main"
sleep 0.3

# Debian's Python, which has Debian's AT-SPI client.
"$tool" "$number" | /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$main" "$artifacts" ||
    fail "the screen reader's walk failed"
screenshot "$artifacts/screen-reader.png"
echo "read puzzle $number through AT-SPI"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program as a player meets it: started from another working directory it
# finds the dictionary beside itself and shows its main window, which carries
# the program icon; with a damaged dictionary beside a copy of it, it shows
# the "File Error" box and nothing else, and after OK it ends with a non-zero
# status.
#   startup.sh PROGRAM ARTIFACT-FOLDER
set -euo pipefail
. "$(dirname "$0")/lib.sh"
run_in_virtual_display "$@"

program=$1
artifacts=$2
mkdir -p "$artifacts"
scratch=$(mktemp -d)
remove_at_exit "$scratch"

# 1. From another working directory.
(cd "$scratch" && exec "$program") &
pid=$!
main=$(wait_for_main_window 30) || fail "the main window never appeared"
kill -0 "$pid" || fail "the program ended"
window_exists '^File Error$' && fail "a File Error box appeared"
screenshot "$artifacts/startup.png"
# The task bar and the window switcher show the program icon, which the
# window hands to the desktop as _NET_WM_ICON. The window manager puts a
# default icon there for a window without one, so the pixels are compared.
icons=$(cd "$(dirname "$0")/../../data/icons" && pwd)
window_icon_is "$main" "$icons/quorvane-32.png" || fail "the main window does not carry the program icon"
echo "main window $main carries the program icon"
kill "$pid"
wait "$pid" || true
echo "main window $main shown from another working directory"

# 2. A damaged dictionary beside a copy of the program.
copy="$scratch/copy"
mkdir -p "$copy"
cp "$program" "$copy/"
cp "$(dirname "$program")"/{2.qrv,3.qrv} "$copy/"
printf '\x11\x10\xF0\x00' > "$copy/1.qrv" # an escape followed by code 0
(cd "$scratch" && exec "$copy/$(basename "$program")") &
pid=$!
box=$(wait_for_window '^File Error$' 30) || fail "the File Error box never appeared"
screenshot "$artifacts/file-error.png"
main_window >/dev/null && fail "a main window appeared beside the File Error box"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
wait_for_exit "$pid" 10 || fail "the program did not end after OK"
[ "$EXIT_STATUS" -eq 1 ] || fail "the program ended with status $EXIT_STATUS after a File Error, not 1"
main_window >/dev/null && fail "a main window appeared after the File Error box"
echo "File Error shown; the program ended with status $EXIT_STATUS"

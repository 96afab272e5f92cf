#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game, started as the desktop entry starts it (bin/quorvane,
# or games/quorvane in the Debian package, from another working folder),
# runs the installed program in its program folder, finds its dictionary and
# shows the main window with no File Error; its window class is the one the
# desktop entry names, so the desktop matches the two.
#   game-through-link.sh PREFIX ARTIFACT-FOLDER [COMMAND-FOLDER PROGRAM-FOLDER]
set -euo pipefail
. "$(dirname "$0")/../e2e/lib.sh"
run_in_virtual_display "$@"

prefix=$1
artifacts=$2
command_dir=${3:-bin}
program_dir=${4:-lib/quorvane}
mkdir -p "$artifacts"
scratch=$(mktemp -d)
remove_at_exit "$scratch"

(cd "$scratch" && exec "$prefix/$command_dir/quorvane") &
pid=$!
end_at_exit "$pid"
# Polled rather than one `xdotool search --sync`: that search can end early
# with an X error when the splash window is destroyed while it looks.
main=
for _ in $(seq 60); do
    main=$(wait_for_window '^Quorvane$' 1) && break
    sleep 0.2
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing its main window"
done
[ -n "$main" ] || fail "the main window never appeared"
kill -0 "$pid" || fail "the program ended"
window_exists '^File Error$' && fail "a File Error box appeared"
screenshot "$artifacts/installed-startup-${command_dir}.png"

[ "$(readlink -f "/proc/$pid/exe")" = "$(readlink -f "$prefix/$program_dir/quorvane")" ] ||
    fail "the running program is $(readlink -f "/proc/$pid/exe"), not the installed one"
wm_class=$(xprop -id "$main" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
entry_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/io.github.quorvane.Quorvane.desktop")
[ -n "$wm_class" ] && [ "$wm_class" = "$entry_class" ] ||
    fail "the window class is '$wm_class', the desktop entry expects '$entry_class'"

kill "$pid"
wait "$pid" || true
pid=
echo "installed game shows its main window through $command_dir/quorvane"

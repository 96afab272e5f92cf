#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed desktop entry and AppStream data pass the validators that
# distributions and software centres run, and agree with each other and with
# the install: the entry starts an installed command and names an installed
# icon, the AppStream data launches the installed entry, and its newest
# release is this version. The commands are in PREFIX/bin, or in the
# folder given (games in the Debian package).
#   check-desktop-files.sh PREFIX VERSION [COMMAND-FOLDER]
set -euo pipefail
prefix=$1
version=$2
command_dir=${3:-bin}
id=io.github.quorvane.Quorvane
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
. "$(dirname "$0")/failures.sh"

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (tools/setup.sh deps)" >&2; exit 1; }
done

# desktop-file-validate prints warnings and hints but passes them: a clean
# entry prints nothing at all.
if ! report=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate: $report"
fi
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli validate --strict failed"

key() { sed -n "s/^$1=//p" "$desktop"; }
command=$(key Exec | cut -d' ' -f1)
[ -x "$prefix/$command_dir/$command" ] || fail "Exec names $command, which is not in $command_dir"
[ "$(key Icon)" = "$id" ] || fail "Icon is $(key Icon), not $id"
for category in Game LogicGame; do
    [[ ";$(key Categories)" == *";$category;"* ]] || fail "Categories lack $category: $(key Categories)"
done

grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream data does not launch $id.desktop"
newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest AppStream release is '$newest', the program is $version"
grep -q '<screenshot type="default">' "$metainfo" || fail "the AppStream data has no default screenshot"

passed "desktop entry and AppStream data valid"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's package checker on the package: `lintian --pedantic --display-info`
# must show no tag at all, neither error, warning, information nor pedantic
# (the hardening tags among them). Deliberate tags are overridden in the
# package (packaging/lintian-overrides), each with its reason.
#   run-lintian.sh DEB-FOLDER
set -euo pipefail
debs=("$1"/quorvane_*.deb)
[ -f "${debs[0]}" ] || { echo "FAIL: no package in $1" >&2; exit 1; }
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (tools/setup.sh deps)" >&2; exit 1; }

status=0
output=$(lintian --pedantic --display-info "${debs[0]}" 2>&1) || status=$?
tags=$(grep -E '^[EWIP]: ' <<<"$output" || true)
if [ "$status" -ne 0 ] || [ -n "$tags" ]; then
    echo "$output" >&2
    echo "FAIL: lintian exited with $status and showed $(grep -c . <<<"$tags") tags" >&2
    exit 1
fi
echo "lintian $(lintian --version | awk '{ print $2 }') shows no tag on $(basename "${debs[0]}")"

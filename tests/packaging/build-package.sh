#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution would, whatever the build that
# runs the tests: the package preset (the release flags, hardened and
# reproducible, in the games layout under /usr) configured in FOLDER/build,
# built, packed by cpack into FOLDER/deb and unpacked into FOLDER/root for
# the checks. The build folder is kept between runs, so that a second run
# only builds what changed.
#   build-package.sh CMAKE CPACK SOURCE FOLDER
set -euo pipefail
cmake=$1 cpack=$2 source=$3 folder=$4
mkdir -p "$folder"
step() { # NAME COMMAND...
    local log=$folder/$1.log
    shift
    if ! "$@" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "FAIL: see the whole log, $log" >&2
        exit 1
    fi
}

cd "$source"
step configure "$cmake" --preset package -B "$folder/build"
step build "$cmake" --build "$folder/build"
rm -rf "$folder/deb" "$folder/root"
# The archive's members get the umask's permissions: Debian packs with 022.
umask 022
step pack "$cpack" --config "$folder/build/CPackConfig.cmake" -G DEB -B "$folder/deb"
debs=("$folder"/deb/*.deb)
dpkg-deb -x "${debs[0]}" "$folder/root"
echo "${debs[0]}"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from one commit and checks that the two
# .deb files are the same bytes. Each build is a fresh clone in a folder of
# its own, at paths of different lengths, with a different time zone, locale
# and umask, and with SOURCE_DATE_EPOCH not set, so that the package takes
# its dates from the commit alone. ccache is not used, so that every object
# is compiled twice. CPack writes the members of the .deb archive with the
# permissions the umask gives, so both are packed with umask 022, as
# dpkg-buildpackage packs. On a difference the two unpacked packages are
# compared (with diffoscope where it is installed) and the folders are kept.
#
#   tools/check-reproducible.sh [COMMIT]     (default: HEAD)
#
# Needs what the package build needs (tools/setup.sh deps) and git. Two
# release builds of the game: several minutes of processor time each.
set -euo pipefail
repository=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repository" rev-parse --verify "${1:-HEAD}^{commit}")
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-reproducible.XXXXXX")
keep=
trap '[ -n "$keep" ] || rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH CMAKE_CXX_COMPILER_LAUNCHER CMAKE_C_COMPILER_LAUNCHER

# build FOLDER TZ LOCALE UMASK: the package of the commit, built in FOLDER
build() {
    local folder=$1
    mkdir -p "$folder"
    git clone --quiet --no-checkout "$repository" "$folder/quorvane"
    git -C "$folder/quorvane" checkout --quiet "$commit"
    echo "Building in $folder (TZ=$2, LC_ALL=$3, umask $4)" >&2
    if ! (cd "$folder/quorvane" && export TZ=$2 LC_ALL=$3 && umask "$4" &&
        cmake --preset package && cmake --build --preset package &&
        umask 022 && cpack --preset package) >"$folder/build.log" 2>&1; then
        keep=1
        tail -n 40 "$folder/build.log" >&2
        echo "The build in $folder failed; its log is $folder/build.log" >&2
        exit 1
    fi
    ls "$folder"/quorvane/build/package/quorvane_*.deb
}

first=$(build "$work/a" UTC C.UTF-8 022)
second=$(build "$work/second/build/in/a/longer/path" Pacific/Kiritimati C 002)

if cmp -s "$first" "$second"; then
    echo "Reproducible: $(basename "$first") from ${commit:0:12} is the same bytes in both builds"
    sha256sum "$first" "$second" | sed "s|$work/||"
    exit 0
fi

keep=1
echo "NOT reproducible: the two builds of $(basename "$first") from ${commit:0:12} differ" >&2
sha256sum "$first" "$second" >&2
if command -v diffoscope >/dev/null; then
    diffoscope "$first" "$second" >&2 || true
else
    dpkg-deb -R "$first" "$work/unpacked-first"
    dpkg-deb -R "$second" "$work/unpacked-second"
    diff -r "$work/unpacked-first" "$work/unpacked-second" >&2 || true
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
fi
echo "The builds are kept in $work" >&2
exit 1

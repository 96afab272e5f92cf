#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package into a scratch folder and inspects it without
# installing it: its control fields (section games, library dependencies
# found by dpkg-shlibdeps), the program folder and the relative links in
# /usr/bin, and the unpacked quorvane-puzzle printing what the built one
# prints.
#   check-deb.sh CPACK CPACK-CONFIG SCRATCH VERSION BUILT-QUORVANE-PUZZLE
set -euo pipefail
cpack=$1
config=$2
scratch=$3
version=$4
built_tool=$5
errors=0
fail() {
    echo "FAIL: $*" >&2
    errors=$((errors + 1))
}

rm -rf "$scratch"
mkdir -p "$scratch"
"$cpack" --config "$config" -G DEB -B "$scratch" >"$scratch/cpack.log" 2>&1 || {
    cat "$scratch/cpack.log" >&2
    echo "FAIL: cpack failed" >&2
    exit 1
}
shopt -s nullglob
packages=("$scratch"/quorvane_"$version"_*.deb)
[ ${#packages[@]} -eq 1 ] || { echo "FAIL: expected one quorvane_${version}_*.deb, found ${#packages[@]}" >&2; exit 1; }
deb=${packages[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quorvane ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Section)" = games ] || fail "Section is $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture is $(field Architecture)"
depends=$(field Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6; do
    [[ ", $depends," == *", $library "* ]] || fail "Depends lacks $library: $depends"
done

contents=$(dpkg-deb -c "$deb")
for command in quorvane quorvane-puzzle; do
    grep -q -- "^-rwxr-xr-x .* \./usr/lib/quorvane/$command\$" <<<"$contents" ||
        fail "no executable /usr/lib/quorvane/$command"
    grep -q -- "^l.* \./usr/bin/$command -> \.\./lib/quorvane/$command\$" <<<"$contents" ||
        fail "no link /usr/bin/$command -> ../lib/quorvane/$command"
done

dpkg-deb -x "$deb" "$scratch/root"
numbers=(1 2147483647)
[ "$(cd "$scratch" && "$scratch/root/usr/bin/quorvane-puzzle" "${numbers[@]}")" = "$("$built_tool" "${numbers[@]}")" ] ||
    fail "the packaged quorvane-puzzle prints other puzzles than the built one"

[ "$errors" -eq 0 ] || exit 1
echo "Debian package $(basename "$deb") as expected"

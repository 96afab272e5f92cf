#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The packaged programs are hardened as dpkg-buildflags' hardening=+all asks,
# and carry no path of the machine that built them:
# - as readelf sees them: position-independent executables, read-only
#   relocations bound at start-up, the stack protector, fortified calls;
# - as the package build compiled them: every file with _FORTIFY_SOURCE=2,
#   optimisation, -fstack-protector-strong and the file prefix maps;
# - in the build running the tests too, FORTIFY never without optimisation
#   (glibc warns there, and CI turns warnings into errors);
# - the source folder's path nowhere in the packaged or the unstripped programs.
#   check-hardening.sh PACKAGE-FOLDER SOURCE TEST-BUILD
# (PACKAGE-FOLDER as build-package.sh leaves it: built in build/, unpacked
# in root/)
set -euo pipefail
package_build=$1/build
root=$1/root
source=$2
test_build=$3
. "$(dirname "$0")/failures.sh"

for program in quorvane quorvane-puzzle; do
    file=$root/usr/lib/games/quorvane/$program
    # Read whole first: `grep -q` on a pipe ends readelf early, which
    # pipefail would count as a failure.
    header=$(readelf -hW "$file")
    segments=$(readelf -lW "$file")
    dynamic=$(readelf -dW "$file")
    symbols=$(readelf --dyn-syms -W "$file")
    grep -q 'Type: *DYN (Position-Independent Executable file)' <<<"$header" ||
        fail "$program is not a position-independent executable"
    grep -q '^ *GNU_RELRO ' <<<"$segments" || fail "$program has no read-only relocations (GNU_RELRO)"
    grep -Eq '\(FLAGS_1\) .*\bNOW\b|\(BIND_NOW\)|\(FLAGS\) .*\bBIND_NOW\b' <<<"$dynamic" ||
        fail "$program does not bind at start-up (-z now)"
    grep -Eq '\(FLAGS_1\) .*\bPIE\b' <<<"$dynamic" || fail "$program lacks the PIE flag"
    grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "$program has no stack protector"
    # Fortified calls exist only where the compiler knows an object's size:
    # the game has some, the command-line tool none.
    if [ "$program" = quorvane ]; then
        grep -Eq ' __[a-z]+_chk@' <<<"$symbols" || fail "quorvane calls no fortified function"
    fi
    for build_file in "$file" "$package_build/bin/$program"; do
        for path in "$source" "$package_build"; do
            grep -qaF -- "$path" "$build_file" && fail "$build_file holds the path $path"
        done
    done
done

# The compile commands, as CMake exported them.
flags() { # BUILD: one line per compiled file, with its flags
    python3 -c 'import json, sys
for entry in json.load(open(sys.argv[1])):
    print(entry["command"])' "$1/compile_commands.json"
}
package_commands=$(flags "$package_build")
[ -n "$package_commands" ] || fail "the package build has no compile commands"
while read -r command; do
    for flag in -D_FORTIFY_SOURCE=2 -O2 -fstack-protector-strong "-ffile-prefix-map=$source=."; do
        [[ " $command " == *" $flag "* ]] || { fail "compiled without $flag: $command"; break; }
    done
done <<<"$package_commands"
if [ -f "$test_build/compile_commands.json" ]; then
    while read -r command; do
        if [[ $command == *_FORTIFY_SOURCE* && ! $command =~ \ -O[1-3s]\  ]]; then
            fail "FORTIFY without optimisation in the test build: $command"
        fi
    done <<<"$(flags "$test_build")"
fi

passed "packaged programs hardened, with no build path"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Quorvane and builds it, then plays or tests.
#
#   tools/setup.sh play   install what is missing, build, start the game
#   tools/setup.sh test   install what is missing, build, run the test suite
#   tools/setup.sh deps   only install what is missing
#
# Installing is idempotent: only packages that are not yet installed are
# asked for, through apt-get (with sudo when not root).
set -euo pipefail

cd "$(dirname "$0")/.."

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-private-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins libqt6multimedia6 fonts-dejavu-core
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool openbox imagemagick x11-utils libx11-dev xclip poppler-utils
    clang-14 libclang-rt-14-dev
    desktop-file-utils appstream dpkg-dev file python3 man-db time git
    lintian mandoc
    pulseaudio pulseaudio-utils
    dbus dbus-bin at-spi2-core python3-pyatspi orca
)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() { # preset
    cmake --preset "$1"
    cmake --build --preset "$1"
}

# The sound test listens to the cues through a PulseAudio server with a null
# output. When none runs, one is started for the test run and stopped after.
sound_server() {
    tools/sound-server.sh usable && return 0
    local exports
    sound_folder=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-sound.XXXXXX")
    trap 'tools/sound-server.sh stop "$sound_folder"; rm -rf "$sound_folder"' EXIT
    if exports=$(tools/sound-server.sh start "$sound_folder"); then
        eval "$exports"
    else
        echo "No PulseAudio server could be started for the sound test" >&2
    fi
}

case "${1:-}" in
deps)
    install_missing
    ;;
play)
    install_missing
    build release
    exec build/release/bin/quorvane
    ;;
test)
    install_missing
    build dev
    sound_server
    ctest --preset dev
    ;;
*)
    echo "usage: tools/setup.sh play|test|deps" >&2
    exit 2
    ;;
esac

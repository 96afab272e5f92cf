#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private PulseAudio server with one null output, for the sound test, the
# start-latency benchmark and CI. Everything it keeps (socket, pid, cookie)
# lives in one folder of its own, so it never meets a desktop's server.
#
# The output has the format of the game's cues (22,050 Hz mono, 16-bit) and
# renders only forwards (norewinds), so its monitor records what the cue
# player sends sample for sample: nothing is resampled, and no stream that
# starts or stops makes the output render again what its monitor has already
# passed on.
#
#   tools/sound-server.sh start FOLDER   start it; print the shell lines that point clients at it
#   tools/sound-server.sh stop FOLDER    stop the server started in FOLDER
#   tools/sound-server.sh usable         is such a server reachable, with its output the default?
#
# `start` exits 1 when the server cannot be started; use it as
#   eval "$(tools/sound-server.sh start "$folder")"
# It also works as root: PulseAudio then only warns that it is not meant to
# run so, and it is kept away from root's own home and runtime folders.
set -euo pipefail

sink_name=quorvane_null

usage() {
    echo "usage: tools/sound-server.sh start FOLDER | stop FOLDER | usable" >&2
    exit 2
}

usable() {
    command -v pactl >/dev/null || return 1
    [ "$(timeout 5 pactl get-default-sink 2>/dev/null)" = "$sink_name" ]
}

start() {
    local folder=$1
    command -v pulseaudio >/dev/null || { echo "sound-server: pulseaudio is not installed" >&2; return 1; }
    mkdir -p "$folder"
    folder=$(cd "$folder" && pwd)
    chmod 700 "$folder"
    mkdir -p "$folder/home" "$folder/runtime"
    chmod 700 "$folder/runtime"
    local socket=$folder/runtime/native
    (
        export HOME=$folder/home XDG_CONFIG_HOME=$folder/home/config XDG_RUNTIME_DIR=$folder/runtime \
            PULSE_RUNTIME_PATH=$folder/runtime PULSE_STATE_PATH=$folder/home/state
        unset PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
        exec pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
            --realtime=no --high-priority=no --log-target=stderr --log-level=error \
            --load="module-null-sink sink_name=$sink_name rate=22050 channels=1 norewinds=1 sink_properties=device.description=Quorvane" \
            --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
            </dev/null >"$folder/server.log" 2>&1
    ) &
    echo $! >"$folder/pid"
    for _ in $(seq 100); do
        if PULSE_SERVER=unix:$socket timeout 5 pactl info >/dev/null 2>&1; then
            echo "export PULSE_SERVER=unix:$socket"
            return 0
        fi
        kill -0 "$(cat "$folder/pid")" 2>/dev/null || break
        sleep 0.1
    done
    echo "sound-server: pulseaudio did not start:" >&2
    cat "$folder/server.log" >&2 || true
    stop "$folder"
    return 1
}

stop() {
    local folder=$1 pid
    [ -f "$folder/pid" ] || return 0
    pid=$(cat "$folder/pid")
    rm -f "$folder/pid"
    kill "$pid" 2>/dev/null || return 0
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
}

case "${1:-}" in
start) [ $# -eq 2 ] || usage; start "$2" ;;
stop) [ $# -eq 2 ] || usage; stop "$2" ;;
usable) usable ;;
*) usage ;;
esac

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by end-to-end tests: a private PulseAudio server whose default sink
# is a null sink, so a test can record what the program plays without a sound
# card and without touching the user's own sound server.
#
#   pulse_start                start the server; exports the client environment
#   pulse_server_stop          stop the server alone, as if it went away
#   pulse_server_restart       start it again at the same address
#   pulse_record_start FILE    record the sink's monitor into FILE (WAV)
#   pulse_record_stop          stop recording and finish the file
#   pulse_stop                 stop everything started here and remove its files
#   sound_seconds FILE         seconds from the first to the last sound in FILE
#
# Every process is stopped by its own id; call pulse_stop from an EXIT trap.

PULSE_SINK_NAME=quillory_sink
PULSE_DIR=
PULSE_PID=
PULSE_REC_PID=

pulse_tools_present() {
    command -v pulseaudio >/dev/null && command -v pactl >/dev/null &&
        command -v parec >/dev/null && command -v sox >/dev/null
}

# Waits up to $1 tenths of a second for the command that follows to succeed.
pulse_wait_for() {
    local tries=$1
    shift
    while ! "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

pulse_start() {
    PULSE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quillory-pulse.XXXXXX")
    mkdir -m 700 "$PULSE_DIR/run" "$PULSE_DIR/home"
    cat >"$PULSE_DIR/server.pa" <<EOF
load-module module-native-protocol-unix socket=$PULSE_DIR/native
load-module module-null-sink sink_name=$PULSE_SINK_NAME
set-default-sink $PULSE_SINK_NAME
EOF
    printf 'autospawn = no\n' >"$PULSE_DIR/client.conf"

    export PULSE_SERVER="unix:$PULSE_DIR/native"
    export PULSE_COOKIE="$PULSE_DIR/home/.config/pulse/cookie"
    export PULSE_CLIENTCONFIG="$PULSE_DIR/client.conf"
    unset PULSE_SINK PULSE_SOURCE
    _pulse_launch
}

_pulse_launch() {
    # The server gets its own home and runtime folder (it writes its cookie
    # and state there); as root it warns that it is not a system server, which
    # is harmless for a private one.
    HOME="$PULSE_DIR/home" XDG_RUNTIME_DIR="$PULSE_DIR/run" XDG_CONFIG_HOME="$PULSE_DIR/home/.config" \
        pulseaudio --daemonize=no --exit-idle-time=-1 --use-pid-file=no -n \
        -F "$PULSE_DIR/server.pa" --log-target=file:"$PULSE_DIR/server.log" &
    PULSE_PID=$!
    if ! pulse_wait_for 100 pactl info; then
        echo "private PulseAudio did not start:" >&2
        cat "$PULSE_DIR/server.log" >&2 || true
        return 1
    fi
}

pulse_server_stop() {
    pulse_record_stop
    kill "$PULSE_PID" 2>/dev/null || true
    wait "$PULSE_PID" 2>/dev/null || true
    PULSE_PID=
}

pulse_server_restart() {
    _pulse_launch
}

pulse_record_start() {
    parec -d "$PULSE_SINK_NAME.monitor" --file-format=wav "$1" &
    PULSE_REC_PID=$!
    # Recording starts only once the server lists the recorder's stream.
    if ! pulse_wait_for 50 pulse_recorder_connected; then
        echo "parec did not connect to $PULSE_SINK_NAME.monitor" >&2
        return 1
    fi
}

pulse_recorder_connected() {
    [ -n "$(pactl list short source-outputs)" ]
}

pulse_record_stop() {
    if [ -n "$PULSE_REC_PID" ]; then
        kill -INT "$PULSE_REC_PID" 2>/dev/null || true
        wait "$PULSE_REC_PID" 2>/dev/null || true
        PULSE_REC_PID=
    fi
}

pulse_stop() {
    pulse_record_stop
    if [ -n "$PULSE_PID" ]; then
        kill "$PULSE_PID" 2>/dev/null || true
        wait "$PULSE_PID" 2>/dev/null || true
        PULSE_PID=
    fi
    if [ -n "$PULSE_DIR" ]; then
        rm -rf "$PULSE_DIR"
        PULSE_DIR=
    fi
}

sound_seconds() {
    sox "$1" -n silence 1 0.05 1% reverse silence 1 0.05 1% reverse stat 2>&1 |
        awk '/^Length \(seconds\)/ { print $3 }'
}

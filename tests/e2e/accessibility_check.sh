#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real game under Xvfb with a real AT-SPI bus (at-spi2-core in a
# private D-Bus session) and reads it as a screen reader would, with
# python3-pyatspi: every screen's controls named, no picture telling its word,
# a picture level and a sentence level solved through AT-SPI actions alone.
# Usage: accessibility_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
if ! command -v dbus-run-session >/dev/null || [ ! -x "$launcher" ] ||
    ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: needs dbus-run-session, at-spi2-core and python3-pyatspi" >&2
    exit 77
fi
# Everything runs in a D-Bus session of its own, which ends with the script.
if [ -z "${QUILLORY_PRIVATE_BUS:-}" ]; then
    QUILLORY_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
. "$here/game_env.sh"

e2e_begin
ATSPI_PID=
stop_all() {
    game_run_stop
    if [ -n "$ATSPI_PID" ]; then
        kill "$ATSPI_PID" 2>/dev/null || true
        wait "$ATSPI_PID" 2>/dev/null || true
    fi
}
trap stop_all EXIT

game_setup 1366 768
make_sentence_level "$WORK"

# The accessibility bus; its registry starts on demand.
"$launcher" --launch-immediately >"$X_DIR/atspi.log" 2>&1 &
ATSPI_PID=$!
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
game_start "$quillory" "$WORK"
game_wait_window
# Without a window manager nothing gives the window the keyboard's focus; a
# screen reader's user has it there.
xdotool search --name '^Quillory!$' windowfocus --sync

if ! timeout 150 /usr/bin/python3 "$here/atspi_check.py" "$LEVEL_WORD" "$RIGHT_CELL" on; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
    exit 1
fi

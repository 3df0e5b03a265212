# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by end-to-end checks that read the real game as a screen reader
# does: a real AT-SPI bus (at-spi2-core) in a private D-Bus session, read with
# python3-pyatspi (atspi_tree.py).
#
#   atspi_session SCRIPT ARGS...  skips (exit 77) without the tools; otherwise
#                                 runs SCRIPT again inside a D-Bus session of
#                                 its own, which ends with it; returns there
#   atspi_start                   starts the accessibility bus, logging into
#                                 $X_DIR, and has Qt programs join it
#   atspi_stop                    stops it; for an EXIT trap
ATSPI_LAUNCHER=/usr/libexec/at-spi-bus-launcher
ATSPI_PID=

atspi_session() {
    if ! command -v dbus-run-session >/dev/null || [ ! -x "$ATSPI_LAUNCHER" ] ||
        ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "SKIP: needs dbus-run-session, at-spi2-core and python3-pyatspi" >&2
        exit 77
    fi
    if [ -z "${QUILLORY_PRIVATE_BUS:-}" ]; then
        QUILLORY_PRIVATE_BUS=1 exec dbus-run-session -- bash "$@"
    fi
}

atspi_start() {
    # Its registry starts on demand.
    "$ATSPI_LAUNCHER" --launch-immediately >"$X_DIR/atspi.log" 2>&1 &
    ATSPI_PID=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    # The readers import atspi_tree.py from the source tree, which a run
    # must leave as it found it.
    export PYTHONDONTWRITEBYTECODE=1
}

atspi_stop() {
    if [ -n "$ATSPI_PID" ]; then
        kill "$ATSPI_PID" 2>/dev/null || true
        wait "$ATSPI_PID" 2>/dev/null || true
        ATSPI_PID=
    fi
}

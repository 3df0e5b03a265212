# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by end-to-end tests and benchmarks: a private X server (Xvfb) on a
# display number it picks itself, so runs in parallel never share a screen,
# and small helpers to start the game in it, drive it and read its pixels.
#
#   x_tools_present            whether Xvfb, xdotool, ImageMagick and xwininfo exist
#   x_start W H                start Xvfb with one W x H x 24 screen; exports DISPLAY
#                              and an English desktop (LANG=C.UTF-8)
#   x_stop                     stop the game and the server started here
#   game_start BINARY DIR      start the game with DIR as working directory
#   game_wait_window           wait until the game's window is mapped
#   click X Y                  move the pointer to X,Y and click the left button
#   shot FILE                  take a screenshot of the whole screen
#   pixels FILE X,Y ...        colours of points of a screenshot, as RRGGBB
#   colour_is RRGGBB COND      whether a colour meets a condition on r, g, b
#   wait_screen S COMMAND...   take screenshots until COMMAND accepts one
#   wait_pixel X,Y COND [S]    take screenshots until the colour at X,Y meets COND
#   share FILE X Y W H TEST    the share of pixels in a region that pass a test
#
# Every process is stopped by its own id; call x_stop from an EXIT trap.

X_PID=
X_DIR=
GAME_PID=

x_tools_present() {
    command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null &&
        command -v convert >/dev/null && command -v xwininfo >/dev/null
}

x_start() {
    X_DIR=$(mktemp -d "${TMPDIR:-/tmp}/quillory-x.XXXXXX")
    # Xvfb writes the display number it took to fd 3 once it accepts clients.
    Xvfb -displayfd 3 -screen 0 "${1}x${2}x24" -nolisten tcp -noreset \
        3>"$X_DIR/display" 2>"$X_DIR/xvfb.log" &
    X_PID=$!
    local tries=100
    until grep -q '^[0-9]' "$X_DIR/display" 2>/dev/null; do
        tries=$((tries - 1))
        if [ "$tries" -le 0 ] || ! kill -0 "$X_PID" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$X_DIR/xvfb.log" >&2
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n1 "$X_DIR/display")"
    # The game must draw into this server, whatever the caller's environment says.
    export QT_QPA_PLATFORM=xcb
    unset XAUTHORITY WAYLAND_DISPLAY
    # The programs show their texts in the desktop's language; the checks
    # expect English, whatever language the machine running them is set to.
    # A check of another language sets its own after this.
    export LANG=C.UTF-8
    unset LANGUAGE LC_ALL LC_MESSAGES
}

x_stop() {
    if [ -n "$GAME_PID" ]; then
        kill "$GAME_PID" 2>/dev/null || true
        wait "$GAME_PID" 2>/dev/null || true
        GAME_PID=
    fi
    if [ -n "$X_PID" ]; then
        kill "$X_PID" 2>/dev/null || true
        wait "$X_PID" 2>/dev/null || true
        X_PID=
    fi
    if [ -n "$X_DIR" ]; then
        rm -rf "$X_DIR"
        X_DIR=
    fi
}

game_start() {
    (cd "$2" && exec "$1") >"$X_DIR/game.log" 2>&1 &
    GAME_PID=$!
}

game_wait_window() {
    if ! timeout 20 xdotool search --sync --onlyvisible --name '^Quillory!$' >/dev/null; then
        echo "the game's window did not appear; its output:" >&2
        cat "$X_DIR/game.log" >&2
        return 1
    fi
}

click() {
    xdotool mousemove "$1" "$2" click 1
}

shot() {
    import -window root "$1"
}

# Colours of several points of one screenshot, as RRGGBB separated by spaces:
# pixels FILE X,Y [X,Y ...]. One ImageMagick call reads them all.
pixels() {
    local file=$1 format= point
    shift
    for point in "$@"; do
        format+="%[hex:p{$point}] "
    done
    convert "$file" -depth 8 -format "${format% }\n" info:
}

# Whether the colour RRGGBB satisfies an arithmetic condition on r, g and b
# (0..255): colour_is FF8000 'r > 200 && b < 50'.
colour_is() {
    local r=$((16#${1:0:2})) g=$((16#${1:2:2})) b=$((16#${1:4:2}))
    (($2))
}

# Takes screenshots into $X_DIR/poll.png until COMMAND (given the screenshot
# as its last argument) succeeds, for at most SECONDS.
wait_screen() { # SECONDS COMMAND...
    local deadline=$((SECONDS + $1))
    shift
    while :; do
        shot "$X_DIR/poll.png"
        if "$@" "$X_DIR/poll.png"; then
            return 0
        fi
        if [ "$SECONDS" -ge "$deadline" ]; then
            return 1
        fi
        sleep 0.05
    done
}

_pixel_meets() { # X,Y CONDITION FILE
    colour_is "$(pixels "$3" "$1")" "$2"
}

# Takes screenshots until the colour at X,Y meets CONDITION (as for
# colour_is), for at most SECONDS (default 10).
wait_pixel() { # X,Y CONDITION [SECONDS]
    if ! wait_screen "${3:-10}" _pixel_meets "$1" "$2"; then
        echo "pixel $1 is $(pixels "$X_DIR/poll.png" "$1"), expected $2" >&2
        return 1
    fi
}

# The share (0..1) of pixels in the W x H region at X,Y of a screenshot for
# which the ImageMagick -fx expression TEST (on r, g, b in 0..1) holds.
share() { # FILE X Y W H TEST
    convert "$1" -crop "${4}x${5}+$2+$3" +repage -fx "$6" -format '%[fx:mean]\n' info:
}

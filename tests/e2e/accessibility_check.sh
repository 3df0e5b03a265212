#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the real game under Xvfb with a real AT-SPI bus (at-spi2-core in a
# private D-Bus session) and reads it as a screen reader would, with
# python3-pyatspi: every screen's controls named, no picture telling its word,
# a level of each kind solved through AT-SPI actions alone.
# Usage: accessibility_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/atspi_env.sh"
atspi_session "$0" "$@"
. "$here/game_env.sh"

e2e_begin
trap 'game_run_stop; atspi_stop' EXIT

game_setup 1366 768
make_sentence_level "$WORK"
make_kind_levels "$WORK"

atspi_start
game_start "$quillory" "$WORK"
game_wait_window
# Without a window manager nothing gives the window the keyboard's focus; a
# screen reader's user has it there.
xdotool search --name '^Quillory!$' windowfocus --sync

if ! timeout 150 /usr/bin/python3 "$here/atspi_check.py" "$LEVEL_WORD" "$RIGHT_CELL" on \
    "$KIND_WORD" "${KIND_SENTENCE[*]}" "$CHOICE_RIGHT" "${CHOICE_WORDS[@]}"; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
    exit 1
fi

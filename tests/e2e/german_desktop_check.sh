#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a German desktop shows no English text of its own: it runs
# under LANG=de_DE.UTF-8 LANGUAGE=de with a real AT-SPI bus, walks the screens
# a child meets (home, the shop, the level selector, a picture level answered
# wrongly then rightly, the menu, About and Settings) and reads every name,
# description and text a screen reader could say. None may be an English text
# that the German translation file translates otherwise, and the window's and
# the screens' titles must be the German ones.
# The C library's de_DE.UTF-8 need not be installed: Qt takes the language
# from the variables themselves, as a desktop with the locale gives them.
# Usage: german_desktop_check.sh QUILLORY DE_TS [TRANSLATIONS]
#   DE_TS         the German translation file, the texts to look for
#   TRANSLATIONS  a folder holding quillory_de.qm to use instead of the
#                 game's own: the game is then copied into a folder laid out
#                 as an installed one, where it looks for translations first
set -euo pipefail
quillory=$(realpath "$1")
de_ts=$(realpath "$2")
translations=${3:+$(realpath "$3")}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/atspi_env.sh"
atspi_session "$0" "$@"
. "$here/game_env.sh"

e2e_begin
trap 'game_run_stop; atspi_stop' EXIT

game_setup 1366 768

if [ -n "$translations" ]; then
    # <prefix>/bin/quillory finds <prefix>/share/quillory/translations. A
    # link would not do: the program finds its folder through the file it
    # was started from, with links resolved. A hard link shares the file's
    # name in its own folder, so it is tried before a copy.
    prefix=$X_DIR/prefix
    mkdir -p "$prefix/bin" "$prefix/share/quillory/translations"
    cp "$translations/quillory_de.qm" "$prefix/share/quillory/translations/"
    ln "$quillory" "$prefix/bin/quillory" 2>/dev/null || cp "$quillory" "$prefix/bin/quillory"
    quillory=$prefix/bin/quillory
fi

atspi_start
# Only the game gets the German desktop; the tools reading it keep English.
LANG=de_DE.UTF-8 LANGUAGE=de game_start "$quillory" "$WORK"
# The window's title is German, so it is found by the program's id.
if ! window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$GAME_PID"); then
    echo "the game's window did not appear; its output:" >&2
    cat "$X_DIR/game.log" >&2
    exit 1
fi
window=$(head -n1 <<<"$window")
echo "the window's title: $(xdotool getwindowname "$window")"
# Without a window manager nothing gives the window the keyboard's focus.
xdotool windowfocus --sync "$window"

if ! timeout 150 /usr/bin/python3 "$here/german_desktop_check.py" "$de_ts" "$RIGHT_CELL" "$WRONG_CELL" \
    "$LEVEL_WORD"; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
    exit 1
fi

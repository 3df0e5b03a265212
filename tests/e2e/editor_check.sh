#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A level made in the real editor is solved in the real game: the editor,
# driven by keys alone, makes a picture level for "cat" from the picture
# library and saves it as level 3 of the game's folder; then the game opens
# that level and a click on the right cell earns the check mark and a token.
# Before that, level 1 is chosen in the list with the mouse and moved down
# with Alt+Down, which acts on the level the page shows.
# Usage: editor_check.sh QUILLORY_EDITOR QUILLORY
set -euo pipefail
editor_bin=$(realpath "$1")
quillory=$(realpath "$2")
. "$(dirname "$0")/game_env.sh"

e2e_begin

EDITOR_PID=
stop_editor() {
    if [ -n "$EDITOR_PID" ]; then
        kill "$EDITOR_PID" 2>/dev/null || true
        wait "$EDITOR_PID" 2>/dev/null || true
        EDITOR_PID=
    fi
}
trap 'stop_editor; game_run_stop' EXIT

game_setup 1366 768
(cd "$WORK" && exec "$editor_bin" "$WORK") >"$X_DIR/editor.log" 2>&1 &
EDITOR_PID=$!
# The title names the folder once the editor has read it.
if ! window=$(timeout 60 xdotool search --sync --onlyvisible --name "^Quillory Level Editor - $WORK\$"); then
    echo "the editor's window did not appear; its output:" >&2
    cat "$X_DIR/editor.log" >&2
    exit 1
fi
window=$(head -n1 <<<"$window")
xdotool windowfocus --sync "$window"
keys() {
    xdotool key --delay 150 "$@"
}
level=$WORK/GameData/Levels/3

# Ctrl+N: a new picture level; Alt+W: the word; Alt+R: "Fill the rest from
# the library", which puts the library's cat in a cell and marks it right;
# Ctrl+S saves it after the two levels already there.
keys ctrl+n alt+w
xdotool type --delay 80 cat
keys alt+r
sleep 1
keys ctrl+s
for _ in $(seq 100); do
    [ -f "$level/datelevel.txt" ] && break
    sleep 0.1
done
shot "$X_DIR/editor.png"
check "the editor saved level 3" test -f "$level/datelevel.txt"
check "level 3 asks for the cat" grep -q 'cat' "$level/datelevel.txt"
# The right cell is the value of line 2, from column 16.
answer=$(sed -n 2p "$level/datelevel.txt" | cut -c16-17 | tr -dc 0-9)
if [ -z "$answer" ]; then
    echo "FAIL: level 3 has no right picture" >&2
    exit 1
fi
check "level 3 has its fifteen pictures" test "$(ls "$level"/image*.png | wc -l)" -eq 15

# The list's rows are 46 pixels high below its header; level 1's row is the
# first. A click on its word opens it, and Alt+Down moves it below level 2.
first_level=$(cat "$WORK/GameData/Levels/1/datelevel.txt")
second_level=$(cat "$WORK/GameData/Levels/2/datelevel.txt")
xdotool mousemove --window "$window" 220 132 click 1
sleep 0.5
keys alt+Down
for _ in $(seq 50); do
    [ "$(cat "$WORK/GameData/Levels/2/datelevel.txt")" = "$first_level" ] && break
    sleep 0.1
done
check "level 1, chosen with the mouse, moved down to 2" \
    test "$(cat "$WORK/GameData/Levels/2/datelevel.txt")" = "$first_level"
check "level 2 moved up to 1" test "$(cat "$WORK/GameData/Levels/1/datelevel.txt")" = "$second_level"
check "the level made in the editor stayed level 3" grep -q 'cat' "$level/datelevel.txt"
stop_editor

green='g > r + 0.25 && g > b + 0.25'
mark_green() { # SCREENSHOT
    awk -v share="$(share "$1" $MARK_REGION "$green")" 'BEGIN { exit !(share > 0.2) }'
}
game_start "$quillory" "$WORK"
game_wait_window
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 20
open_level_selector
click ${LEVEL_STAR_XY[3]}
# The level is open once cell 1 shows a picture instead of the selector.
sleep 2
click ${CELL_XY[$answer]}
check "a click on the editor's right cell: the check mark" wait_screen 10 mark_green
keys Escape
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10
check "the right answer earned its token" cmp -s "$WORK/GameData/Data/tks.dat" <(printf '1\r\n')

if [ "$fail" -ne 0 ]; then
    echo "the editor's output:" >&2
    cat "$X_DIR/editor.log" >&2 || true
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

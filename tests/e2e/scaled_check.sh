#!/usr/bin/env bash
# Runs the real game at a display scale of 1.5 on a 2049 x 1152 screen (1366 x
# 768 in the game's own pixels) and checks that what the code places and what
# the layout places both land at 1.5 times their positions: the window, the
# level selector, the level buttons, the picture cells and the check mark.
# Usage: scaled_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
. "$(dirname "$0")/game_env.sh"

e2e_begin

export QT_SCALE_FACTOR=1.5
game_run_start "$quillory" 1366 768 1.5

check "the window covers the 2049 x 1152 screen" window_covers 2049 1152
check "the home screen shows the book at $BOOK_COVER_XY" wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10

check "\"Level Selector\" at $LEVELSELECT_XY opens the selector" open_level_selector
read -r star2 star3 < <(pixels "$X_DIR/poll.png" "$(comma ${LEVEL_STAR_XY[2]})" "$(comma ${LEVEL_STAR_XY[3]})")
check "level button 2 shows at ${LEVEL_STAR_XY[2]} ($star2)" colour_is "$star2" "$STAR"
check "level button 3 is hidden ($star3)" not colour_is "$star3" "$STAR"

click ${LEVEL_STAR_XY[1]}
wait_pixel "$(comma ${CELL_XY[1]})" "r == 255 && g == 0 && b == 0" 20 || true
check_cells "$X_DIR/poll.png"

green_mark() {
    awk -v share="$(share "$1" $MARK_REGION 'g > r + 0.25 && g > b + 0.25')" 'BEGIN { exit !(share > 0.2) }'
}
click ${CELL_XY[RIGHT_CELL]}
check "the right picture shows the check mark in $MARK_REGION" wait_screen 10 green_mark

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

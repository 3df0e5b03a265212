#!/usr/bin/env bash
# Plays level 1 in the real game on a 1366 x 768 screen as a player would:
# home, "Level Selector", level 1, a wrong picture, the right picture, "Return
# Home"; checks what shows on the screen at each step and the files on disk.
# Usage: game_window_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
. "$(dirname "$0")/game_env.sh"

e2e_begin

game_run_start "$quillory" 1366 768
shots=$X_DIR

check "the window covers the screen" window_covers 1366 768
check "GameData/Data was created" test -d "$WORK/GameData/Data"
check "GameData/Levels is there" test -d "$WORK/GameData/Levels"

# Mapped is not yet painted: wait for the home screen to show.
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10
cp "$shots/poll.png" "$shots/home.png"
read -r book star1 < <(pixels "$shots/home.png" "$(comma $BOOK_COVER_XY)" "$(comma ${LEVEL_STAR_XY[1]})")
check "the home screen shows the book ($book)" colour_is "$book" "$BOOK_COVER"
check "the home screen shows no level button ($star1)" not colour_is "$star1" "$STAR"

open_level_selector
shot "$shots/selector.png"
read -r star1 star2 star3 star6 book < <(pixels "$shots/selector.png" "$(comma ${LEVEL_STAR_XY[1]})" \
    "$(comma ${LEVEL_STAR_XY[2]})" "$(comma ${LEVEL_STAR_XY[3]})" "$(comma ${LEVEL_STAR_XY[6]})" \
    "$(comma $BOOK_COVER_XY)")
check "level button 1 shows ($star1)" colour_is "$star1" "$STAR"
check "level button 2 shows ($star2)" colour_is "$star2" "$STAR"
check "level button 3 is hidden, there is no level 3 ($star3)" not colour_is "$star3" "$STAR"
check "level button 6 is hidden, there is no level 6 ($star6)" not colour_is "$star6" "$STAR"
check "the book is hidden ($book)" not colour_is "$book" "$BOOK_COVER"

# The level opens only after "Level 1" has been spoken.
click ${LEVEL_STAR_XY[1]}
wait_pixel "$(comma ${CELL_XY[1]})" "r == 255 && g == 0 && b == 0" 20
shot "$shots/level.png"
check_cells "$shots/level.png"

green='g > r + 0.25 && g > b + 0.25'
red='r > g + 0.25 && r > b + 0.25'
marks() { # SCREENSHOT: the shares of green and of red in the mark's place
    echo "$(share "$1" $MARK_REGION "$green") $(share "$1" $MARK_REGION "$red")"
}
mark_shows() { # red|green SCREENSHOT
    awk -v share="$(share "$2" $MARK_REGION "${!1}")" 'BEGIN { exit !(share > 0.2) }'
}
read -r g r < <(marks "$shots/level.png")
check "no mark shows after loading (green $g, red $r)" awk -v g="$g" -v r="$r" 'BEGIN { exit !(g < 0.02 && r < 0.02) }'

click ${CELL_XY[WRONG_CELL]}
wait_screen 10 mark_shows red || true
read -r g r < <(marks "$shots/poll.png")
check "a wrong picture shows the red cross (green $g, red $r)" awk -v g="$g" -v r="$r" 'BEGIN { exit !(g < 0.02 && r > 0.2) }'

click ${CELL_XY[RIGHT_CELL]}
wait_screen 10 mark_shows green || true
read -r g r < <(marks "$shots/poll.png")
check "the right picture shows the green check mark (green $g, red $r)" awk -v g="$g" -v r="$r" 'BEGIN { exit !(g > 0.2 && r < 0.02) }'
check "no token before returning home" test ! -e "$WORK/GameData/Data/tks.dat"

click $RETURNHOME_XY
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10
check "the cells are gone from the home screen" not colour_is "$(pixels "$shots/poll.png" "$(comma ${CELL_XY[1]})")" "r == 255 && g == 0 && b == 0"
check "one token was earned and saved as \"1\\r\\n\"" cmp -s "$WORK/GameData/Data/tks.dat" <(printf '1\r\n')

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

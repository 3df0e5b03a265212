#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the real game without a drag: a picture level and a sentence level
# from the home screen to "Correct!" with `xdotool key` alone, then a sentence
# level with clicks alone (a word clicked into the blank, "Verify" clicked at
# once). Checks the check mark on the screen and the token file. Last, a word
# dragged across the sentence and let go away from the blank: it follows the
# pointer and goes home, leaving no trace on the sentence.
# Usage: keys_and_clicks_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
. "$(dirname "$0")/game_env.sh"

e2e_begin

game_setup 1366 768
make_sentence_level "$WORK"
game_start "$quillory" "$WORK"
game_wait_window

# Places in the sentence panel: Game centred, the game panel at 24,144 in
# it, the sentence panel at 48,89 in that.
sx=$(((1366 - 1065) / 2 + 24 + 48)) sy=$(((768 - 600) / 2 + 144 + 89))
word_xy() { # K: a point on word option K's silver, left of its text
    local lefts=(160 288 416 544 208 336 464 592) tops=(166 166 166 166 199 199 199 199)
    echo "$((sx + ${lefts[$1 - 1]} + 6)) $((sy + ${tops[$1 - 1]} + 5))"
}
BLANK_WORD_XY="$((sx + 380 + 6)) $((sy + 35 + 5))"
VERIFY_XY="$((sx + 368 + 76)) $((sy + 248 + 11))"
SILVER='r == 192 && g == 192 && b == 192'
green='g > r + 0.25 && g > b + 0.25'
mark_green() { # SCREENSHOT
    awk -v share="$(share "$1" $MARK_REGION "$green")" 'BEGIN { exit !(share > 0.2) }'
}
keys() {
    xdotool key --delay 150 "$@"
}

wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 20
# The first key shows where the focus is; Enter presses "Level Selector".
keys Tab Return
check "Tab, Enter: the level selector" wait_pixel "$(comma ${LEVEL_STAR_XY[1]})" "$STAR" 20
keys Return
check "Enter on \"Level 1\": the pictures" wait_pixel "$(comma ${CELL_XY[1]})" "r == 255 && g == 0 && b == 0" 20
keys Right Right Return
check "Right, Right, Enter on the third picture: the check mark" wait_screen 10 mark_green
keys Escape
check "Escape: home" wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10
check "the right answer earned its token on the way home" cmp -s "$WORK/GameData/Data/tks.dat" <(printf '1\r\n')

keys Return
wait_pixel "$(comma ${LEVEL_STAR_XY[3]})" "$STAR" 10
keys Right Right Return
check "Enter on \"Level 3\": the words" wait_pixel "$(comma $(word_xy 2))" "$SILVER" 20
keys Right Return
check "Right, Enter: the second word sits in the blank" wait_pixel "$(comma $BLANK_WORD_XY)" "$SILVER" 5
# From the word in the blank, Verify is eight controls on: the seven words
# left, then "Verify".
keys Tab Tab Tab Tab Tab Tab Tab Tab Return
check "Tab to \"Verify\", Enter: the check mark" wait_screen 10 mark_green
keys Escape
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10

# Clicks alone on the same sentence level.
open_level_selector
click ${LEVEL_STAR_XY[3]}
check "a click on \"Level 3\": the words" wait_pixel "$(comma $(word_xy 2))" "$SILVER" 20
click $(word_xy 3)
check "a click puts the third word in the blank" wait_pixel "$(comma $BLANK_WORD_XY)" "$SILVER" 5
click $(word_xy 2)
check "a click on the second word: it takes the blank, the third goes home" \
    wait_pixel "$(comma $(word_xy 3))" "$SILVER" 5
click $VERIFY_XY
check "\"Verify\" clicked at once: the check mark" wait_screen 10 mark_green

# The sentence line and the space above the words, which the dragged word
# crosses: the same, pixel for pixel, once the word has gone home.
sentence_area() { # SCREENSHOT
    convert "$1" -crop "961x150+$sx+$sy" +repage "$1.sentence.png"
    echo "$1.sentence.png"
}
same_pixels() { # A B
    [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]
}
keys Escape
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10
open_level_selector
click ${LEVEL_STAR_XY[3]}
wait_pixel "$(comma $(word_xy 1))" "$SILVER" 20
shot "$X_DIR/before_drag.png"
read -r wx wy < <(word_xy 1)
xdotool mousemove "$wx" "$wy" mousedown 1
for i in $(seq 1 40); do
    xdotool mousemove $((wx + 6 * i)) $((wy - 4 * i))
done
check "the dragged word follows the pointer above the sentence" \
    wait_pixel "$((wx + 240)),$((wy - 160))" "$SILVER" 5
for i in $(seq 1 20); do
    xdotool mousemove $((wx + 240 - 15 * i)) $((wy - 160 + 5 * i))
done
xdotool mouseup 1
check "let go away from the blank, the word goes home" wait_pixel "$(comma $(word_xy 1))" "$SILVER" 5
shot "$X_DIR/after_drag.png"
check "the sentence shows no trace of the drag" \
    same_pixels "$(sentence_area "$X_DIR/before_drag.png")" "$(sentence_area "$X_DIR/after_drag.png")"

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

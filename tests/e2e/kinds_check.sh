#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays one level of each further kind in the real game, each with another
# hand: a word spelt with keys alone (typed letters, first in a wrong order
# and taken back with Backspace), a sentence put in order by dragging its
# word tiles into their slots, a word chosen with clicks. Checks the screen
# after each step: the slots filled or empty, the tiles gone from or back in
# their row, the words' order in the slots, the cross or the check mark, and
# "Next Level" leading on.
# Usage: kinds_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
. "$(dirname "$0")/game_env.sh"

e2e_begin

game_setup 1366 768
make_sentence_level "$WORK"
make_kind_levels "$WORK"
game_start "$quillory" "$WORK"
game_wait_window

# The game panel lies at 24,144 in Game (centred), the further kinds' panel
# at 0,88 in that. Points below are in the kinds' panel's pixels.
gx=$(((1366 - 1065) / 2 + 24)) gy=$(((768 - 600) / 2 + 144))
kx=$gx ky=$((gy + 88))
at() { # X Y: a point of the panel, as X,Y on the screen
    echo "$((kx + $1)),$((ky + $2))"
}
# Four letters: 48-pixel slots in a centred row under the picture, the tiles
# in a row under them.
letter_left() { echo $((396 + 56 * ($1 - 1))); }
SPELLING_SLOT_TOP=128 SPELLING_TILE_TOP=184
# Three short words: 122 x 40 slots, their tiles 48 pixels lower.
word_left() { echo $((313 + 130 * ($1 - 1))); }
ORDER_SLOT_TOP=16 ORDER_TILE_TOP=104
ORDER_VERIFY_XY="$((kx + 428 + 76)) $((ky + 168 + 14))"
choice_xy() { echo "$((kx + 80 + 216 * ($1 - 1) + 100)) $((ky + 174 + 24))"; }
NEXT_LEVEL_XY="$((gx + 440 + 42)) $((gy + 416 + 11))"

# A tile and a filled slot are opaque cream; an empty slot lets the
# wallpaper through. Each is looked at just inside its top-left corner.
TILE='r == 253 && g == 243 && b == 208'
FILLED='r == 255 && g == 249 && b == 230'
EMPTY="! ($TILE) && ! ($FILLED)"
PICTURE="r == $((16#${KIND_PICTURE:0:2})) && g == $((16#${KIND_PICTURE:2:2})) && b == $((16#${KIND_PICTURE:4:2}))"
corner() { # LEFT TOP
    at $(($1 + 8)) $(($2 + 8))
}
# Takes screenshots until each group of points meets its condition (as for
# colour_is), for at most 10 seconds: looks COND "X,Y ..." [COND "X,Y ..."]...
# The last screenshot stays in $X_DIR/poll.png.
LOOKS_SEEN=()
looks() {
    if ! wait_screen 10 _looks "$@"; then
        echo "the points as last seen: ${LOOKS_SEEN[*]}" >&2
        return 1
    fi
}
_looks() { # COND POINTS ... FILE
    local args=("$@") conds=() points=() k point
    for ((k = 0; k + 1 < ${#args[@]} - 1; k += 2)); do
        for point in ${args[k + 1]}; do
            conds+=("${args[k]}")
            points+=("$point")
        done
    done
    read -r -a LOOKS_SEEN < <(pixels "${args[-1]}" "${points[@]}")
    for k in "${!points[@]}"; do
        colour_is "${LOOKS_SEEN[k]}" "${conds[k]}" || return 1
    done
}
spelling_points() { # TOP: the four letter places of a row
    local k
    for k in 1 2 3 4; do corner "$(letter_left $k)" "$1"; done
}
word_points() { # TOP: the three word places of a row
    local k
    for k in 1 2 3; do corner "$(word_left $k)" "$1"; done
}

green='g > r + 0.25 && g > b + 0.25'
red='r > g + 0.25 && r > b + 0.25'
mark_is() { # TEST SCREENSHOT
    awk -v share="$(share "$2" $MARK_REGION "$1")" 'BEGIN { exit !(share > 0.2) }'
}
keys() {
    xdotool key --delay 120 "$@"
}

# The width of the ink of a word on a tile or in a slot at LEFT,TOP, in a
# screenshot: its pixels darker than the cream, within the 2-pixel edge.
ink_width() { # FILE LEFT TOP
    convert "$1" -crop "114x32+$((kx + $2 + 4))+$((ky + $3 + 4))" +repage -colorspace gray \
        -threshold 80% -format '%@' info: 2>/dev/null | sed 's/x.*//'
}

# Spelling, with keys alone, from the home screen on.
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 20
# The first key shows where the focus is; Enter presses "Level Selector".
keys Tab Return
wait_pixel "$(comma ${LEVEL_STAR_XY[4]})" "$STAR" 20
# The focus lands on the first tile; a typed letter goes to its own tile,
# wherever that lies.
keys Right Right Right Return
check "level 4: the word's picture, four empty slots, four tiles" \
    looks "$PICTURE" "$(at 504 60)" "$EMPTY" "$(spelling_points $SPELLING_SLOT_TOP)" \
    "$TILE" "$(spelling_points $SPELLING_TILE_TOP)"
keys n o o m
check "typed n o o m: the four slots filled, no tile left in the row" \
    looks "$FILLED" "$(spelling_points $SPELLING_SLOT_TOP)" "$EMPTY" "$(spelling_points $SPELLING_TILE_TOP)"
# The board full, the focus went on to "Verify".
keys Return
check "Enter on \"Verify\": the cross" wait_screen 10 mark_is "$red"
keys BackSpace BackSpace BackSpace BackSpace
check "Backspace four times: the slots empty again, the four tiles back in their row" \
    looks "$EMPTY" "$(spelling_points $SPELLING_SLOT_TOP)" "$TILE" "$(spelling_points $SPELLING_TILE_TOP)"
keys m o o n Return
check "typed m o o n, Enter: the check mark" wait_screen 10 mark_is "$green"
# After a right answer the focus is on "Next Level".
keys Return

# Word order, with drags. Which tile holds which word shows in the width of
# its ink; the narrowest is the sentence's first word.
check "Enter on \"Next Level\": level 5's three empty slots and three tiles" \
    looks "$EMPTY" "$(word_points $ORDER_SLOT_TOP)" "$TILE" "$(word_points $ORDER_TILE_TOP)"
tiles=()
for k in 1 2 3; do
    tiles+=("$(ink_width "$X_DIR/poll.png" "$(word_left $k)" $ORDER_TILE_TOP) $k")
done
# Tile numbers, narrowest ink first: the words' order in the sentence.
read -r -a by_width < <(printf '%s\n' "${tiles[@]}" | sort -n | awk '{ printf "%s ", $2 } END { print "" }')
echo "the tiles holding \"${KIND_SENTENCE[*]}\", from the left: ${by_width[*]}"
drag_to_slot() { # TILE SLOT: grabs the tile at its middle, lets go on the slot's middle
    local x=$((kx + $(word_left "$1") + 61)) y=$((ky + ORDER_TILE_TOP + 20))
    local tx=$((kx + $(word_left "$2") + 61)) ty=$((ky + ORDER_SLOT_TOP + 20)) i
    xdotool mousemove "$x" "$y" mousedown 1
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((x + (tx - x) * i / 6)) $((y + (ty - y) * i / 6))
    done
    xdotool mouseup 1
}
# The last word first, into the last slot: a drop fills the slot it lands
# on, not the first free one.
for slot in 3 1 2; do
    drag_to_slot "${by_width[slot - 1]}" $slot
done
check "three tiles dragged: the slots filled, no tile left in the row" \
    looks "$FILLED" "$(word_points $ORDER_SLOT_TOP)" "$EMPTY" "$(word_points $ORDER_TILE_TOP)"
widths=()
for k in 1 2 3; do
    widths+=("$(ink_width "$X_DIR/poll.png" "$(word_left $k)" $ORDER_SLOT_TOP)")
done
check "the slots' words widen from left to right, as \"${KIND_SENTENCE[*]}\" does (${widths[*]})" \
    test "${widths[0]}" -lt "${widths[1]}" -a "${widths[1]}" -lt "${widths[2]}"
click $ORDER_VERIFY_XY
check "\"Verify\" clicked: the check mark" wait_screen 10 mark_is "$green"

# Read and choose, with clicks: judged at once.
click $NEXT_LEVEL_XY
check "\"Next Level\" clicked: level 6's picture above the four words" \
    looks "$PICTURE" "$(at 504 75)" "$TILE" "$(for k in 1 2 3 4; do corner $((80 + 216 * (k - 1))) 174; done)"
click $(choice_xy 1)
check "a wrong word clicked: the cross" wait_screen 10 mark_is "$red"
click $(choice_xy "$CHOICE_RIGHT")
check "the right word clicked: the check mark" wait_screen 10 mark_is "$green"

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a computer without sound: no sound server at the address
# it is given and no ALSA device. One error box appears; once it is dismissed
# a level opens with its pictures, the wrong and the right answer show their
# marks, and the sound button brings no second box.
# Usage: no_sound_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
. "$(dirname "$0")/game_env.sh"

e2e_begin
x_start 1366 768
WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillory-work.XXXXXX")
make_game_data "$WORK"
game_layout 1366 768
shots=$X_DIR

export PULSE_SERVER="unix:/nonexistent/quillory-no-sound-server"
export ALSA_CONFIG_PATH=/dev/null
game_start "$quillory" "$WORK"
game_wait_window

check "an error box says that sound cannot be played" wait_for 200 box_shows
shot "$shots/box.png"
for id in $(boxes); do
    xdotool windowfocus --sync "$id" key Return
done
check "the box closes with Return" wait_for 50 not box_shows

open_level_selector
click ${LEVEL_STAR_XY[1]}
check "level 1 opens with its pictures" wait_pixel "$(comma ${CELL_XY[1]})" "r == 255 && g == 0 && b == 0" 20

green='g > r + 0.25 && g > b + 0.25'
red='r > g + 0.25 && r > b + 0.25'
mark_shows() { # red|green SCREENSHOT
    awk -v share="$(share "$2" $MARK_REGION "${!1}")" 'BEGIN { exit !(share > 0.2) }'
}
click ${CELL_XY[WRONG_CELL]}
check "a wrong picture shows the red cross" wait_screen 10 mark_shows red
click $SOUND_XY
click ${CELL_XY[RIGHT_CELL]}
check "the right picture shows the green check mark" wait_screen 10 mark_shows green
shot "$shots/level.png"
# The struck-out loudspeaker shows that there is no sound.
struck_out() { awk -v share="$(share "$1" $MUTE_REGION "$red")" 'BEGIN { exit !(share > 0.01) }'; }
check "the loudspeaker shows struck out" struck_out "$shots/level.png"
sleep 0.5
check "no second box appeared" not box_shows

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

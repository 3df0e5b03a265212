#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The sound server goes away while the game runs, and comes back. The sound
# button then brings one error box and the struck-out loudspeaker; a second
# click brings no second box; once the server is back the same button is
# heard again and the loudspeaker shows plain, without a restart.
# Usage: sound_server_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
. "$(dirname "$0")/game_env.sh"

e2e_begin
box_count() { boxes | grep -c . || true; }
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }
red='r > g + 0.25 && r > b + 0.25'
struck_out() { awk -v share="$(share "$1" $MUTE_REGION "$red")" 'BEGIN { exit !(share > 0.01) }'; }
plain() { not struck_out "$1"; }
first_cell_shows() { colour_is "$(pixels "$1" "$(comma ${CELL_XY[1]})")" 'r == 255 && g == 0 && b == 0'; }

game_setup 1366 768
pulse_keep_sink_running
game_start "$quillory" "$WORK"
game_wait_window
open_level_selector
click ${LEVEL_STAR_XY[1]}
wait_screen 20 first_cell_shows

pulse_server_stop
wait "$SILENCE_PID" 2>/dev/null || true
SILENCE_PID=
click $SOUND_XY
check "one error box says that sound cannot be played" wait_for 100 box_shows
sleep 0.5
check "only one box shows ($(box_count))" test "$(box_count)" -eq 1
for id in $(boxes); do
    xdotool windowfocus --sync "$id" key Return
done
check "the box closes with Return" wait_for 50 not box_shows
check "the loudspeaker shows struck out" wait_screen 10 struck_out
click $SOUND_XY
sleep 1
check "a second click brings no second box" not box_shows

pulse_server_restart
pulse_keep_sink_running
record_start "$X_DIR/back.wav"
click $SOUND_XY
sleep 2
record_stop
check "speech is heard again ($(sound_seconds "$X_DIR/back.wav") s)" \
    more_than "$(sound_seconds "$X_DIR/back.wav")" 0.3
check "the loudspeaker shows plain again" wait_screen 10 plain
check "no box appeared once the server was back" not box_shows

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

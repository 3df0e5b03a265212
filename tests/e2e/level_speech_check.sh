#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Records what the real game plays while a level opens: "Level 1" is heard and
# the level shows only once it has been said; with mute on, opening a level is
# silent while the sound button still speaks the level's word. Prints how long
# the greeting and "Level 1" took.
# Usage: level_speech_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
. "$(dirname "$0")/game_env.sh"

e2e_begin
now_ms() { date +%s%3N; }
more_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# Seconds from the start of a recording to its first and to its last sound;
# nothing for a silent recording.
sound_span() {
    local total lead
    total=$(sox --i -D "$1")
    lead=$(sox "$1" -n silence 1 0.05 1% stat 2>&1 | awk '/^Length \(seconds\)/ { print $3 }')
    if more_than "${lead:-0}" 0; then
        awk -v t="$total" -v l="$lead" -v s="$(sound_seconds "$1")" 'BEGIN { printf "%.3f %.3f\n", t - l, t - l + s }'
    fi
}

red='r > g + 0.25 && r > b + 0.25'
muted_shows() { # SCREENSHOT: the red stroke over the loudspeaker
    awk -v share="$(share "$1" $MUTE_REGION "$red")" 'BEGIN { exit !(share > 0.01) }'
}
unmuted_shows() { not muted_shows "$1"; }
first_cell_shows() { colour_is "$(pixels "$1" "$(comma ${CELL_XY[1]})")" 'r == 255 && g == 0 && b == 0'; }

game_setup 1366 768
pulse_keep_sink_running
rec=$X_DIR

# The greeting, the first text of the process: recorded from before the start.
record_start "$rec/greeting.wav"
exec_ms=$(now_ms)
game_start "$quillory" "$WORK"
game_wait_window
open_level_selector
record_stop
recording_ms=$REC_START_MS
read -r first last < <(sound_span "$rec/greeting.wav") || true
check "a greeting was heard (${first:-none} to ${last:-none} s)" test -n "${last:-}"
if [ -n "${last:-}" ]; then
    awk -v r="$recording_ms" -v e="$exec_ms" -v f="$first" -v l="$last" \
        'BEGIN { printf "greeting sound from %.0f to %.0f ms after exec\n", r + f * 1000 - e, r + l * 1000 - e }'
fi

# "Level 1", with the time from the click to the end of its sound.
record_start "$rec/level.wav"
sleep 0.2
click_ms=$(now_ms)
click ${LEVEL_STAR_XY[1]}
wait_screen 20 first_cell_shows
shown_ms=$(now_ms)
record_stop
recording_ms=$REC_START_MS
read -r first last < <(sound_span "$rec/level.wav") || true
check "\"Level 1\" was heard (${first:-none} to ${last:-none} s)" \
    more_than "$(sound_seconds "$rec/level.wav")" 0.3
if [ -n "${last:-}" ]; then
    end_ms=$(awk -v r="$recording_ms" -v l="$last" 'BEGIN { printf "%.0f", r + l * 1000 }')
    awk -v r="$recording_ms" -v c="$click_ms" -v f="$first" -v e="$end_ms" -v s="$shown_ms" \
        'BEGIN { printf "level_speech click_to_sound_ms=%.0f click_to_end_ms=%.0f click_to_screen_seen_ms=%.0f\n",
                 r + f * 1000 - c, e - c, s - c }'
    # Both times err late: the recording's start is an upper bound and the
    # screen is seen one screenshot after it changed; hence the allowance.
    check "the level showed only once \"Level 1\" had been said" test "$shown_ms" -ge $((end_ms - 150))
fi

# Mute, then open the level again: nothing may be heard.
click $RETURNHOME_XY
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10
click $MUTE_XY
check "the mute button shows the loudspeaker struck out" wait_screen 10 muted_shows
open_level_selector
record_start "$rec/muted.wav"
click ${LEVEL_STAR_XY[1]}
wait_screen 20 first_cell_shows
record_stop
# Silence proves nothing unless the recorder was listening.
check "the recorder ran while the level opened ($(sox --i -D "$rec/muted.wav") s)" \
    more_than "$(sox --i -D "$rec/muted.wav")" 0.3
check "opening a level with mute on is silent ($(sound_seconds "$rec/muted.wav") s of sound)" \
    not more_than "$(sound_seconds "$rec/muted.wav")" 0

# The sound button speaks even when muted. A click on the struck-out
# loudspeaker is handled only after the word has been said.
record_start "$rec/word.wav"
click $SOUND_XY
click $MUTE_XY
wait_screen 20 unmuted_shows
record_stop
check "the sound button speaks while muted ($(sound_seconds "$rec/word.wav") s)" \
    more_than "$(sound_seconds "$rec/word.wav")" 0.3

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

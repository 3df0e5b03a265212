#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game plays a level's own recording on the sound button: level 1
# holds a sound.ogg of an 880 Hz tone, which the sink must carry at that
# frequency for its length; level 2 holds none and is heard as speech.
# Usage: level_recording_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
. "$(dirname "$0")/game_env.sh"

e2e_begin
TONE_HZ=880
TONE_SECONDS=1.5

# The sound in a recording's first channel, its silence at both ends cut off
# (the rough frequency is meant for one channel).
trimmed_stat() { # FILE
    sox "$1" -n remix 1 silence 1 0.05 1% reverse silence 1 0.05 1% reverse stat 2>&1
}
# Length and rough frequency (from zero crossings) of the sound in a recording.
heard() { # FILE
    trimmed_stat "$1" | awk '/^Length \(seconds\)/ { l = $3 } /^Rough +frequency/ { f = $3 }
        END { printf "%s %s\n", l + 0, f + 0 }'
}
near() { # VALUE WANT TOLERANCE
    awk -v v="$1" -v w="$2" -v t="$3" 'BEGIN { exit !(v >= w - t && v <= w + t) }'
}
between() { # VALUE LOW HIGH
    awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v >= lo && v <= hi) }'
}
first_cell_shows() { colour_is "$(pixels "$1" "$(comma ${CELL_XY[1]})")" 'r == 255 && g == 0 && b == 0'; }

game_setup 1366 768
pulse_keep_sink_running
sox -n -r 44100 -c 1 "$WORK/GameData/Levels/1/sound.ogg" synth "$TONE_SECONDS" sine "$TONE_HZ" vol 0.5
game_start "$quillory" "$WORK"
game_wait_window
rec=$X_DIR

# Clicks the sound button of an open level and records what the sink plays,
# for longer than the tone lasts.
record_sound_button() { # FILE
    record_start "$1"
    click $SOUND_XY
    sleep "$(awk -v s="$TONE_SECONDS" 'BEGIN { print s + 1 }')"
    record_stop
}

for level in 1 2; do
    open_level_selector
    click ${LEVEL_STAR_XY[level]}
    wait_screen 20 first_cell_shows
    record_sound_button "$rec/level$level.wav"
    click $RETURNHOME_XY
    wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10
done

read -r seconds frequency < <(heard "$rec/level1.wav")
check "level 1 is heard as its recording: ${seconds} s at about ${frequency} Hz" \
    eval "near $frequency $TONE_HZ 20 && near $seconds $TONE_SECONDS 0.2"
read -r seconds frequency < <(heard "$rec/level2.wav")
check "level 2 is heard as speech: ${seconds} s, not the tone (about ${frequency} Hz)" \
    eval "between $seconds 0.2 1.2 && ! near $frequency $TONE_HZ 20"

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

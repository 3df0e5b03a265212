#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a Spanish desktop (LANG=es_ES.UTF-8 LANGUAGE=es) speaks in
# the first player's talk mode, read through a private sound server and AT-SPI:
#  - without talk.txt the greeting is one English greeting, said once;
#  - with "talk=mine-then-english" it is said in Spanish, then in English: the
#    recording ends with an English greeting and lasts more than 1.5 times as
#    long as that greeting alone;
#  - after the right picture of a level whose glosses.txt has a Spanish
#    meaning, a screen reader finds "word · meaning", and the sound after the
#    answer lasts more than three times the English "Correct!" alone: the
#    result in both languages is about twice that, the word and its meaning
#    make up the rest.
# The greeting is drawn at random and the game offers no way to choose it, so
# the game's English voice (through speak_once) first says each greeting
# alone; a recording is matched to the greeting it ends with, and its length
# is compared with that greeting's own.
# The C library's es_ES.UTF-8 need not be installed: Qt takes the language
# from the variables themselves.
# Usage: spanish_desktop_check.sh QUILLORY SPEAK_ONCE
set -euo pipefail
quillory=$(realpath "$1")
speak_once=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/atspi_env.sh"
atspi_session "$0" "$@"
. "$here/game_env.sh"

e2e_begin
trap 'game_run_stop; atspi_stop' EXIT

GREETINGS=("Hello Again!" "Welcome Back!" "Welcome Back, Pal!" "Greetings!" "Hi there!")
MEANING=mariposa
# Two recordings of one text by one voice are this alike (from -1 to 1); a
# recording that ends with another text, or another voice, is far less.
ALIKE=0.9

at_least() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a >= b) }'; }
longer_than() { awk -v a="$1" -v b="$2" -v times="$3" 'BEGIN { exit !(a > b * times) }'; } # A B TIMES
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f\n", (b > 0 ? a / b : 0) }'; }
first_cell_shows() { colour_is "$(pixels "$1" "$(comma ${CELL_XY[1]})")" 'r == 255 && g == 0 && b == 0'; }
# Which greeting a recording ends with: sets k (its index) and likeness.
ending() { # RECORDING
    k=0 likeness=-1
    read -r k likeness < <(/usr/bin/python3 "$here/spanish_desktop_check.py" ending "$1" "${references[@]}") || true
}
# The greeting ending got alone: the recording ends with it and lasts as
# long, give or take 50 ms.
said_alone() { # SECONDS
    at_least "$likeness" "$ALIKE" && at_least "$1" "$(awk -v a="${alone[k]}" 'BEGIN { print a - 0.05 }')" &&
        at_least "$(awk -v a="${alone[k]}" 'BEGIN { print a + 0.05 }')" "$1"
}

# Starts the game on the Spanish desktop, recording from before the start
# until the level selector answers, which it does once the greeting is said.
greeting_recorded() { # FILE
    record_start "$1"
    LANG=es_ES.UTF-8 LANGUAGE=es game_start "$quillory" "$WORK"
    # The window's title is Spanish, so it is found by the program's id.
    if ! timeout 20 xdotool search --sync --onlyvisible --pid "$GAME_PID" >/dev/null; then
        echo "the game's window did not appear; its output:" >&2
        cat "$X_DIR/game.log" >&2
        exit 1
    fi
    open_level_selector
    record_stop
}

game_stop() {
    kill "$GAME_PID" 2>/dev/null || true
    wait "$GAME_PID" 2>/dev/null || true
    GAME_PID=
}

game_setup 1366 768
pulse_keep_sink_running
rec=$X_DIR
printf 'es\t%s\n' "$MEANING" >"$WORK/GameData/Levels/1/glosses.txt"

# The game's English voice saying each greeting, and "Correct!", alone.
references=()
for text in "${GREETINGS[@]}" "Correct!"; do
    references+=("$rec/english${#references[@]}.wav")
    record_start "${references[-1]}"
    "$speak_once" "$text" >/dev/null
    record_stop
done
alone=()
for file in "${references[@]}"; do
    alone+=("$(sound_seconds "$file")")
done
correct_alone=${alone[-1]}
unset 'references[-1]'

atspi_start

# English only, as without talk.txt.
greeting_recorded "$rec/english_only.wav"
game_stop
english_only=$(sound_seconds "$rec/english_only.wav")
ending "$rec/english_only.wav"
echo "greeting in English only: ${english_only} s, \"${GREETINGS[k]}\" (${alone[k]} s alone, likeness $likeness)"
check "without talk.txt the greeting is one English greeting said once ($english_only s, \"${GREETINGS[k]}\" alone ${alone[k]} s, likeness $likeness)" \
    said_alone "$english_only"

# My language, then English.
mkdir -p "$WORK/GameData/Data"
printf 'talk=mine-then-english\n' >"$WORK/GameData/Data/talk.txt"
greeting_recorded "$rec/both.wav"
both=$(sound_seconds "$rec/both.wav")
ending "$rec/both.wav"
echo "greeting in Spanish, then English: ${both} s, ending with \"${GREETINGS[k]}\" (${alone[k]} s alone, likeness $likeness): $(ratio "$both" "${alone[k]}") times as long; English only above: $(ratio "$both" "$english_only") times"
check "in \"my language, then English\" the greeting ends in English (\"${GREETINGS[k]}\", likeness $likeness)" \
    at_least "$likeness" "$ALIKE"
check "in \"my language, then English\" the greeting lasts more than 1.5 times the English alone ($both s against ${alone[k]} s)" \
    longer_than "$both" "${alone[k]}" 1.5

# Level 1's right picture, its word and meaning shown and said.
click ${LEVEL_STAR_XY[1]}
check "level 1 opens" wait_screen 20 first_cell_shows
record_start "$rec/right.wav"
click ${CELL_XY[RIGHT_CELL]}
# The game answers a screen reader only once it has said everything, so the
# recording holds it all when the label is found.
check "a screen reader finds \"$LEVEL_WORD · $MEANING\" after the right answer" \
    /usr/bin/python3 "$here/spanish_desktop_check.py" shows "$LEVEL_WORD · $MEANING"
record_stop
right=$(sound_seconds "$rec/right.wav")
echo "after the right answer: ${right} s of sound; \"Correct!\" alone: ${correct_alone} s; $(ratio "$right" "$correct_alone") times"
check "the sound after the right answer lasts more than three times the English \"Correct!\" alone ($right s against $correct_alone s)" \
    longer_than "$right" "$correct_alone" 3

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Speaks "Level 3" twice through the real voice into a private sound server and
# checks that speech was recorded and that each text blocked until played.
# Usage: speech_sound_check.sh SPEAK_ONCE
set -euo pipefail
speak_once=$1
. "$(dirname "$0")/pulse_env.sh"

if ! pulse_tools_present; then
    echo "SKIP: needs pulseaudio, pulseaudio-utils and sox" >&2
    exit 77
fi

trap pulse_stop EXIT
pulse_start
recording=$PULSE_DIR/level3.wav
pulse_record_start "$recording"

start=$(date +%s%N)
"$speak_once" "Level 3" "Level 3" | tee "$PULSE_DIR/times.txt"
echo "speak_once ran $(( ($(date +%s%N) - start) / 1000000 )) ms"
pulse_record_stop

seconds=$(sound_seconds "$recording")
echo "recorded $seconds s from the first to the last sound"
fail=0
if ! awk -v s="$seconds" 'BEGIN { exit !(s > 0.3) }'; then
    echo "FAIL: expected more than 0.3 s of sound" >&2
    fail=1
fi
# "Level 3" lasts about 0.6 s; a text that returns much sooner was not waited for.
while read -r ms; do
    if [ "$ms" -lt 400 ]; then
        echo "FAIL: a text returned after $ms ms, before it could have been played" >&2
        fail=1
    fi
done < <(sed -n 's/.* in \([0-9]*\) ms$/\1/p' "$PULSE_DIR/times.txt")
exit $fail

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark under a private X server (1366 x 768) and sound server:
#   startup          time from exec to the first painted frame of the home
#                    screen, against a minimal Qt program that paints one
#                    full-screen picture and one line of text in the game's
#                    font, median of RUNS runs each, alternating
#   startup_vs_picture
#                    the same, against the program painting the picture alone
#   startup_language the game on a German desktop, its translation loaded,
#                    against the game in English, in the same runs
#   startup_rss_mib  resident memory of the game once started and greeted
#   idle_cpu_percent CPU the game then uses over 10 idle seconds, the poll
#                    running, in percent of one core
#
#   startup.sh QUILLORY MINIMAL_PICTURE PICTURE [RUNS]
#
# All print the wall-clock time of their first painted frame through the same
# probe (the game with QUILLORY_BENCH_FIRST_PAINT set); the clock is read here
# just before each is started. Lines for the table read "name ratio=R target<=T PASS|FAIL"
# or "name value=V target<=T PASS|FAIL"; other lines begin with "#".
set -euo pipefail
quillory=$(realpath "$1")
minimal=$(realpath "$2")
picture=$(realpath "$3")
runs=${4:-7}
. "$(dirname "$0")/../tests/e2e/game_env.sh"

if ! pulse_tools_present || ! x_tools_present; then
    echo "# startup: SKIP, needs Xvfb, xdotool, ImageMagick, x11-utils, pulseaudio, pulseaudio-utils and sox"
    exit 0
fi
trap game_run_stop EXIT
game_setup 1366 768

# Runs a program until its first frame; prints "milliseconds-since-exec rss-kib".
first_paint() { # DIR COMMAND...
    local dir=$1 t0 out
    shift
    t0=$EPOCHREALTIME
    out=$(cd "$dir" && timeout 60 "$@" 2>/dev/null </dev/null) || true
    awk -v t0="$t0" -F= '/^first_paint_epoch_ms=/ { ms = $2 - t0 * 1000 } /^rss_kib=/ { rss = $2 }
        END { if (ms == "") exit 1; printf "%.1f %d\n", ms, rss }' <<<"$out"
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

verdict() { # VALUE TARGET
    awk -v v="$1" -v t="$2" 'BEGIN { print (v <= t) ? "PASS" : "FAIL" }'
}

# The line the text baseline draws: a caption of the home screen.
text="Level Selector"

game_ms=() minimal_ms=() game_rss=() minimal_rss=() text_ms=() text_rss=() german_ms=()
for _ in $(seq "$runs"); do
    read -r ms rss < <(QUILLORY_BENCH_FIRST_PAINT=1 first_paint "$WORK" "$quillory") || {
        echo "# startup: the game printed no first frame; its output follows"
        (cd "$WORK" && QUILLORY_BENCH_FIRST_PAINT=1 timeout 60 "$quillory" 2>&1 | sed 's/^/# /') || true
        exit 0
    }
    game_ms+=("$ms") game_rss+=("$rss")
    read -r ms rss < <(first_paint "$WORK" "$minimal" "$picture")
    minimal_ms+=("$ms") minimal_rss+=("$rss")
    read -r ms rss < <(first_paint "$WORK" "$minimal" "$picture" --text "$text")
    text_ms+=("$ms") text_rss+=("$rss")
    read -r ms rss < <(LANGUAGE=de QUILLORY_BENCH_FIRST_PAINT=1 first_paint "$WORK" "$quillory") || {
        echo "# startup: the game in German printed no first frame"
        exit 0
    }
    german_ms+=("$ms")
done
game=$(printf '%s\n' "${game_ms[@]}" | median)
base=$(printf '%s\n' "${minimal_ms[@]}" | median)
with_text=$(printf '%s\n' "${text_ms[@]}" | median)
echo "# startup: game ${game_ms[*]} ms; picture and text ${text_ms[*]} ms; picture ${minimal_ms[*]} ms"
echo "# startup: medians game $game ms, picture and text $with_text ms, picture $base ms" \
    "(of $runs runs each)"
echo "# startup: resident at first frame: game $(printf '%s\n' "${game_rss[@]}" | median) KiB," \
    "picture and text $(printf '%s\n' "${text_rss[@]}" | median) KiB," \
    "picture $(printf '%s\n' "${minimal_rss[@]}" | median) KiB"
ratio=$(awk -v g="$game" -v b="$with_text" 'BEGIN { printf "%.2f", g / b }')
echo "startup ratio=$ratio target<=1.25 $(verdict "$ratio" 1.25)"
ratio=$(awk -v g="$game" -v b="$base" 'BEGIN { printf "%.2f", g / b }')
echo "startup_vs_picture ratio=$ratio target<=1.60 $(verdict "$ratio" 1.60)"
german=$(printf '%s\n' "${german_ms[@]}" | median)
echo "# startup_language: German ${german_ms[*]} ms; median $german ms against English $game ms"
ratio=$(awk -v g="$german" -v b="$game" 'BEGIN { printf "%.2f", g / b }')
echo "startup_language ratio=$ratio target<=1.05 $(verdict "$ratio" 1.05)"

# The game as a player starts it: greeting included, then left alone.
game_start "$quillory" "$WORK"
game_wait_window
# The greeting has long been said by then; it is not idle time.
sleep 5
pid=$GAME_PID
rss_kib=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
peak_kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status")
rss_mib=$(awk -v k="$rss_kib" 'BEGIN { printf "%.1f", k / 1024 }')
echo "# startup_rss: resident $rss_kib KiB, peak $peak_kib KiB"
echo "startup_rss_mib value=$rss_mib target<=60 $(verdict "$rss_mib" 60)"

# CPU time: clock ticks of all threads, dead ones included, from the process's
# stat; and nanoseconds from each live thread's schedstat, far finer.
ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
run_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
t0=$EPOCHREALTIME ticks0=$(ticks) ns0=$(run_ns)
sleep 10
t1=$EPOCHREALTIME ticks1=$(ticks) ns1=$(run_ns)
hz=$(getconf CLK_TCK)
read -r by_ticks by_ns < <(awk -v t0="$t0" -v t1="$t1" -v a="$ticks0" -v b="$ticks1" -v hz="$hz" -v n0="$ns0" -v n1="$ns1" \
    'BEGIN { w = t1 - t0; printf "%.3f %.3f\n", 100 * (b - a) / hz / w, 100 * (n1 - n0) / 1e9 / w }')
echo "# idle_cpu: utime+stime $by_ticks %, threads' run time $by_ns % over 10 s"
# The finer figure, unless a thread ended in between and took its time with
# it: then the ticks exceed it by more than their rounding (two ticks).
value=$by_ns
if awk -v a="$by_ticks" -v b="$by_ns" -v hz="$hz" 'BEGIN { exit !(a > b + 2 * 100 / hz / 10) }'; then
    value=$by_ticks
fi
echo "idle_cpu_percent value=$value target<=0.30 $(verdict "$value" 0.30)"

# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by end-to-end tests and benchmarks that run the real game: the
# private sound and X servers, a small game data tree, and where the controls
# a player uses lie on the screen.
#
#   make_game_data DIR         picture levels 1 and 2 under DIR/GameData/Levels
#   make_sentence_level DIR    sentence level 3 under DIR/GameData/Levels
#   make_kind_level DIR N LINE...
#                              level N of a further kind, from its lines
#   make_kind_levels DIR       levels 4 to 6: spelling, word order, read and choose
#   game_layout SW SH [SCALE]  sets the screen points below for a logical screen
#                              of SW x SH shown at SCALE device pixels per pixel
#   game_setup SW SH [SCALE]   sound server, X server, data tree and layout;
#                              sets WORK (the game's working directory)
#   game_run_start BINARY SW SH [SCALE]
#                              game_setup, then the game, waiting for its window
#   game_run_stop              stops all of it; for an EXIT trap
e2e_dir=$(dirname "${BASH_SOURCE[0]}")
. "$e2e_dir/pulse_env.sh"
. "$e2e_dir/x_env.sh"

# Level 1's pictures, image1 to image15: solid colours far apart, so a cell
# showing the wrong picture, or none, never passes for the right one.
LEVEL_COLOURS=(FF0000 00A000 0000FF FFFF00 FF00FF 00FFFF 800000 008080
    000080 808000 800080 FF8000 8000FF 0080FF 404040)
# The right picture of level 1 and a wrong one.
RIGHT_CELL=3
WRONG_CELL=1
LEVEL_WORD="butterfly"

make_game_data() {
    local level=$1/GameData/Levels
    mkdir -p "$level/1" "$level/2"
    printf 'Exercise: select picture\r\nRight picture: %d\r\nSound text: %s\r\n' \
        "$RIGHT_CELL" "$LEVEL_WORD" >"$level/1/datelevel.txt"
    local colours=() c
    for c in "${LEVEL_COLOURS[@]}"; do
        colours+=("xc:#$c")
    done
    convert -size 8x8 "${colours[@]}" -scene 1 +adjoin "$level/1/image%d.png"
    printf 'Exercise: select picture\r\nRight picture: 1\r\nSound text: cat\r\n' >"$level/2/datelevel.txt"
    cp "$level"/1/image*.png "$level/2/"
}

# Level 3 is a sentence level; its right word is the second, "on".
make_sentence_level() {
    mkdir -p "$1/GameData/Levels/3"
    {
        printf 'Exercise: make propositions\r\nSound text: The cat sits on the mat\r\nRight word: 2\r\n'
        printf 'Before: The cat sits\r\nAfter:  the mat.\r\n'
        printf 'Word:   %s\r\n' in on under at by up of to
    } >"$1/GameData/Levels/3/datelevel.txt"
}

# Level N of a further kind, its file from LINE...; a spelling or choosing
# level shows image1.png, a solid KIND_PICTURE.
KIND_PICTURE=FF8000
make_kind_level() { # DIR N LINE...
    local level=$1/GameData/Levels/$2
    shift 2
    mkdir -p "$level"
    printf '%s\r\n' "$@" >"$level/datelevel.txt"
    case $1 in
    *'spell word' | *'choose word') convert -size 8x8 "xc:#$KIND_PICTURE" "$level/image1.png" ;;
    esac
}

# One level of each further kind. The spelling word has a letter twice. The
# sentence's words differ in length, so that a screenshot tells its tiles
# apart by the width of their ink: "I" is the narrowest, "apples." the
# widest. The word to choose is the third of four.
KIND_WORD=moon
KIND_SENTENCE=(I eat apples.)
CHOICE_WORDS=(cot hat cat cap)
CHOICE_RIGHT=3
make_kind_levels() { # DIR
    make_kind_level "$1" 4 'Exercise: spell word' "Sound text: $KIND_WORD" 'Extra letters: '
    make_kind_level "$1" 5 'Exercise: order words' "Sound text: ${KIND_SENTENCE[*]}"
    make_kind_level "$1" 6 'Exercise: choose word' "Sound text: ${CHOICE_WORDS[CHOICE_RIGHT - 1]}" \
        "Right word: $CHOICE_RIGHT" "${CHOICE_WORDS[@]/#/Word:   }"
}

# Screen point of a point given in the game's logical pixels.
_at() { # X Y
    awk -v x="$1" -v y="$2" -v s="$LAYOUT_SCALE" 'BEGIN { printf "%d %d\n", x * s, y * s }'
}

# Places from the main window's layout: Game centred on the screen (truncated),
# the panels inside it, and the centres of the controls inside those.
game_layout() {
    local sw=$1 sh=$2
    LAYOUT_SCALE=${3:-1}
    local gx=$(((sw - 1065) / 2)) gy=$(((sh - 600) / 2))
    local lx=$((gx + 120)) ly=$((gy + 128))         # levels
    local px=$((gx + 24)) py=$((gy + 144))          # gamepn
    local cx=$((px + 40)) cy=$((py + 89))           # game1pictures
    LEVELSELECT_XY=$(_at $((gx + 384 + 168)) $((gy + 378 + 48)))
    MUTE_XY=$(_at $((gx + 27 + 15)) $((gy + 24 + 15)))
    MUTE_REGION="$(_at $((gx + 27)) $((gy + 24))) $(_at 30 30)"
    RETURNHOME_XY=$(_at $((px + 24 + 68)) $((py + 16 + 24)))
    SOUND_XY=$(_at $((px + 473 + 20)) $((py + 42 + 20)))
    # A point on the open book's blue cover, seen on the home screen only.
    BOOK_COVER_XY=$(_at $((gx + 464 + 11)) $((gy + 168 + 48)))
    # The check mark and the cross share one 41 x 41 place.
    local mx my
    read -r mx my < <(_at $((px + 384)) $((py + 376)))
    MARK_REGION="$mx $my $(_at 41 41)"
    # Level buttons: the middle of the star icon above the caption.
    local lefts=(72 216 368 520 672) k
    LEVEL_STAR_XY=()
    for k in 0 1 2 3 4; do
        LEVEL_STAR_XY[k + 1]=$(_at $((lx + ${lefts[k]} + 56)) $((ly + 40 + 40)))
        LEVEL_STAR_XY[k + 6]=$(_at $((lx + ${lefts[k]} + 56)) $((ly + 176 + 40)))
    done
    local row1=(96 216 337 456 576 697 817) row2=(40 160 281 400 520 641 761 864)
    # Each 97 x 89 cell's middle, and points 3 pixels inside two opposite
    # corners, which a cell shifted by a few pixels no longer covers.
    CELL_XY=()
    CELL_CORNERS_XY=()
    local cell left top
    for cell in $(seq 1 15); do
        if [ "$cell" -le 7 ]; then
            left=$((cx + ${row1[cell - 1]})) top=$((cy + 8))
        else
            left=$((cx + ${row2[cell - 8]})) top=$((cy + 119))
        fi
        CELL_XY[cell]=$(_at $((left + 48)) $((top + 44)))
        CELL_CORNERS_XY[cell]="$(comma $(_at $((left + 3)) $((top + 3)))) $(comma $(_at $((left + 93)) $((top + 85))))"
    done
}

# A point given as two words X Y, as "X,Y" for pixels and wait_pixel.
comma() {
    echo "$1,$2"
}

# Whether the game's window lies at 0,0 and is W x H device pixels.
window_covers() { # W H
    local geometry
    geometry=$(xwininfo -name 'Quillory!')
    grep -q 'Absolute upper-left X: *0$' <<<"$geometry" &&
        grep -q 'Absolute upper-left Y: *0$' <<<"$geometry" &&
        grep -q "Width: $1\$" <<<"$geometry" && grep -q "Height: $2\$" <<<"$geometry"
}

# Checks that every cell of level 1 shows its picture, at its centre and at two
# opposite corners, in a screenshot.
check_cells() { # SCREENSHOT
    local points=() seen k colours want
    for k in $(seq 1 15); do
        points+=("$(comma ${CELL_XY[k]})" ${CELL_CORNERS_XY[k]})
    done
    read -r -a seen < <(pixels "$1" "${points[@]}")
    for k in $(seq 1 15); do
        colours="${seen[3 * k - 3]} ${seen[3 * k - 2]} ${seen[3 * k - 1]}"
        want="${LEVEL_COLOURS[k - 1]}"
        check "cell $k at ${CELL_XY[k]} shows picture $k from corner to corner ($colours)" \
            test "${colours^^}" = "$want $want $want"
    done
}

# Runs a command and succeeds when it fails; for checks that take a command.
not() {
    ! "$@"
}

# Waits up to TENTHS tenths of a second for the command to succeed.
wait_for() { # TENTHS COMMAND...
    local tries=$1
    shift
    until "$@"; do
        tries=$((tries - 1))
        [ "$tries" -gt 0 ] || return 1
        sleep 0.1
    done
}

# The game's error boxes on the screen (window ids), and whether one shows.
boxes() { xdotool search --onlyvisible --name '^Quillory$' 2>/dev/null || true; }
box_shows() { [ -n "$(boxes)" ]; }

# A level button's star is yellow; the selector's background is a pale blue or green.
STAR='r > 200 && g > 150 && b < 120'
BOOK_COVER='b > 180 && r < 120'

# Everything but the game itself: sound and X servers, data tree and layout.
game_setup() { # SW SH [SCALE]
    local sw=$1 sh=$2 scale=${3:-1}
    pulse_start
    x_start "$(awk -v w="$sw" -v s="$scale" 'BEGIN { print int(w * s + 0.5) }')" \
        "$(awk -v h="$sh" -v s="$scale" 'BEGIN { print int(h * s + 0.5) }')"
    WORK=$(mktemp -d "${TMPDIR:-/tmp}/quillory-work.XXXXXX")
    make_game_data "$WORK"
    game_layout "$sw" "$sh" "$scale"
}

game_run_start() { # BINARY SW SH [SCALE]
    game_setup "$2" "$3" "${4:-1}"
    game_start "$1" "$WORK"
    game_wait_window
}

# An idle null sink delivers nothing to its monitor, so a recording would
# start only at the first sound and lose its tie to the clock. A stream of
# digital silence keeps the sink running: time in a recording is then time
# since the recording began.
SILENCE_PID=
pulse_keep_sink_running() {
    pacat --playback --latency-msec=20 --raw --format=s16le --rate=44100 --channels=2 /dev/zero &
    SILENCE_PID=$!
}

# Recording the sink with its time tied to the clock (keep the sink running,
# above). REC_START_MS is the clock at the recording's first sample, known
# only once the recording has stopped.
REC_BYTES_PER_SECOND=176400 # s16le, 2 channels, 44100 Hz
record_start() { # FILE
    REC_FILE=$1
    parec -d "$PULSE_SINK_NAME.monitor" --latency-msec=20 --format=s16le --rate=44100 --channels=2 \
        --file-format=wav "$REC_FILE" &
    PULSE_REC_PID=$!
    REC_LAUNCH_MS=$(date +%s%3N)
    pulse_wait_for 50 pulse_recorder_connected
}

# Milliseconds of sound in the recording so far (after a 44-byte header).
_record_ms() {
    echo $((($(stat -c %s "$REC_FILE") - 44) * 1000 / REC_BYTES_PER_SECOND))
}

# The monitor hands its sound over late and in bursts, and what it has not
# handed over when the recorder stops is lost: wait until the file holds
# everything up to now, then stop. The file never holds more than the time
# since its first sample, so the least of "clock minus length" over a few
# looks is close to when that first sample was taken.
record_stop() {
    local until=$(($(date +%s%3N) + 300)) now anchor=
    for _ in $(seq 100); do
        # Length first, clock after: a delay between them only loosens the bound.
        local length=$(_record_ms)
        now=$(date +%s%3N)
        local t=$((now - length))
        if [ -z "$anchor" ] || [ "$t" -lt "$anchor" ]; then
            anchor=$t
        fi
        # Caught up and sampled for a while after.
        [ $((anchor + length)) -ge "$until" ] && [ "$now" -ge $((until + 300)) ] && break
        sleep 0.05
    done
    pulse_record_stop
    REC_START_MS=$anchor
}

game_run_stop() {
    x_stop
    if [ -n "$SILENCE_PID" ]; then
        kill "$SILENCE_PID" 2>/dev/null || true
        wait "$SILENCE_PID" 2>/dev/null || true
        SILENCE_PID=
    fi
    pulse_stop
    if [ -n "${WORK:-}" ]; then
        rm -rf "$WORK"
        WORK=
    fi
}

# Clicks "Level Selector" and waits until level 1's button shows. The game
# answers only once its greeting has been spoken, so this also waits for that.
open_level_selector() {
    click $LEVELSELECT_XY
    wait_pixel "$(comma ${LEVEL_STAR_XY[1]})" "$STAR" 20
}

# The common start of a check script: without the tools it skips (exit 77);
# every process it starts is stopped on exit; `check` counts failures in $fail.
e2e_begin() {
    if ! pulse_tools_present || ! x_tools_present; then
        echo "SKIP: needs Xvfb, xdotool, ImageMagick, x11-utils, pulseaudio, pulseaudio-utils and sox" >&2
        exit 77
    fi
    trap game_run_stop EXIT
    fail=0
}

check() { # DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAIL: $what" >&2
        fail=1
    fi
}

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Exit Game" with a classroom's server that has stopped answering: the real
# game, sending to the test server, answers a level; the server is frozen
# (every process of it stopped with SIGSTOP) and the game answers again, so
# its sender waits on the server; "Exit Game" must end the process within a
# second. Once the server answers again, the game started anew sends what
# was left, and the server holds every answer of the seat once. Last, a
# server that takes the connection and never answers: the game, still
# connecting to it, ends within a second too.
#
# Run by tests/progress/postgres_check.sh, which starts the server and gives
# its settings file (QUILLORY_TEST_CLASSROOM_INI), its control script
# (QUILLORY_TEST_SERVER_CONTROL) and the password file (PGPASSFILE).
# Usage: classroom_exit_check.sh QUILLORY
set -euo pipefail
quillory=$(realpath "$1")
. "$(dirname "$0")/game_env.sh"
ini=${QUILLORY_TEST_CLASSROOM_INI:?run by tests/progress/postgres_check.sh}
control=${QUILLORY_TEST_SERVER_CONTROL:?run by tests/progress/postgres_check.sh}
psql_bin=${QUILLORY_PG_BIN:-/usr/lib/postgresql/15/bin}/psql

e2e_begin
listener_pid=
trap 'bash "$control" thaw || true; [ -z "$listener_pid" ] || kill "$listener_pid" 2>/dev/null; game_run_stop' EXIT

setting() { sed -n "s/^$1=//p" "$ini"; }
server() { # SQL: its rows, one a line
    "$psql_bin" -X -q -At -v ON_ERROR_STOP=1 -h "$(setting host)" -p "$(setting port)" \
        -U "$(setting user)" -d "$(setting database)" -c "$1"
}
server_uuids() { server "SELECT uuid FROM answers ORDER BY uuid"; }
local_uuids() {
    python3 - "$WORK/GameData/Data/progress.sqlite" <<'PY'
import sqlite3, sys
rows = sqlite3.connect(sys.argv[1]).execute("SELECT uuid FROM answers ORDER BY uuid")
print("\n".join(r[0] for r in rows))
PY
}
server_holds() { # COUNT: whether the server holds that many answers
    test "$(server "SELECT count(*) FROM answers" 2>/dev/null || echo 0)" -eq "$1"
}

# Milliseconds from now until the game's process has ended (a zombie, not
# yet reaped, has ended), at most LIMIT_MS; empty when it has not.
ms_until_ended() { # LIMIT_MS
    local start now state
    start=$(date +%s%3N)
    while :; do
        state=$(awk '{ print $3 }' "/proc/$GAME_PID/stat" 2>/dev/null || echo gone)
        now=$(date +%s%3N)
        if [ "$state" = Z ] || [ "$state" = gone ]; then
            echo $((now - start))
            return
        fi
        [ $((now - start)) -lt "$1" ] || return 0
        sleep 0.01
    done
}

# "Exit Game" on the home screen, where the layout puts it.
EXIT_XY="$(((1366 - 1065) / 2 + 384 + 168)) $(((768 - 600) / 2 + 535 + 17))"
exit_game() { # LIMIT_MS: prints the milliseconds the game took to end, or nothing
    click $EXIT_XY
    ms_until_ended "$1"
}

server "SET client_min_messages = warning; DROP SCHEMA public CASCADE; CREATE SCHEMA public"
game_setup 1366 768
mkdir -p "$WORK/GameData/Data"
cp "$ini" "$WORK/GameData/Data/progress.ini"
game_start "$quillory" "$WORK"
game_wait_window

open_level_selector
click ${LEVEL_STAR_XY[1]}
wait_pixel "$(comma ${CELL_XY[1]})" "r == 255 && g == 0 && b == 0" 20
click ${CELL_XY[WRONG_CELL]}
check "the first answer reaches the server" wait_for 200 server_holds 1

bash "$control" freeze
click ${CELL_XY[RIGHT_CELL]}
# The sender, woken by the answer, is waiting on the frozen server by now.
sleep 1
click $RETURNHOME_XY
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 10
frozen_ms=$(exit_game 10000)
if [ -n "$frozen_ms" ]; then
    echo "\"Exit Game\" with the server frozen: the game ended in $frozen_ms ms"
    check "the game ends within 1 s of \"Exit Game\" although the server is frozen" \
        test "$frozen_ms" -le 1000
else
    echo "FAIL: the game was still running 10 s after \"Exit Game\"" >&2
    fail=1
fi
bash "$control" thaw
if [ -z "$frozen_ms" ]; then
    resumed_ms=$(ms_until_ended 60000)
    echo "it ended ${resumed_ms:-more than 60000} ms after the server resumed"
fi
status=0
wait "$GAME_PID" || status=$?
GAME_PID=
check "the game ended as it should (status $status)" test "$status" -eq 0
check "both answers are in the seat's database" test "$(local_uuids | wc -l)" -eq 2

game_start "$quillory" "$WORK"
game_wait_window
check "started again, the game sends the answer that was left" \
    wait_for 300 server_holds 2
check "the server holds every answer of the seat once" test "$(server_uuids)" = "$(local_uuids)"
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 20
# The greeting is spoken on the screen's thread; a click waits for it.
sleep 2
answering_ms=$(exit_game 10000)
echo "\"Exit Game\" with the server answering: the game ended in ${answering_ms:-more than 10000} ms"
check "the game ends at once with the server answering" test -n "$answering_ms"
wait "$GAME_PID" || true
GAME_PID=

python3 -c '
import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(64)
print(s.getsockname()[1], flush=True)
time.sleep(600)
' >"$WORK/listener.port" &
listener_pid=$!
wait_for 50 test -s "$WORK/listener.port"
printf '[classroom]\nhost=127.0.0.1\nport=%s\ndatabase=classroom\nuser=quillory\nsslmode=disable\n' \
    "$(cat "$WORK/listener.port")" >"$WORK/GameData/Data/progress.ini"
game_start "$quillory" "$WORK"
game_wait_window
wait_pixel "$(comma $BOOK_COVER_XY)" "$BOOK_COVER" 20
sleep 2
silent_ms=$(exit_game 10000)
echo "\"Exit Game\" with a server that never answers: the game ended in ${silent_ms:-more than 10000} ms"
# A thread still connecting is given a quarter of a second before the game
# leaves it behind.
check "the game ends within 1 s of \"Exit Game\" although the server never answers" \
    test -n "$silent_ms" -a "${silent_ms:-1001}" -le 1000
status=0
wait "$GAME_PID" || status=$?
GAME_PID=
check "the game ended as it should (status $status)" test "$status" -eq 0

if [ "$fail" -ne 0 ]; then
    echo "the game's output:" >&2
    cat "$X_DIR/game.log" >&2
fi
exit $fail

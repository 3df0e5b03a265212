#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the progress store's tests against a real PostgreSQL server started
# here: in a temporary folder, as an unprivileged user (initdb and postgres
# refuse to run as root), listening on a Unix socket in that folder only, with
# password authentication and the password in a password file (PGPASSFILE),
# as a classroom's seats get it. The server is stopped by its process id at
# the end.
#
#   postgres_check.sh SHARED_TEST CLASSROOM_TEST [WINDOW_TEST [SETUP_TEST [GAME]]]
#
# The classroom test stops and starts the server through a control script
# (QUILLORY_TEST_SERVER_CONTROL) to check that answers recorded during an
# outage arrive once. Exits 77 when PostgreSQL is not installed.
set -euo pipefail
shared_test=$1
classroom_test=$2
# The grown-ups' progress section, whose whole-class view reads the server.
window_test=${3:-}
# The school's set-up: a login per seat, made by the level tool's command.
setup_test=${4:-}
# The game itself, ended while the server is frozen (tests/e2e).
game=${5:-}
pg_bin=${QUILLORY_PG_BIN:-/usr/lib/postgresql/15/bin}
if [ ! -x "$pg_bin/initdb" ] || [ ! -x "$pg_bin/postgres" ]; then
    echo "PostgreSQL is not installed in $pg_bin: skipped"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quillory-pg.XXXXXX")
chmod 755 "$work"
run_as=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
    owner=nobody
    run_as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
mkdir "$work/data" "$work/socket"
chown "$owner" "$work/data" "$work/socket"

export PGPASSFILE_SECRET="$work/superuser-password"
password=$(head -c 18 /dev/urandom | base64 | tr -d '/+=')
(umask 077 && printf '%s\n' "$password" >"$PGPASSFILE_SECRET")
chown "$owner" "$PGPASSFILE_SECRET"

cat >"$work/control.sh" <<CONTROL
#!/usr/bin/env bash
# start | stop | freeze | thaw the test server; its process id is kept in
# $work/pid. Frozen, every one of its processes is stopped with SIGSTOP: its
# sockets take what is sent and nothing comes back, as from a hung machine.
set -euo pipefail
case \$1 in
start)
    ${run_as[*]} "$pg_bin/postgres" -D "$work/data" -k "$work/socket" -c listen_addresses='' \
        -p 5432 >>"$work/server.log" 2>&1 &
    echo \$! >"$work/pid"
    for _ in \$(seq 100); do
        "$pg_bin/pg_isready" -q -h "$work/socket" -p 5432 && exit 0
        sleep 0.1
    done
    echo "the test server did not start:"; cat "$work/server.log"; exit 1
    ;;
stop)
    pid=\$(cat "$work/pid")
    kill -INT "\$pid"
    for _ in \$(seq 100); do
        kill -0 "\$pid" 2>/dev/null || exit 0
        sleep 0.1
    done
    echo "the test server did not stop"; exit 1
    ;;
freeze | thaw)
    pid=\$(cat "$work/pid")
    signal=STOP
    [ "\$1" = thaw ] && signal=CONT
    # The server and every process it started: its own children only.
    kill -\$signal "\$pid" \$(pgrep -P "\$pid" || true)
    ;;
esac
CONTROL

cleanup() {
    if [ -f "$work/pid" ]; then
        bash "$work/control.sh" thaw 2>/dev/null || true
        pid=$(cat "$work/pid")
        kill -INT "$pid" 2>/dev/null || true
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

"${run_as[@]}" "$pg_bin/initdb" -D "$work/data" -U quillory --auth=scram-sha-256 \
    --pwfile="$PGPASSFILE_SECRET" -E UTF8 --locale=C.UTF-8 >"$work/initdb.log" 2>&1 ||
    { cat "$work/initdb.log"; exit 1; }
rm -f "$PGPASSFILE_SECRET"
unset PGPASSFILE_SECRET
bash "$work/control.sh" start

# The password file as libpq wants it: the socket folder as the host, readable
# by its owner only.
export PGPASSFILE=$work/pgpass
(umask 077 && printf '%s:5432:*:quillory:%s\n' "$work/socket" "$password" >"$PGPASSFILE")
"$pg_bin/psql" -q -h "$work/socket" -p 5432 -U quillory -d postgres -v ON_ERROR_STOP=1 \
    -c "CREATE DATABASE classroom" >/dev/null

# A settings file as a school writes one; the password key proves to be
# ignored (the test server would refuse it).
cat >"$work/progress.ini" <<INI
[classroom]
host=$work/socket
port=5432
database=classroom
user=quillory
sslmode=disable
password=not-the-password
INI
export QUILLORY_TEST_CLASSROOM_INI=$work/progress.ini
export QUILLORY_TEST_SERVER_CONTROL=$work/control.sh

# Without the password file, the server turns a seat away.
if PGPASSFILE=/nonexistent "$shared_test" --gtest_filter='Databases/Answers.*/PostgreSQL' \
    >"$work/refused.log" 2>&1; then
    echo "the server let a seat in without the password"
    exit 1
fi
grep -q "no password supplied" "$work/refused.log" || { cat "$work/refused.log"; exit 1; }
echo "without the password file: refused, as it should be"

"$shared_test" --gtest_filter='Databases/Answers.*/PostgreSQL'
"$classroom_test"
if [ -n "$window_test" ]; then
    "$window_test" --gtest_filter='*TheWholeClassShows*'
fi
if [ -n "$setup_test" ]; then
    "$setup_test"
fi
if [ -n "$game" ]; then
    status=0
    bash "$(dirname "$0")/../e2e/classroom_exit_check.sh" "$game" || status=$?
    if [ "$status" -eq 77 ]; then
        echo "the game's exit with a frozen server: skipped (no X or sound server tools)"
    elif [ "$status" -ne 0 ]; then
        exit "$status"
    fi
fi

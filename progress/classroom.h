// SPDX-License-Identifier: GPL-3.0-or-later
// A classroom's PostgreSQL server, as progress.ini names it. The password is
// never in that file: libpq reads it from PostgreSQL's own password file
// (~/.pgpass, or the file PGPASSFILE names) when none is given.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <optional>

namespace progress {

struct ClassroomSettings {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    // The teacher's login, on a server set up with a login per seat: the
    // "Whole class" view and the teacher password use it, and its password
    // is only in the teacher's own password file. Empty: `user` does both,
    // as on a server never set up so.
    QString teacher;
    // One of libpq's modes: disable, allow, prefer, require, verify-ca,
    // verify-full.
    QString sslmode = QStringLiteral("prefer");

    // The [classroom] group of the settings file (keys host, port, database,
    // user, teacher, sslmode). Nothing when the file or its host is missing, or when a
    // value is unusable, which a log line names. A password key is ignored,
    // and the log line says so without its value.
    static std::optional<ClassroomSettings> read(const QString& iniPath);
};

// Every statement on the server ends after this, so a query the server is
// stuck on (a lock another seat holds, a disk that hangs) never holds the
// seat or the server's own resources for longer.
inline constexpr int kStatementTimeoutMs = 30000;
// A connection whose server has vanished from the network (switched off,
// unplugged) is found by TCP keepalives: after this many idle seconds the
// system asks, every interval, and gives up after the count; data sent and
// not acknowledged for as long (25 s) gives up too. Nothing of this applies to a
// server on a Unix socket.
inline constexpr int kKeepaliveIdleSeconds = 10;
inline constexpr int kKeepaliveIntervalSeconds = 5;
inline constexpr int kKeepaliveCount = 3;

// libpq's options for a connection to `settings`: its TLS mode, the timeouts
// and keepalives above.
QString connectOptions(const ClassroomSettings& settings, int connectTimeoutSeconds);

// Opens a connection to the server under `connectionName` in the calling
// thread; Qt SQL connections belong to the thread that made them. Raises
// DatabaseError when the server cannot be reached (after connectTimeoutSeconds).
// On a ServerThread, the connection is registered on its line.
QSqlDatabase openServer(const ClassroomSettings& settings, const QString& connectionName,
                        int connectTimeoutSeconds = 5);

} // namespace progress

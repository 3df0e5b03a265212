// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/classroom.h"

#include "progress/database.h"
#include "progress/serverthread.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlError>
#include <QStringList>
#include <QtGlobal>

namespace progress {

std::optional<ClassroomSettings> ClassroomSettings::read(const QString& iniPath) {
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("classroom"));
    if (ini.contains(QStringLiteral("password")))
        qWarning("%s: the password key is ignored; the password comes from PostgreSQL's "
                 "password file (~/.pgpass or PGPASSFILE)",
                 qUtf8Printable(iniPath));
    ClassroomSettings settings;
    settings.host = ini.value(QStringLiteral("host")).toString().trimmed();
    if (settings.host.isEmpty())
        return std::nullopt;
    bool portOk = true;
    if (ini.contains(QStringLiteral("port")))
        settings.port = ini.value(QStringLiteral("port")).toString().toInt(&portOk);
    settings.database = ini.value(QStringLiteral("database")).toString();
    settings.user = ini.value(QStringLiteral("user")).toString();
    settings.teacher = ini.value(QStringLiteral("teacher")).toString().trimmed();
    settings.sslmode =
        ini.value(QStringLiteral("sslmode"), QStringLiteral("prefer")).toString().trimmed();
    // The mode goes into libpq's option string as it stands, so only the
    // modes libpq knows are let through: no other option can ride along.
    static const QStringList modes = {"disable", "allow",     "prefer",
                                      "require", "verify-ca", "verify-full"};
    if (!portOk || settings.port < 1 || settings.port > 65535 ||
        !modes.contains(settings.sslmode)) {
        qWarning("%s: the classroom settings are not usable (port or sslmode); answers stay on "
                 "this computer",
                 qUtf8Printable(iniPath));
        return std::nullopt;
    }
    return settings;
}

QString connectOptions(const ClassroomSettings& settings, int connectTimeoutSeconds) {
    // Qt turns each ";" into a space between libpq's options, so no value
    // here may hold one. The mode was checked against libpq's own list.
    return QStringLiteral("sslmode=%1;connect_timeout=%2;"
                          "keepalives=1;keepalives_idle=%3;keepalives_interval=%4;"
                          "keepalives_count=%5;tcp_user_timeout=%6;"
                          "options='-c statement_timeout=%7'")
        .arg(settings.sslmode)
        .arg(qMax(1, connectTimeoutSeconds))
        .arg(kKeepaliveIdleSeconds)
        .arg(kKeepaliveIntervalSeconds)
        .arg(kKeepaliveCount)
        .arg((kKeepaliveIdleSeconds + kKeepaliveIntervalSeconds * kKeepaliveCount) * 1000)
        .arg(kStatementTimeoutMs);
}

QSqlDatabase openServer(const ClassroomSettings& settings, const QString& connectionName,
                        int connectTimeoutSeconds) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connectionName);
    // Qt quotes these into libpq's connection string; no password is set, so
    // libpq looks in its password file.
    db.setHostName(settings.host);
    db.setPort(settings.port);
    db.setDatabaseName(settings.database);
    db.setUserName(settings.user);
    db.setConnectOptions(connectOptions(settings, connectTimeoutSeconds));
    if (!db.open()) {
        // The failed connection leaves the registry of connections too, or
        // each retry during an outage would leave one more behind.
        const QSqlError error = db.lastError();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throwDatabaseError(QT_TRANSLATE_NOOP("Progress", "Connecting to the classroom's server"),
                           error);
    }
    // A thread that may be stopped while it waits on the server can cut this
    // connection; one stopped already gives up here.
    if (ServerLine* line = ServerLine::current(); line != nullptr && !line->attach(db)) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
        throw DatabaseError(
            QCoreApplication::translate("Progress", "Connecting to the classroom's server")
                .toStdString(),
            //: Why a connection to the classroom's server failed: the game was stopping.
            QCoreApplication::translate("Progress", "stopped").toStdString());
    }
    return db;
}

} // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
// Pieces the progress tests share: answers made to order, an error list in
// place of the error box, and the databases the shared statements run on (a
// SQLite file, or the PostgreSQL server the test script started).
#pragma once

#include "progress/answer.h"
#include "progress/classroom.h"
#include "progress/database.h"
#include "runtime/guard.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace progress_test {

inline QDateTime at(const char* isoUtc) {
    QDateTime time = QDateTime::fromString(QString::fromLatin1(isoUtc), Qt::ISODate);
    time.setTimeZone(QTimeZone::utc());
    return time;
}

inline progress::Answer answer(int level, bool correct, bool firstTry, const QDateTime& when,
                               const QString& prompt = QStringLiteral("cat"), int player = 1) {
    progress::Answer a;
    a.player = player;
    a.level = level;
    a.type = progress::LevelType::Picture;
    a.prompt = prompt;
    a.chosen = correct ? QStringLiteral("1") : QStringLiteral("2");
    a.correct = correct;
    a.firstTry = firstTry;
    a.secondsSinceOpen = 4;
    a.answeredAt = when;
    return a;
}

// As Store::record prepares an answer, for the tests that store directly.
inline progress::StoredAnswer stored(progress::Answer a, const QString& seat = "seat-a",
                                     double countedSeconds = 4) {
    a.uuid = QUuid::createUuid();
    a.seat = seat;
    progress::StoredAnswer s;
    s.day = a.answeredAt.toUTC().date().toString(Qt::ISODate);
    s.countedSeconds = countedSeconds;
    s.answer = std::move(a);
    return s;
}

class ErrorList : public rt::ErrorSink {
public:
    ErrorList() { rt::setErrorSink(this); }
    ~ErrorList() override { rt::setErrorSink(nullptr); }
    ErrorList(const ErrorList&) = delete;
    ErrorList& operator=(const ErrorList&) = delete;
    void report(const std::string& message) override { messages.push_back(message); }
    std::vector<std::string> messages;
};

// The classroom server the PostgreSQL test script started, from the settings
// file it wrote (QUILLORY_TEST_CLASSROOM_INI); nothing outside that script.
inline std::optional<progress::ClassroomSettings> testServer() {
    const QString ini = qEnvironmentVariable("QUILLORY_TEST_CLASSROOM_INI");
    if (ini.isEmpty())
        return std::nullopt;
    return progress::ClassroomSettings::read(ini);
}

// An empty schema on the test server: every table of an earlier test goes.
inline void clearServer(QSqlDatabase& db) {
    QSqlQuery query(db);
    if (!query.exec("SET client_min_messages = warning") ||
        !query.exec("DROP SCHEMA public CASCADE") || !query.exec("CREATE SCHEMA public"))
        throw std::runtime_error(query.lastError().text().toStdString());
}

// A test on the server the PostgreSQL test script started, its schema
// emptied; skipped without one. `owner` is logged in as the script's login,
// which owns the tables.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::optional<progress::ClassroomSettings> found = testServer();
        if (!found)
            GTEST_SKIP() << "no test server; tests/progress/postgres_check.sh starts one";
        server = *found;
        owner.adopt(progress::openServer(server, progress::uniqueConnectionName("owner")));
        clearServer(owner.db());
    }

    progress::ClassroomSettings server;
    progress::Connection owner;
};

// Takes a database at the current schema back to an earlier revision of
// version 2, its tables as that revision's game made them: 1 without the
// answers' kinds, 0 without the seats too.
inline void revertToRevision(QSqlDatabase& db, int revision) {
    std::vector<const char*> statements = {
        "DROP INDEX answers_without_kind", "DROP TABLE kind_results",
        "ALTER TABLE answers DROP COLUMN kind", "UPDATE schema_revision SET revision = 1"};
    if (revision < 1)
        statements.insert(statements.end(), {"DROP TABLE seats", "DROP TABLE schema_revision"});
    for (const char* sql : statements) {
        QSqlQuery query(db);
        if (!query.exec(QString::fromLatin1(sql)))
            throw std::runtime_error(query.lastError().text().toStdString());
    }
}

inline int count(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql) || !query.next())
        throw std::runtime_error(query.lastError().text().toStdString());
    return query.value(0).toInt();
}

} // namespace progress_test

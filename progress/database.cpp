// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/database.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSysInfo>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <vector>

namespace progress {

namespace {

// Types both databases read alike: SQLite takes BIGINT and DOUBLE PRECISION
// as its integer and real; true and false are the integers 1 and 0.
const char* const kVersion2Schema[] = {
    "CREATE TABLE answers ("
    " uuid TEXT PRIMARY KEY,"
    " seat TEXT NOT NULL,"
    " player INTEGER NOT NULL,"
    " level INTEGER NOT NULL,"
    " level_type TEXT NOT NULL,"
    " prompt TEXT NOT NULL,"
    " chosen TEXT NOT NULL,"
    " correct INTEGER NOT NULL,"
    " first_try INTEGER NOT NULL,"
    " seconds_open DOUBLE PRECISION NOT NULL,"
    " answered_ms BIGINT NOT NULL,"
    " day TEXT NOT NULL,"
    " counted_seconds DOUBLE PRECISION NOT NULL,"
    " sent INTEGER NOT NULL DEFAULT 0)",
    // Every index costs each answer's commit a page: the export of everyone's
    // answers sorts instead of keeping one by time.
    "CREATE INDEX answers_by_player ON answers (seat, player, answered_ms)",
    "CREATE INDEX answers_unsent ON answers (sent, answered_ms)",
    // Totals kept as answers arrive, so the grown-ups' page reads a few rows
    // per player however many answers there are.
    "CREATE TABLE level_results ("
    " seat TEXT NOT NULL, player INTEGER NOT NULL, level INTEGER NOT NULL,"
    " solved INTEGER NOT NULL, first_right INTEGER NOT NULL, first_wrong INTEGER NOT NULL,"
    " PRIMARY KEY (seat, player, level))",
    "CREATE TABLE missed_words ("
    " seat TEXT NOT NULL, player INTEGER NOT NULL, prompt TEXT NOT NULL,"
    " misses INTEGER NOT NULL, PRIMARY KEY (seat, player, prompt))",
    "CREATE INDEX missed_words_by_count ON missed_words (seat, player, misses)",
    "CREATE TABLE daily_time ("
    " seat TEXT NOT NULL, player INTEGER NOT NULL, day TEXT NOT NULL,"
    " seconds DOUBLE PRECISION NOT NULL, PRIMARY KEY (seat, player, day))",
    "CREATE TABLE practice ("
    " seat TEXT NOT NULL, player INTEGER NOT NULL, level INTEGER NOT NULL,"
    " step INTEGER NOT NULL, due_ms BIGINT NOT NULL, PRIMARY KEY (seat, player, level))",
    "CREATE TABLE teacher_password (id INTEGER PRIMARY KEY, hash TEXT NOT NULL)",
};

// Revision 1: the seats' labels, and the revision itself. `login` names the
// server login that owns a seat: empty until the classroom's set-up makes it
// default to the login that adds the seat.
const char* const kRevision1Schema[] = {
    "CREATE TABLE schema_revision (revision INTEGER NOT NULL)",
    "CREATE TABLE seats (seat TEXT PRIMARY KEY, label TEXT NOT NULL, login TEXT)",
};

void execute(QSqlDatabase& db, const char* action, const char* sql) {
    QSqlQuery query(db);
    if (!query.exec(QString::fromUtf8(sql)))
        throwDatabaseError(action, query.lastError());
}

// Binds `values`, then `more`, and runs the prepared query.
void bindAndExec(QSqlQuery& query, const char* action, BoundValues values, BoundValues more) {
    for (const BoundValues list : {values, more})
        for (const auto& [name, value] : list)
            query.bindValue(QString::fromLatin1(name), value);
    if (!query.exec())
        throwDatabaseError(action, query.lastError());
}

bool hasTable(QSqlDatabase& db, const QString& name) {
    // QSqlDatabase::tables() is the driver's own catalogue query on both.
    return db.tables().contains(name, Qt::CaseInsensitive);
}

void setVersion(QSqlDatabase& db, int version) {
    run(db, QT_TRANSLATE_NOOP("Progress", "Recording the schema version"),
        "DELETE FROM schema_version");
    run(db, QT_TRANSLATE_NOOP("Progress", "Recording the schema version"),
        "INSERT INTO schema_version (version) VALUES (:version)", {{":version", version}});
}

// Version 1 kept the answers only; they get UUIDs, this seat, their days and
// counted time, and the totals and schedule are built by storing them again in
// the order they were given.
void migrateFrom1(QSqlDatabase& db, const QString& seat) {
    std::vector<StoredAnswer> old;
    {
        QSqlQuery query = run(db, QT_TRANSLATE_NOOP("Progress", "Reading the answers to migrate"),
                              "SELECT player, level, level_type, prompt, chosen, correct,"
                              " first_try, seconds_open, answered_at FROM answers"
                              " ORDER BY answered_at");
        while (query.next()) {
            StoredAnswer stored;
            Answer& a = stored.answer;
            a.uuid = QUuid::createUuid();
            a.seat = seat;
            a.player = query.value(0).toInt();
            a.level = query.value(1).toInt();
            a.type = levelTypeFromName(query.value(2).toString());
            a.prompt = query.value(3).toString();
            a.chosen = query.value(4).toString();
            a.correct = query.value(5).toInt() != 0;
            a.firstTry = query.value(6).toInt() != 0;
            a.secondsSinceOpen = query.value(7).toDouble();
            a.answeredAt = QDateTime::fromString(query.value(8).toString(), Qt::ISODateWithMs);
            a.answeredAt.setTimeZone(QTimeZone::utc());
            stored.day = a.answeredAt.toLocalTime().date().toString(Qt::ISODate);
            old.push_back(std::move(stored));
        }
    }
    // Version 1 had no counted time: the time since the level opened stands
    // in, capped as the store caps it.
    for (StoredAnswer& stored : old)
        stored.countedSeconds = std::clamp(stored.answer.secondsSinceOpen, 0.0, 300.0);

    execute(db, QT_TRANSLATE_NOOP("Progress", "Migrating the answers"),
            "DROP INDEX answers_by_player");
    execute(db, QT_TRANSLATE_NOOP("Progress", "Migrating the answers"),
            "ALTER TABLE answers RENAME TO answers_v1");
    for (const char* sql : kVersion2Schema)
        execute(db, QT_TRANSLATE_NOOP("Progress", "Creating the tables"), sql);
    for (const StoredAnswer& stored : old)
        storeAnswer(db, stored, false);
    execute(db, QT_TRANSLATE_NOOP("Progress", "Migrating the answers"), "DROP TABLE answers_v1");
}

// A seat's own database from before seats had identifiers holds its answers
// under the host names the computer had; they all become the seat's, and the
// totals and the schedule are built again from them in the order they were
// given, as a renamed computer's answers were split between two names.
void giveAnswersTo(QSqlDatabase& db, const QString& seat) {
    std::vector<QString> names;
    {
        QSqlQuery query =
            run(db, QT_TRANSLATE_NOOP("Progress", "Giving the answers this seat's identifier"),
                "SELECT DISTINCT seat FROM answers");
        while (query.next())
            names.push_back(query.value(0).toString());
    }
    if (names.empty() || (names.size() == 1 && names.front() == seat))
        return;
    // One name, as on most computers: the rows only change their key, which
    // takes a moment where building the totals again takes seconds.
    if (names.size() == 1) {
        for (const char* sql :
             {"UPDATE answers SET seat = :seat", "UPDATE level_results SET seat = :seat",
              "UPDATE missed_words SET seat = :seat", "UPDATE daily_time SET seat = :seat",
              "UPDATE practice SET seat = :seat"})
            run(db, QT_TRANSLATE_NOOP("Progress", "Giving the answers this seat's identifier"),
                QString::fromLatin1(sql), {{":seat", seat}});
        return;
    }
    std::vector<std::pair<StoredAnswer, bool>> all;
    {
        QSqlQuery query =
            run(db, QT_TRANSLATE_NOOP("Progress", "Reading the answers to migrate"),
                "SELECT uuid, player, level, level_type, prompt, chosen, correct, first_try,"
                " seconds_open, answered_ms, day, counted_seconds, sent FROM answers"
                " ORDER BY answered_ms, uuid");
        while (query.next()) {
            StoredAnswer stored;
            Answer& a = stored.answer;
            a.uuid = QUuid::fromString(query.value(0).toString());
            a.seat = seat;
            a.player = query.value(1).toInt();
            a.level = query.value(2).toInt();
            a.type = levelTypeFromName(query.value(3).toString());
            a.prompt = query.value(4).toString();
            a.chosen = query.value(5).toString();
            a.correct = query.value(6).toInt() != 0;
            a.firstTry = query.value(7).toInt() != 0;
            a.secondsSinceOpen = query.value(8).toDouble();
            a.answeredAt =
                QDateTime::fromMSecsSinceEpoch(query.value(9).toLongLong(), QTimeZone::utc());
            stored.day = query.value(10).toString();
            stored.countedSeconds = query.value(11).toDouble();
            all.emplace_back(std::move(stored), query.value(12).toInt() != 0);
        }
    }
    for (const char* table :
         {"DELETE FROM answers", "DELETE FROM level_results", "DELETE FROM missed_words",
          "DELETE FROM daily_time", "DELETE FROM practice"})
        execute(db, QT_TRANSLATE_NOOP("Progress", "Giving the answers this seat's identifier"),
                table);
    StatementCache statements(db);
    for (const auto& [stored, sent] : all)
        storeAnswer(db, stored, sent, &statements);
}

} // namespace

DatabaseError::DatabaseError(const std::string& action, const std::string& driverMessage,
                             std::string nativeCode)
    //: An error of the answers database: %1 is what was being done, %2 what went wrong.
    : rt::Exception(QCoreApplication::translate("Progress", "%1: %2")
                        .arg(QString::fromStdString(action), QString::fromStdString(driverMessage))
                        .toStdString()),
      driverMessage_(driverMessage), nativeCode_(std::move(nativeCode)) {}

void throwDatabaseError(const char* action, const QSqlError& error) {
    QString text = error.text().trimmed();
    if (text.isEmpty())
        text = QCoreApplication::translate("Progress", "unknown database error");
    throw DatabaseError(QCoreApplication::translate("Progress", action).toStdString(),
                        text.toStdString(), error.nativeErrorCode().toStdString());
}

QSqlQuery& StatementCache::run(const char* action, const char* sql, BoundValues values,
                               BoundValues more) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        QSqlQuery query(db_);
        query.setForwardOnly(true);
        if (!query.prepare(QString::fromUtf8(sql)))
            throwDatabaseError(action, query.lastError());
        found = statements_.emplace(sql, std::move(query)).first;
    }
    QSqlQuery& query = found->second;
    bindAndExec(query, action, values, more);
    return query;
}

QSqlQuery run(QSqlDatabase& db, const char* action, const QString& sql, BoundValues values,
              BoundValues more) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throwDatabaseError(action, query.lastError());
    bindAndExec(query, action, values, more);
    return query;
}

Transaction::Transaction(QSqlDatabase& db, StatementCache* cache) : db_(db), cache_(cache) {
    if (cache_ != nullptr)
        cache_->run(QT_TRANSLATE_NOOP("Progress", "Starting a transaction"), "BEGIN");
    else if (!db_.transaction())
        throwDatabaseError(QT_TRANSLATE_NOOP("Progress", "Starting a transaction"),
                           db_.lastError());
}

Transaction::~Transaction() {
    if (open_)
        db_.rollback();
}

void Transaction::commit() {
    if (cache_ != nullptr)
        cache_->run(QT_TRANSLATE_NOOP("Progress", "Saving"), "COMMIT");
    else if (!db_.commit())
        throwDatabaseError(QT_TRANSLATE_NOOP("Progress", "Saving"), db_.lastError());
    open_ = false;
}

QString uniqueConnectionName(const char* purpose) {
    static std::atomic<int> next{0};
    return QStringLiteral("quillory-%1-%2").arg(QLatin1String(purpose)).arg(++next);
}

void Connection::openLocal(const QString& path, const QString& seat, Durability durability) {
    close();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), uniqueConnectionName("local"));
    db_.setDatabaseName(path);
    // The sender's connection may hold the write lock for a moment.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (!db_.open())
        throwDatabaseError(QT_TRANSLATE_NOOP("Progress", "Opening the answers database"),
                           db_.lastError());
    statements_ = std::make_unique<StatementCache>(db_);
    run(db_, QT_TRANSLATE_NOOP("Progress", "Opening the answers database"),
        "PRAGMA journal_mode=WAL");
    run(db_, QT_TRANSLATE_NOOP("Progress", "Opening the answers database"),
        durability == Durability::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL");
    migrate(db_, seat);
}

void Connection::close() {
    // The prepared statements go before the connection they run on.
    statements_.reset();
    if (!db_.isValid())
        return;
    const QString name = db_.connectionName();
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

QString levelTypeName(LevelType type) {
    return type == LevelType::Sentence ? QStringLiteral("sentence") : QStringLiteral("picture");
}

LevelType levelTypeFromName(const QString& name) {
    return name == QLatin1String("sentence") ? LevelType::Sentence : LevelType::Picture;
}

int schemaVersion(QSqlDatabase& db) {
    if (!hasTable(db, QStringLiteral("schema_version")))
        return 0;
    QSqlQuery query = run(db, QT_TRANSLATE_NOOP("Progress", "Reading the schema version"),
                          "SELECT MAX(version) FROM schema_version");
    return query.next() ? query.value(0).toInt() : 0;
}

int schemaRevision(QSqlDatabase& db) {
    if (!hasTable(db, QStringLiteral("schema_revision")))
        return 0;
    QSqlQuery query = run(db, QT_TRANSLATE_NOOP("Progress", "Reading the schema version"),
                          "SELECT MAX(revision) FROM schema_revision");
    return query.next() ? query.value(0).toInt() : 0;
}

void migrate(QSqlDatabase& db, const QString& seat) {
    int version = schemaVersion(db);
    if (version > kSchemaVersion) {
        //: %1 is a number.
        const QString newer =
            QCoreApplication::translate("Progress",
                                        "it was made by a newer version of the game (schema %1)")
                .arg(version);
        throw DatabaseError(
            QCoreApplication::translate("Progress", "Opening the answers database").toStdString(),
            newer.toStdString());
    }
    if (version == kSchemaVersion && schemaRevision(db) >= kSchemaRevision)
        return;
    Transaction transaction(db);
    // Another seat may have migrated a shared server meanwhile.
    version = schemaVersion(db);
    const int revision = version == kSchemaVersion ? schemaRevision(db) : 0;
    if (version == 0) {
        execute(db, QT_TRANSLATE_NOOP("Progress", "Creating the tables"),
                "CREATE TABLE schema_version (version INTEGER NOT NULL)");
        for (const char* sql : kVersion2Schema)
            execute(db, QT_TRANSLATE_NOOP("Progress", "Creating the tables"), sql);
    } else if (version == 1) {
        migrateFrom1(db, seat);
    }
    if (version < kSchemaVersion)
        setVersion(db, kSchemaVersion);
    if (revision < 1) {
        for (const char* sql : kRevision1Schema)
            execute(db, QT_TRANSLATE_NOOP("Progress", "Creating the tables"), sql);
        // Answers made by version 1 were given the seat just now.
        if (version == kSchemaVersion && !seat.isEmpty())
            giveAnswersTo(db, seat);
    }
    if (revision < kSchemaRevision) {
        run(db, QT_TRANSLATE_NOOP("Progress", "Recording the schema version"),
            "DELETE FROM schema_revision");
        run(db, QT_TRANSLATE_NOOP("Progress", "Recording the schema version"),
            "INSERT INTO schema_revision (revision) VALUES (:revision)",
            {{":revision", kSchemaRevision}});
    }
    transaction.commit();
}

void createVersion1Schema(QSqlDatabase& db) {
    Transaction transaction(db);
    execute(db, QT_TRANSLATE_NOOP("Progress", "Creating the tables"),
            "CREATE TABLE schema_version (version INTEGER NOT NULL)");
    execute(db, QT_TRANSLATE_NOOP("Progress", "Creating the tables"),
            "CREATE TABLE answers ("
            " player INTEGER NOT NULL, level INTEGER NOT NULL, level_type TEXT NOT NULL,"
            " prompt TEXT NOT NULL, chosen TEXT NOT NULL, correct INTEGER NOT NULL,"
            " first_try INTEGER NOT NULL, seconds_open DOUBLE PRECISION NOT NULL,"
            " answered_at TEXT NOT NULL)");
    execute(db, QT_TRANSLATE_NOOP("Progress", "Creating the tables"),
            "CREATE INDEX answers_by_player ON answers (player, answered_at)");
    setVersion(db, 1);
    transaction.commit();
}

// Qt binds a null string as NULL; an answer's texts may be empty, never
// missing.
QString text(const QString& value) {
    return value.isNull() ? QStringLiteral("") : value;
}

bool storeAnswer(QSqlDatabase& db, const StoredAnswer& stored, bool sent, StatementCache* cache) {
    // Results are read before the next statement runs: a cached statement's
    // query is run again in place.
    QSqlQuery uncached;
    const auto exec = [&](const char* sql, BoundValues values,
                          BoundValues more = {}) -> QSqlQuery& {
        if (cache != nullptr)
            return cache->run(QT_TRANSLATE_NOOP("Progress", "Saving an answer"), sql, values, more);
        uncached = run(db, QT_TRANSLATE_NOOP("Progress", "Saving an answer"),
                       QString::fromUtf8(sql), values, more);
        return uncached;
    };
    Answer a = stored.answer;
    a.seat = text(a.seat);
    a.prompt = text(a.prompt);
    a.chosen = text(a.chosen);
    const QString uuid = a.uuid.toString(QUuid::WithoutBraces);
    const qint64 ms = a.answeredAt.toMSecsSinceEpoch();
    const int inserted = exec(answerSql::kInsert, {{":uuid", uuid},
                                                   {":seat", a.seat},
                                                   {":player", a.player},
                                                   {":level", a.level},
                                                   {":type", levelTypeName(a.type)},
                                                   {":prompt", a.prompt},
                                                   {":chosen", a.chosen},
                                                   {":correct", a.correct ? 1 : 0},
                                                   {":first", a.firstTry ? 1 : 0},
                                                   {":seconds", a.secondsSinceOpen},
                                                   {":ms", ms},
                                                   {":day", text(stored.day)},
                                                   {":counted", stored.countedSeconds},
                                                   {":sent", sent ? 1 : 0}})
                             .numRowsAffected();
    if (inserted != 1)
        return false;

    // The key of the answer's rows in the per-level totals and the schedule.
    const BoundValues level = {{":seat", a.seat}, {":player", a.player}, {":level", a.level}};
    const int firstRight = a.firstTry && a.correct ? 1 : 0;
    const int firstWrong = a.firstTry && !a.correct ? 1 : 0;
    exec(answerSql::kAddLevelResult, level,
         {{":solved", a.correct ? 1 : 0}, {":right", firstRight}, {":wrong", firstWrong}});
    if (!a.correct)
        exec(answerSql::kAddMissedWord,
             {{":seat", a.seat}, {":player", a.player}, {":prompt", a.prompt}});
    exec(answerSql::kAddDailyTime, {{":seat", a.seat},
                                    {":player", a.player},
                                    {":day", text(stored.day)},
                                    {":seconds", stored.countedSeconds}});

    if (a.firstTry) {
        if (a.correct) {
            exec(answerSql::kLeavePractice, level);
        } else {
            QSqlQuery& step = exec(answerSql::kPracticeStep, level);
            // Steps count from 1; each further miss moves one step on, up to
            // the last interval, which then repeats.
            const int previous = step.next() ? step.value(0).toInt() : 0;
            step.finish();
            const int next = std::min<int>(previous + 1, std::size(kPracticeDays));
            const qint64 due = ms + kPracticeDays[next - 1] * kDayMs;
            exec(answerSql::kSchedulePractice, level, {{":step", next}, {":due", due}});
        }
    }
    return true;
}

void recordSeat(QSqlDatabase& db, const QString& seat, const QString& label) {
    run(db, QT_TRANSLATE_NOOP("Progress", "Recording this computer's name"),
        "INSERT INTO seats (seat, label) VALUES (:seat, :label)"
        " ON CONFLICT (seat) DO UPDATE SET label = excluded.label"
        " WHERE seats.label <> excluded.label",
        {{":seat", seat}, {":label", text(label)}});
}

bool joinClassroom(QSqlDatabase& server, QSqlDatabase& local, const QString& seat) {
    migrate(server, QString());
    QString label;
    {
        QSqlQuery query = run(local, QT_TRANSLATE_NOOP("Progress", "Reading this computer's name"),
                              "SELECT label FROM seats WHERE seat = :seat", {{":seat", seat}});
        // The game writes it when it opens the file; the sender may be first.
        label = query.next() ? query.value(0).toString() : QSysInfo::machineHostName();
    }
    recordSeat(server, seat, label);
    QSqlQuery apart =
        run(server, QT_TRANSLATE_NOOP("Progress", "Reading the classroom's server's rules"),
            "SELECT row_security_active('answers')");
    return apart.next() && apart.value(0).toBool();
}

} // namespace progress

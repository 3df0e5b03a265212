// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/database.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSysInfo>
#include <QTimeZone>

#include <algorithm>
#include <atomic>
#include <stdexcept>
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

// Revision 2: each answer's kind and the totals per kind (see kSchemaRevision
// in database.h). The answers already there are of the two kinds from before,
// as their level_type says; the index of answers without a kind is made
// once none is left.
const char* const kRevision2Schema[] = {
    "ALTER TABLE answers ADD COLUMN kind TEXT NOT NULL DEFAULT ''",
    "CREATE TABLE kind_results ("
    " seat TEXT NOT NULL, player INTEGER NOT NULL, level INTEGER NOT NULL, kind TEXT NOT NULL,"
    " solved INTEGER NOT NULL, first_right INTEGER NOT NULL, first_wrong INTEGER NOT NULL,"
    " answers INTEGER NOT NULL, PRIMARY KEY (seat, player, level, kind))",
    "UPDATE answers SET kind ="
    " CASE WHEN level_type = 'sentence' THEN 'sentence' ELSE 'picture' END",
    "INSERT INTO kind_results"
    " (seat, player, level, kind, solved, first_right, first_wrong, answers)"
    " SELECT seat, player, level, kind, MAX(correct), SUM(first_try * correct),"
    " SUM(first_try * (1 - correct)), COUNT(*) FROM answers GROUP BY seat, player, level, kind",
    "CREATE INDEX answers_without_kind ON answers (seat, player) WHERE kind = ''",
};

void execute(QSqlDatabase& db, const char* action, const char* sql) {
    QSqlQuery query(db);
    if (!query.exec(QString::fromUtf8(sql)))
        throwDatabaseError(action, query.lastError());
}

void addKinds(QSqlDatabase& db) {
    for (const char* sql : kRevision2Schema)
        execute(db, QT_TRANSLATE_NOOP("Progress", "Migrating the answers"), sql);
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
            a.type = storedLevelType(QString(), query.value(2).toString());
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
    addKinds(db);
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
              "UPDATE kind_results SET seat = :seat", "UPDATE missed_words SET seat = :seat",
              "UPDATE daily_time SET seat = :seat", "UPDATE practice SET seat = :seat"})
            run(db, QT_TRANSLATE_NOOP("Progress", "Giving the answers this seat's identifier"),
                QString::fromLatin1(sql), {{":seat", seat}});
        return;
    }
    std::vector<std::pair<StoredAnswer, bool>> all;
    {
        QSqlQuery query =
            run(db, QT_TRANSLATE_NOOP("Progress", "Reading the answers to migrate"),
                "SELECT uuid, player, level, level_type, prompt, chosen, correct, first_try,"
                " seconds_open, answered_ms, day, counted_seconds, sent, kind FROM answers"
                " ORDER BY answered_ms, uuid");
        while (query.next()) {
            StoredAnswer stored;
            Answer& a = stored.answer;
            a.uuid = QUuid::fromString(query.value(0).toString());
            a.seat = seat;
            a.player = query.value(1).toInt();
            a.level = query.value(2).toInt();
            a.type = storedLevelType(query.value(13).toString(), query.value(3).toString());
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
         {"DELETE FROM answers", "DELETE FROM level_results", "DELETE FROM kind_results",
          "DELETE FROM missed_words", "DELETE FROM daily_time", "DELETE FROM practice"})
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
    switch (type) {
    case LevelType::Picture:
        return QStringLiteral("picture");
    case LevelType::Sentence:
        return QStringLiteral("sentence");
    case LevelType::Spelling:
        return QStringLiteral("spelling");
    case LevelType::Order:
        return QStringLiteral("order");
    case LevelType::Choice:
        return QStringLiteral("choice");
    }
    throw std::logic_error("a level type without a name");
}

QString olderLevelTypeName(LevelType type) {
    switch (type) {
    case LevelType::Picture:
    case LevelType::Spelling:
    case LevelType::Choice:
        return QStringLiteral("picture");
    case LevelType::Sentence:
    case LevelType::Order:
        return QStringLiteral("sentence");
    }
    throw std::logic_error("a level type without a name");
}

std::optional<LevelType> levelTypeFromName(const QString& name) {
    for (const LevelType type : kLevelTypes)
        if (name == levelTypeName(type))
            return type;
    return std::nullopt;
}

LevelType storedLevelType(const QString& kind, const QString& levelType) {
    if (const std::optional<LevelType> type = levelTypeFromName(kind))
        return *type;
    return levelType == QLatin1String("sentence") ? LevelType::Sentence : LevelType::Picture;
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
        addKinds(db);
    } else if (version == 1) {
        migrateFrom1(db, seat);
    }
    if (version < kSchemaVersion)
        setVersion(db, kSchemaVersion);
    // Before revision 1's rebuild of the totals, which stores every answer
    // again with its kind.
    if (version == kSchemaVersion && revision < 2)
        addKinds(db);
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

bool storeAnswer(QSqlDatabase& db, const StoredAnswer& stored, bool sent, StatementCache* cache,
                 Kinds kinds) {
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
    // The kind, where the database takes it, is bound before the rest.
    const auto insert = [&](const char* sql, BoundValues kind) {
        return exec(sql, kind,
                    {{":uuid", uuid},
                     {":seat", a.seat},
                     {":player", a.player},
                     {":level", a.level},
                     {":type", olderLevelTypeName(a.type)},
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
    };
    const QString kind = levelTypeName(a.type);
    const int inserted = kinds == Kinds::Kept ? insert(answerSql::kInsert, {{":kind", kind}})
                                              : insert(answerSql::kInsertWithoutKind, {});
    if (inserted != 1)
        return false;

    // The key of the answer's rows in the per-level totals and the schedule.
    const BoundValues level = {{":seat", a.seat}, {":player", a.player}, {":level", a.level}};
    const int firstRight = a.firstTry && a.correct ? 1 : 0;
    const int firstWrong = a.firstTry && !a.correct ? 1 : 0;
    exec(answerSql::kAddLevelResult, level,
         {{":solved", a.correct ? 1 : 0}, {":right", firstRight}, {":wrong", firstWrong}});
    if (kinds == Kinds::Kept)
        exec(answerSql::kAddKindResult, level,
             {{":kind", kind},
              {":solved", a.correct ? 1 : 0},
              {":right", firstRight},
              {":wrong", firstWrong}});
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

bool kindTotalsReachable(QSqlDatabase& db, Access access) {
    if (db.driverName() != QLatin1String("QPSQL"))
        return hasTable(db, QStringLiteral("kind_results"));
    // Null, and so false, while the table is not there.
    QSqlQuery query = run(
        db, QT_TRANSLATE_NOOP("Progress", "Reading the classroom's server's rules"),
        access == Access::Read ? "SELECT has_table_privilege(to_regclass('kind_results'), 'SELECT')"
                               : "SELECT has_table_privilege(to_regclass('kind_results'), 'SELECT')"
                                 " AND has_table_privilege(to_regclass('kind_results'), 'INSERT')"
                                 " AND has_table_privilege(to_regclass('kind_results'), 'UPDATE')");
    return query.next() && query.value(0).toBool();
}

void migrateServer(QSqlDatabase& server) {
    // Altering a table is its owner's (or a member's of the owning role).
    QSqlQuery owner =
        run(server, QT_TRANSLATE_NOOP("Progress", "Reading the classroom's server's rules"),
            "SELECT pg_has_role(relowner, 'USAGE') FROM pg_class"
            " WHERE oid = to_regclass('answers')");
    const bool owns = !owner.next() || owner.value(0).toBool();
    owner.finish();
    if (!owns && schemaVersion(server) == kSchemaVersion)
        return;
    migrate(server, QString());
}

ClassroomJoin joinClassroom(QSqlDatabase& server, QSqlDatabase& local, const QString& seat) {
    migrateServer(server);
    QString label;
    {
        QSqlQuery query = run(local, QT_TRANSLATE_NOOP("Progress", "Reading this computer's name"),
                              "SELECT label FROM seats WHERE seat = :seat", {{":seat", seat}});
        // The game writes it when it opens the file; the sender may be first.
        label = query.next() ? query.value(0).toString() : QSysInfo::machineHostName();
    }
    recordSeat(server, seat, label);
    ClassroomJoin joined;
    QSqlQuery apart =
        run(server, QT_TRANSLATE_NOOP("Progress", "Reading the classroom's server's rules"),
            "SELECT row_security_active('answers')");
    joined.seatsKeptApart = apart.next() && apart.value(0).toBool();
    // Without the rights on the per-kind totals the answers go as an older
    // game sends them, and are counted by their level_type.
    joined.kinds = kindTotalsReachable(server, Access::Write) ? Kinds::Kept : Kinds::NotKept;
    return joined;
}

} // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
// What the local SQLite database and a classroom's PostgreSQL server share:
// the schema and its migrations, and the statements that store an answer.
// Every statement is the same text on both, with bound parameters only.
#pragma once

#include "progress/answer.h"
#include "runtime/errors.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

namespace progress {

// A statement or a connection failed. The message names what was being done
// and carries the driver's own words; never a password.
class DatabaseError : public rt::Exception {
public:
    // `action` and `driverMessage` in the reader's language, as the driver's
    // own words already are.
    DatabaseError(const std::string& action, const std::string& driverMessage,
                  std::string nativeCode = {});
    const std::string& driverMessage() const { return driverMessage_; }
    // The driver's own error code ("26" is SQLite's "file is not a database").
    const std::string& nativeCode() const { return nativeCode_; }

private:
    std::string driverMessage_;
    std::string nativeCode_;
};

// The schema this program writes. Version 1 was local only: one table of
// answers without a UUID or a seat, so nothing could be sent to a server
// without doubling it, and every figure was counted from the answers
// themselves. Version 2 gives each answer its UUID, its seat, its day and the
// time it counts for, adds the per-level, per-word and per-day totals the
// grown-ups' page reads, the practice schedule and the teacher password.
//
// Version 2's tables and statements are still the ones every answer is
// written with. What came after only adds to them, so that a seat running an
// older game goes on sending to a server a newer game has migrated: the
// version stays 2, and the additions are counted as revisions of it.
// Revision 1 gives each seat an identifier of its own (a seat was its host
// name before) and the table `seats` of their readable labels, on which a
// classroom's server set up with a login per seat keeps seats apart.
//
// Revision 2 records the kind of level each answer was given in: the column
// `answers.kind` holds levelTypeName() ("picture", "sentence", "spelling",
// "order", "choice"). It defaults to empty, meaning "as level_type says", so
// that an older game's INSERT, which does not name it, still works; and
// `level_type` goes on holding olderLevelTypeName() ("picture" or
// "sentence") for every kind, so that an older game reading it counts the
// new kinds among the word or the sentence levels. The table `kind_results`
// keeps each level's totals per kind for the answers that have a kind;
// answers an older game writes after the migration have none, and are counted
// from their level_type instead (the partial index `answers_without_kind`
// finds them). The migration gives every answer already there its kind from
// its level_type, changing nothing else of it, and builds those totals.
inline constexpr int kSchemaVersion = 2;
inline constexpr int kSchemaRevision = 2;

// The version a database is at: 0 when it has no schema yet.
int schemaVersion(QSqlDatabase& db);
// The revision of version 2 a database is at: 0 before revisions were kept.
int schemaRevision(QSqlDatabase& db);
// Brings a database of any earlier version (or an empty one) to
// kSchemaVersion and kSchemaRevision in one transaction. `seat` is the seat
// whose own database this is: every answer in it becomes that seat's,
// whichever host name it was recorded under (version 1 answers had no seat
// at all). Empty for a classroom's server, whose answers keep the seats they
// came with. A database of a later version than this program knows raises
// DatabaseError and is left as it is; a later revision is used as it is.
void migrate(QSqlDatabase& db, const QString& seat);
// Writes the version 1 schema into an empty database, exactly as that version
// made it; for the migration's tests.
void createVersion1Schema(QSqlDatabase& db);

// One recorded answer with what the store worked out when it was given.
struct StoredAnswer {
    Answer answer; // uuid, seat and answeredAt (UTC) set
    // The seat's calendar day of the answer, "yyyy-MM-dd".
    QString day;
    // The playing time this answer adds to its day, in seconds.
    double countedSeconds = 0;
};

using BoundValues = std::initializer_list<std::pair<const char*, QVariant>>;

// Statements prepared once and run many times on one connection: preparing
// costs more than running the short statements that store an answer, and
// the game stores one in every click's handler. Cleared before the
// connection closes.
class StatementCache {
public:
    explicit StatementCache(const QSqlDatabase& db) : db_(db) {}
    // Runs `sql` with `values` and `more` bound, preparing it on first use;
    // raises DatabaseError (naming `action`) when it fails. The query stays
    // valid until the next run of the same statement. `sql` is a string
    // literal: statements are told apart by its address, which spares every
    // run converting and comparing the text.
    QSqlQuery& run(const char* action, const char* sql, BoundValues values = {},
                   BoundValues more = {});
    void clear() { statements_.clear(); }

private:
    QSqlDatabase db_;
    std::unordered_map<const char*, QSqlQuery> statements_;
};

// The statements that store one answer, as storeAnswer() runs them: the
// answer itself, then its totals and the practice schedule. Each placeholder
// appears once, in the order of its values. (A statement cache tells them
// apart by address, which these keep across the program.)
namespace answerSql {
inline constexpr char kInsert[] =
    "INSERT INTO answers (uuid, seat, player, level, level_type, kind, prompt, chosen, correct,"
    " first_try, seconds_open, answered_ms, day, counted_seconds, sent)"
    " VALUES (:uuid, :seat, :player, :level, :type, :kind, :prompt, :chosen, :correct,"
    " :first, :seconds, :ms, :day, :counted, :sent)"
    " ON CONFLICT (uuid) DO NOTHING";
// The answer as revision 1 stored it, without its kind: for a classroom's
// server whose owner has not migrated it yet.
inline constexpr char kInsertWithoutKind[] =
    "INSERT INTO answers (uuid, seat, player, level, level_type, prompt, chosen, correct,"
    " first_try, seconds_open, answered_ms, day, counted_seconds, sent)"
    " VALUES (:uuid, :seat, :player, :level, :type, :prompt, :chosen, :correct,"
    " :first, :seconds, :ms, :day, :counted, :sent)"
    " ON CONFLICT (uuid) DO NOTHING";
inline constexpr char kAddLevelResult[] =
    "INSERT INTO level_results (seat, player, level, solved, first_right, first_wrong)"
    " VALUES (:seat, :player, :level, :solved, :right, :wrong)"
    " ON CONFLICT (seat, player, level) DO UPDATE SET"
    " solved = CASE WHEN level_results.solved > excluded.solved"
    " THEN level_results.solved ELSE excluded.solved END,"
    " first_right = level_results.first_right + excluded.first_right,"
    " first_wrong = level_results.first_wrong + excluded.first_wrong";
// With the answer's kind, after kInsert.
inline constexpr char kAddKindResult[] =
    "INSERT INTO kind_results (seat, player, level, kind, solved, first_right, first_wrong,"
    " answers) VALUES (:seat, :player, :level, :kind, :solved, :right, :wrong, 1)"
    " ON CONFLICT (seat, player, level, kind) DO UPDATE SET"
    " solved = CASE WHEN kind_results.solved > excluded.solved"
    " THEN kind_results.solved ELSE excluded.solved END,"
    " first_right = kind_results.first_right + excluded.first_right,"
    " first_wrong = kind_results.first_wrong + excluded.first_wrong,"
    " answers = kind_results.answers + 1";
// A wrong answer only.
inline constexpr char kAddMissedWord[] = "INSERT INTO missed_words (seat, player, prompt, misses)"
                                         " VALUES (:seat, :player, :prompt, 1)"
                                         " ON CONFLICT (seat, player, prompt) DO UPDATE SET"
                                         " misses = missed_words.misses + 1";
inline constexpr char kAddDailyTime[] =
    "INSERT INTO daily_time (seat, player, day, seconds) VALUES (:seat, :player, :day, :seconds)"
    " ON CONFLICT (seat, player, day) DO UPDATE SET"
    " seconds = daily_time.seconds + excluded.seconds";
// A first try that is right takes the level out of the practice.
inline constexpr char kLeavePractice[] =
    "DELETE FROM practice WHERE seat = :seat AND player = :player AND level = :level";
// A first try that is wrong moves it one step on: its step, then the new one.
inline constexpr char kPracticeStep[] =
    "SELECT step FROM practice WHERE seat = :seat AND player = :player AND level = :level";
inline constexpr char kSchedulePractice[] =
    "INSERT INTO practice (seat, player, level, step, due_ms)"
    " VALUES (:seat, :player, :level, :step, :due)"
    " ON CONFLICT (seat, player, level) DO UPDATE SET"
    " step = excluded.step, due_ms = excluded.due_ms";
} // namespace answerSql

// Whether a database takes each answer's kind: the local one always does; a
// classroom's server not yet migrated by its owner takes answers as revision
// 1 did.
enum class Kinds { Kept, NotKept };

// Inserts the answer unless one with its UUID is there already, and only when
// it was new adds it to the totals and the practice schedule; so storing the
// same answer twice changes nothing. Runs inside the caller's transaction,
// through `cache` when given one for `db`. Returns whether the answer was new.
// With Kinds::NotKept it runs revision 1's statements: the answer is stored
// as an older game stores it, its level_type all it says of its kind.
bool storeAnswer(QSqlDatabase& db, const StoredAnswer& stored, bool sent,
                 StatementCache* cache = nullptr, Kinds kinds = Kinds::Kept);

// Whether this login may read the per-kind totals (Access::Write: and add
// to them). Always on a seat's own file; on a classroom's server only once
// its owner has migrated it and, where seats and the teacher have logins of
// their own, given them their rights on the new table (the classroom's
// set-up does both).
enum class Access { Read, Write };
bool kindTotalsReachable(QSqlDatabase& db, Access access);

// Gives a seat its readable label (the computer's host name), or a new one
// after the computer was renamed. On a classroom's server set up with a login
// per seat, the first login to name a seat identifier owns it, and the
// server refuses another login's answers under it.
void recordSeat(QSqlDatabase& db, const QString& seat, const QString& label);

// Brings a classroom's server's schema up to date (the answers on it keep
// their seats) where this login owns its tables, or there are none yet. A
// seat's or the teacher's own login cannot change the tables: a server its
// owner has not migrated yet is used at the revision it has, and a later
// version than this program knows raises DatabaseError as migrate() does.
void migrateServer(QSqlDatabase& server);

struct ClassroomJoin {
    // False when this login may read and change every seat's answers, as on
    // a server never set up with a login per seat, or when a seat logs in as
    // the owner of the tables.
    bool seatsKeptApart = false;
    // How this seat's answers are stored there.
    Kinds kinds = Kinds::NotKept;
};

// Readies a classroom's server for this seat's answers: migrates it where
// this login may (migrateServer) and gives it the seat's label as `local`,
// the seat's own database, knows it.
ClassroomJoin joinClassroom(QSqlDatabase& server, QSqlDatabase& local, const QString& seat);

// Prepares and runs one statement with named values bound (`values`, then
// `more`); raises DatabaseError (naming `action`) when it fails. Every
// `action` is a source text marked QT_TRANSLATE_NOOP("Progress", ...),
// translated when an error names it.
QSqlQuery run(QSqlDatabase& db, const char* action, const QString& sql, BoundValues values = {},
              BoundValues more = {});

[[noreturn]] void throwDatabaseError(const char* action, const QSqlError& error);

// How a commit to a seat's own SQLite file reaches the disk.
enum class Durability {
    // Every commit waits until its write-ahead log is on the disk: a power
    // cut loses no committed answer.
    Full,
    // Only checkpoints wait for the disk: a commit survives the program being
    // killed, but a power cut can roll back the commits since the last one.
    Normal,
};

// A named Qt SQL connection of the calling thread, removed again when this
// goes (after every query on it). Qt SQL connections belong to the thread
// that made them, so each thread makes its own.
class Connection {
public:
    Connection() = default;
    ~Connection() { close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // A SQLite file with the write-ahead log, its commits as durable as
    // `durability` says; migrated to the current schema.
    void openLocal(const QString& path, const QString& seat,
                   Durability durability = Durability::Full);
    // Takes over a connection that was opened under a name from
    // uniqueConnectionName().
    void adopt(const QSqlDatabase& db) { db_ = db; }
    bool isOpen() const { return db_.isOpen(); }
    QSqlDatabase& db() { return db_; }
    // The statements kept prepared on this connection.
    StatementCache& statements() { return *statements_; }
    void close();

private:
    QSqlDatabase db_;
    std::unique_ptr<StatementCache> statements_;
};

// A connection name no other connection of this process has.
QString uniqueConnectionName(const char* purpose);

// Transactions that roll back unless committed.
class Transaction {
public:
    // With `cache`, BEGIN and COMMIT run as statements prepared once.
    explicit Transaction(QSqlDatabase& db, StatementCache* cache = nullptr);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit();

private:
    QSqlDatabase& db_;
    StatementCache* cache_;
    bool open_ = true;
};

// Days between a miss and the level coming back for practice: after the first
// miss, then after each further miss on the first try; a day is kDayMs.
inline constexpr int kPracticeDays[] = {1, 3, 7};
inline constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

} // namespace progress

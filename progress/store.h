// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store: every answer the players give, kept in a SQLite file in
// the game's data folder (progress.sqlite) and, in a classroom, sent on to
// one PostgreSQL server in the background.
//
// Recording is durable: each answer is committed, and its commit is on the
// disk, before record() returns, so not even a power cut loses it. A database that fails does not
// stop the game: the first failure is reported (through rt::report), the answers are kept in
// memory, and the next record() that can write saves them too. Nothing here uses widgets; the game
// calls it from its handlers.
#pragma once

#include "progress/answer.h"
#include "progress/classroom.h"
#include "progress/database.h"
#include "progress/reader.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QString>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace progress {

class Sender;

struct SenderStatus {
    long sent = 0;          // answers the server took during this run
    bool reachable = false; // the last attempt reached the server
    std::string lastError;  // why it did not, when it did not
    // Whether the server keeps seats apart, once it was reached: false when
    // this seat's login may read and change every seat's answers.
    std::optional<bool> seatsKeptApart;
};

// What the grown-ups' page says, once, of a classroom's server that lets every
// seat see every seat.
// Translated where it is shown, by the grown-ups' progress view.
inline constexpr const char* kOpenClassroomNotice = QT_TRANSLATE_NOOP(
    "ProgressView",
    "This classroom's server lets every computer read and change the answers of every "
    "computer. The game's README says how to set it up so that each computer reaches only "
    "its own.");

struct StoreOptions {
    // What every answer records as its seat: its identifier.
    QString seat;
    // The seat's readable name, the computer's host name.
    QString seatLabel;
    // Set: the answers are sent to this server too.
    std::optional<ClassroomSettings> classroom;
    // How often the sender tries again while the server cannot be reached.
    std::chrono::milliseconds retry{std::chrono::seconds(10)};
    // How each answer's commit reaches the disk. The game waits for the disk
    // (a few milliseconds an answer); Normal is there to weigh that against.
    Durability durability = Durability::Full;
    // Set: the constructor leaves the file closed, for open() or the first
    // use to open it (the game opens it once its first frame is shown).
    bool openLater = false;

    // This computer's seat identifier (made and kept in `dataDir`, see
    // progress/seat.h) with its host name as the label, and the classroom of
    // `<dataDir>/progress.ini` when it names one.
    static StoreOptions forDataDir(const QString& dataDir);
};

// A connection to the classroom's server for the teacher's view, with a
// reader over it; opened and used in one thread.
class ServerReader {
public:
    explicit ServerReader(const ClassroomSettings& settings);
    Reader& reader() { return reader_; }
    QSqlDatabase& db() { return connection_.db(); }

private:
    Connection connection_;
    Reader reader_{QSqlDatabase()};
};

class Store {
public:
    // `dataDir` holds progress.sqlite (and progress.ini); the game passes
    // GameData/Data. Never throws for a database that cannot be opened: that
    // is reported once, and recording tries again.
    explicit Store(const QString& dataDir);
    Store(const QString& dataDir, StoreOptions options);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens (creating or migrating) the local database unless it is open;
    // a failure is reported once, as record() reports it. Every other call
    // opens it too, so this only chooses when the cost is paid.
    void open();

    // Records an answer with a new UUID, this seat and (when the answer has
    // none) the current time, together with any answers kept from earlier
    // failures. True when they are all committed to the local file; false
    // when the database failed: reported if it is the first failure since
    // writing last worked, and the answers kept for the next call.
    bool record(const Answer& answer);
    // Answers kept in memory because the database failed.
    int keptCount() const { return static_cast<int>(kept_.size()); }
    // Tries to write the kept answers without a new one (say, before the game
    // closes); true when none are left. Failures are reported as record()
    // reports them.
    bool saveKept();

    // The player's levels due for practice at `now`, by level number. A level
    // whose first answer of a visit is wrong comes back 1 day later; missed on
    // the first try again, 3 days later, then 7 (and 7 from then on); right on
    // the first try, it leaves the practice. Empty when the database fails
    // (reported as record() reports).
    std::vector<int> dueForPractice(int player, const QDateTime& now);
    bool hasPractice(int player, const QDateTime& now);

    // The grown-ups' figures of one of this seat's players; `today` is the
    // last of the 30 days. Raises DatabaseError when the database fails.
    Stats stats(int player, const QDate& today, int topWords = 5);
    // This seat's players with at least one answer.
    std::vector<int> players();
    // The CSV export of one player's answers, or everyone's on this seat.
    void exportCsv(QIODevice& out, std::optional<int> player);

    // The teacher password lives where the classroom's seats share it: on the
    // server in a classroom, in the local database otherwise. These open the
    // server connection in the calling thread and may wait on the network.
    bool hasTeacherPassword();
    bool setTeacherPassword(const QString& password);
    bool checkTeacherPassword(const QString& password);

    // Classroom mode: every seat's players, their figures and answers, read
    // from the server (opened now, in the calling thread) as the teacher's
    // login where the classroom names one. Raises DatabaseError when not in a
    // classroom or the server cannot be reached.
    std::unique_ptr<ServerReader> openServerReader() const;

    bool classroom() const { return options_.classroom.has_value(); }
    // The classroom's server was reached and lets this seat read and change
    // every seat's answers (kOpenClassroomNotice says so).
    bool classroomOpenToEverySeat() const;
    // How sending to the classroom's server goes; nothing without a classroom.
    std::optional<SenderStatus> senderStatus() const;
    // This seat's local answers the server has not taken yet.
    int unsentCount();
    const QString& seat() const { return options_.seat; }
    const QString& seatLabel() const { return options_.seatLabel; }
    const QString& databasePath() const { return path_; }

    // The one report of a failure to save.
    static std::string failureReport(const std::string& error);

private:
    void ensureOpen();
    void writeKept();
    // The local calendar day of a time, as ISO text.
    QString localDay(qint64 msSinceEpoch);
    void failed(const DatabaseError& error);
    Reader localReader();

    QString path_;
    StoreOptions options_;
    Connection local_;
    // The local day of the latest answer and where it begins and ends.
    QString day_;
    qint64 dayStartMs_ = 0;
    qint64 dayEndMs_ = 0;
    std::vector<StoredAnswer> kept_;
    // When each player's previous answer of this run was given (ms since the
    // epoch), for the playing time an answer counts.
    std::map<int, qint64> previousAnswerMs_;
    bool failing_ = false;
    dev_t device_ = 0;
    ino_t inode_ = 0;
    std::unique_ptr<Sender> sender_;
};

} // namespace progress

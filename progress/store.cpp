// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/store.h"

#include "progress/seat.h"
#include "progress/sender.h"
#include "progress/teacherpassword.h"
#include "runtime/guard.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTimeZone>

#include <algorithm>
#include <sys/stat.h>

namespace progress {

namespace {

// An answer counts at most this long towards its day: a longer pause is a
// child who walked away.
constexpr double kLongestCountedSeconds = 300;

} // namespace

StoreOptions StoreOptions::forDataDir(const QString& dataDir) {
    StoreOptions options;
    const SeatIdentity seat = seatIdentity(dataDir, QSysInfo::machineHostName());
    options.seat = seat.id;
    options.seatLabel = seat.label;
    const QString ini = dataDir + QStringLiteral("/progress.ini");
    if (QFile::exists(ini))
        options.classroom = ClassroomSettings::read(ini);
    return options;
}

ServerReader::ServerReader(const ClassroomSettings& settings) {
    connection_.adopt(openServer(settings, uniqueConnectionName("teacher")));
    migrateServer(connection_.db());
    reader_ = Reader(connection_.db());
}

Store::Store(const QString& dataDir) : Store(dataDir, StoreOptions::forDataDir(dataDir)) {}

Store::Store(const QString& dataDir, StoreOptions options)
    : path_(dataDir + QStringLiteral("/progress.sqlite")), options_(std::move(options)) {
    if (!options_.openLater)
        open();
    if (options_.classroom)
        sender_ =
            std::make_unique<Sender>(path_, options_.seat, *options_.classroom, options_.retry);
}

Store::~Store() = default;

void Store::open() {
    try {
        ensureOpen();
    } catch (const DatabaseError& error) {
        failed(error);
    }
}

std::string Store::failureReport(const std::string& error) {
    //: %1 is the error message.
    return QCoreApplication::translate("Progress",
                                       "The answers could not be saved (%1). The game goes on, and "
                                       "the answers are kept to be saved as soon as that works "
                                       "again.")
        .arg(QString::fromStdString(error))
        .toStdString();
}

void Store::failed(const DatabaseError& error) {
    // The next try opens the file afresh: it may have been fixed meanwhile.
    local_.close();
    if (!failing_)
        rt::report(failureReport(error.message()));
    failing_ = true;
}

void Store::ensureOpen() {
    const QByteArray path = QFile::encodeName(path_);
    struct stat seen {};
    bool removed = false;
    if (local_.isOpen()) {
        // SQLite would go on writing into a file that was deleted or replaced
        // under it, where nobody finds the answers again.
        if (::stat(path.constData(), &seen) == 0 && seen.st_dev == device_ && seen.st_ino == inode_)
            return;
        local_.close();
        if (!QFile::exists(path_)) {
            // The log of the file that went would be replayed into the new one.
            QFile::remove(path_ + QStringLiteral("-wal"));
            QFile::remove(path_ + QStringLiteral("-shm"));
            removed = true;
        }
    }
    local_.openLocal(path_, options_.seat, options_.durability);
    // Written only when new or renamed: a file that can be read but not
    // written still shows its figures.
    QSqlQuery label =
        run(local_.db(), QT_TRANSLATE_NOOP("Progress", "Reading this computer's name"),
            "SELECT label FROM seats WHERE seat = :seat", {{":seat", options_.seat}});
    if (!label.next() || label.value(0).toString() != options_.seatLabel) {
        label.finish();
        recordSeat(local_.db(), options_.seat, options_.seatLabel);
    }
    if (::stat(path.constData(), &seen) != 0) {
        local_.close();
        throw DatabaseError(
            QCoreApplication::translate("Progress", "Opening the answers database").toStdString(),
            QCoreApplication::translate("Progress", "the file cannot be found").toStdString());
    }
    device_ = seen.st_dev;
    inode_ = seen.st_ino;
    // Its answers went with it; a grown-up should know why the figures start
    // again. (A failure to start the new one is reported as any other.)
    if (removed && !failing_)
        //: %1 is the database file's path.
        rt::report(QCoreApplication::translate("Progress",
                                               "The answers database %1 was removed while the "
                                               "game was running. A new one has been started.")
                       .arg(QDir::toNativeSeparators(path_))
                       .toStdString());
}

void Store::writeKept() {
    ensureOpen();
    Transaction transaction(local_.db(), &local_.statements());
    for (const StoredAnswer& stored : kept_)
        storeAnswer(local_.db(), stored, false, &local_.statements());
    transaction.commit();
    kept_.clear();
}

QString Store::localDay(qint64 msSinceEpoch) {
    // Converting to local time costs more than the rest of preparing an
    // answer; the day's bounds are worked out once, and again only when an
    // answer falls outside them (a new day, or a clock set back).
    if (msSinceEpoch < dayStartMs_ || msSinceEpoch >= dayEndMs_) {
        const QDate date = QDateTime::fromMSecsSinceEpoch(msSinceEpoch).date();
        day_ = date.toString(Qt::ISODate);
        dayStartMs_ = date.startOfDay().toMSecsSinceEpoch();
        dayEndMs_ = date.addDays(1).startOfDay().toMSecsSinceEpoch();
    }
    return day_;
}

bool Store::record(const Answer& answer) {
    StoredAnswer stored;
    Answer& a = stored.answer;
    a = answer;
    a.uuid = QUuid::createUuid();
    a.seat = options_.seat;
    a.answeredAt =
        (answer.answeredAt.isValid() ? answer.answeredAt : QDateTime::currentDateTimeUtc()).toUTC();
    const qint64 ms = a.answeredAt.toMSecsSinceEpoch();
    stored.day = localDay(ms);
    double counted = a.secondsSinceOpen;
    const auto previous = previousAnswerMs_.find(a.player);
    if (previous != previousAnswerMs_.end())
        counted = std::min(counted, static_cast<double>(ms - previous->second) / 1000);
    stored.countedSeconds = std::clamp(counted, 0.0, kLongestCountedSeconds);
    previousAnswerMs_[a.player] = ms;

    kept_.push_back(std::move(stored));
    return saveKept();
}

bool Store::saveKept() {
    if (kept_.empty())
        return true;
    try {
        writeKept();
    } catch (const DatabaseError& error) {
        failed(error);
        return false;
    }
    failing_ = false;
    if (sender_)
        sender_->wake();
    return true;
}

Reader Store::localReader() {
    ensureOpen();
    return Reader(local_.db());
}

std::vector<int> Store::dueForPractice(int player, const QDateTime& now) {
    try {
        return localReader().dueForPractice({options_.seat, player}, now);
    } catch (const DatabaseError& error) {
        failed(error);
        return {};
    }
}

bool Store::hasPractice(int player, const QDateTime& now) {
    return !dueForPractice(player, now).empty();
}

Stats Store::stats(int player, const QDate& today, int topWords) {
    return localReader().stats({options_.seat, player}, today, topWords);
}

std::vector<int> Store::players() {
    std::vector<int> numbers;
    for (const PlayerKey& key : localReader().players())
        if (key.seat == options_.seat)
            numbers.push_back(key.player);
    return numbers;
}

void Store::exportCsv(QIODevice& out, std::optional<int> player) {
    Reader reader = localReader();
    if (player)
        reader.exportCsv(out, PlayerKey{options_.seat, *player});
    else
        reader.exportCsv(out, std::nullopt);
}

std::optional<SenderStatus> Store::senderStatus() const {
    if (!sender_)
        return std::nullopt;
    return sender_->status();
}

bool Store::classroomOpenToEverySeat() const {
    const std::optional<SenderStatus> status = senderStatus();
    return status && status->seatsKeptApart == false;
}

int Store::unsentCount() {
    return localReader().unsentCount(options_.seat);
}

std::unique_ptr<ServerReader> Store::openServerReader() const {
    if (!options_.classroom)
        throw DatabaseError(
            QCoreApplication::translate("Progress", "Reading the classroom's answers")
                .toStdString(),
            QCoreApplication::translate("Progress", "no classroom server is set up").toStdString());
    ClassroomSettings teacher = *options_.classroom;
    if (teacher.teacher.isEmpty())
        return std::make_unique<ServerReader>(teacher);
    teacher.user = teacher.teacher;
    try {
        return std::make_unique<ServerReader>(teacher);
    } catch (const DatabaseError& error) {
        // Most often a child's computer, where the teacher's password is not.
        //: %1 is the teacher's login name on the server.
        throw DatabaseError(QCoreApplication::translate(
                                "Progress", "Logging in to the classroom's server as the teacher "
                                            "(%1; its password is only in the teacher's own "
                                            "password file)")
                                .arg(teacher.user)
                                .toStdString(),
                            error.driverMessage(), error.nativeCode());
    }
}

bool Store::hasTeacherPassword() {
    if (classroom())
        return progress::hasTeacherPassword(openServerReader()->db());
    ensureOpen();
    return progress::hasTeacherPassword(local_.db());
}

bool Store::setTeacherPassword(const QString& password) {
    if (classroom())
        return progress::setTeacherPassword(openServerReader()->db(), password);
    ensureOpen();
    return progress::setTeacherPassword(local_.db(), password);
}

bool Store::checkTeacherPassword(const QString& password) {
    if (classroom())
        return progress::checkTeacherPassword(openServerReader()->db(), password);
    ensureOpen();
    return progress::checkTeacherPassword(local_.db(), password);
}

} // namespace progress

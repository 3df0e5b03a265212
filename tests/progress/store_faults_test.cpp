// SPDX-License-Identifier: GPL-3.0-or-later
// A database that goes wrong under the game: read-only, deleted, or replaced
// by garbage. Each gives one message; recording goes on, and what could not
// be written is kept until it can be.
#include "progress/store.h"
#include "progress_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace progress_test;

progress::StoreOptions options() {
    progress::StoreOptions o;
    o.seat = "desk-1";
    return o;
}

int answersIn(const QString& path) {
    progress::Connection c;
    c.adopt(QSqlDatabase::addDatabase("QSQLITE", progress::uniqueConnectionName("look")));
    c.db().setDatabaseName(path);
    if (!c.db().open())
        return -1;
    return count(c.db(), "SELECT COUNT(*) FROM answers");
}

void writeGarbage(const QString& path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray(8192, '\x5a'));
}

struct FaultCase {
    const char* name;
    // Breaks the database under a running store (folder, file path).
    std::function<void(const QString&, const QString&)> breakIt;
    // Repairs it the way a grown-up would.
    std::function<void(const QString&, const QString&)> repair;
    // The answers recorded while it was broken are on disk when recording
    // resumes (the folder still takes a new file).
    bool writesWhileBroken;
    // Answers in the file at the end: those of the database that is there.
    int answersAtEnd;
};

TEST(StoreFaults, OneMessageThenRecordingGoesOnAndTheKeptAnswersAreWrittenLater) {
    const FaultCase cases[] = {
        {"the file is deleted: a new one is started",
         [](const QString&, const QString& file) { QFile::remove(file); },
         [](const QString&, const QString&) {}, true, 4},
        {"the folder is deleted, then made again",
         [](const QString& folder, const QString&) { QDir(folder).removeRecursively(); },
         [](const QString& folder, const QString&) { QDir().mkpath(folder); }, false, 4},
        {"the file is replaced by garbage, then removed",
         [](const QString&, const QString& file) {
             QFile::remove(file);
             QFile::remove(file + "-wal");
             writeGarbage(file);
         },
         [](const QString&, const QString& file) { QFile::remove(file); }, false, 4},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString folder = dir.filePath("Data");
        const QString file = folder + "/progress.sqlite";
        QDir().mkpath(folder);
        ErrorList errors;
        progress::Store store(folder, options());
        const QDateTime t = at("2026-03-03T10:00:00Z");
        ASSERT_TRUE(store.record(answer(1, true, true, t)));

        c.breakIt(folder, file);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(store.record(answer(2 + i, false, true, t.addSecs(i + 1))),
                      c.writesWhileBroken);
        EXPECT_EQ(errors.messages.size(), 1U);
        EXPECT_EQ(store.keptCount(), c.writesWhileBroken ? 0 : 3);
        // The practice button asks too; that adds no second message.
        store.hasPractice(1, t.addDays(2));
        EXPECT_EQ(errors.messages.size(), 1U);

        c.repair(folder, file);
        ASSERT_TRUE(store.record(answer(9, true, true, t.addSecs(10))));
        EXPECT_EQ(store.keptCount(), 0);
        EXPECT_EQ(answersIn(file), c.answersAtEnd);
        EXPECT_EQ(store.dueForPractice(1, t.addDays(2)), (std::vector<int>{2, 3, 4}));
        // Failing again after it worked is a new failure with its own message.
        c.breakIt(folder, file);
        store.record(answer(10, true, true, t.addSecs(20)));
        EXPECT_EQ(errors.messages.size(), 2U);
    }
}

// The database's files set read-only: SQLite gives its index file (-shm) the
// database's own permissions, so a grown-up makes them all writable again.
// Run as an unprivileged user: root writes anyway.
void setWritable(const QString& folder, bool writable) {
    for (const QString& name : QDir(folder).entryList({"progress.sqlite*"}, QDir::Files))
        ASSERT_TRUE(QFile::setPermissions(
            folder + "/" + name,
            QFile::ReadOwner | (writable ? QFile::WriteOwner : QFile::Permissions())));
}

void readOnlyScenario(const QString& folder) {
    const QString file = folder + "/progress.sqlite";
    {
        progress::Store store(folder, options());
        ASSERT_TRUE(store.record(answer(1, true, true, at("2026-03-03T10:00:00Z"))));
    }
    setWritable(folder, false);
    ErrorList errors;
    progress::Store store(folder, options());
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(store.record(answer(2 + i, false, true, at("2026-03-03T10:01:00Z"))));
    EXPECT_EQ(errors.messages.size(), 1U);
    EXPECT_EQ(store.keptCount(), 3);
    EXPECT_FALSE(store.saveKept());
    setWritable(folder, true);
    EXPECT_TRUE(store.saveKept());
    EXPECT_EQ(store.keptCount(), 0);
    EXPECT_TRUE(store.record(answer(9, true, true, at("2026-03-03T10:02:00Z"))))
        << (errors.messages.empty() ? "" : errors.messages.back());
    EXPECT_EQ(store.keptCount(), 0);
    EXPECT_EQ(answersIn(file), 5);
    EXPECT_EQ(errors.messages.size(), 1U);
}

TEST(StoreFaults, AReadOnlyFileGivesOneMessageAndTheAnswersAreWrittenOnceItIsWritable) {
    QTemporaryDir dir;
    const QString folder = dir.filePath("Data");
    QDir().mkpath(folder);
    if (::geteuid() != 0) {
        readOnlyScenario(folder);
        return;
    }
    // As root, in a child that has become an unprivileged user.
    for (const QString& path : {dir.path(), folder})
        ASSERT_TRUE(QFile::setPermissions(path, QFile::Permissions(0x7777)));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(3);
        readOnlyScenario(folder);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged run failed (its output is above)";
}

} // namespace

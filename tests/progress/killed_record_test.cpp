// SPDX-License-Identifier: GPL-3.0-or-later
// The game killed outright while it records answer after answer: the
// database opens afterwards and holds every answer whose record() had
// returned, over many kills at random moments.
#include "progress/store.h"
#include "progress_support.h"
#include "support/kill.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>
#include <unistd.h>

namespace {

using namespace progress_test;

constexpr int kKills = 25;

// Records until killed, counting each record() that returned true. Runs in a
// forked copy of this process and never returns into the test.
[[noreturn]] void recordForever(const QString& folder, std::atomic<long>* finished) {
    try {
        progress::StoreOptions options;
        options.seat = "desk-k";
        progress::Store store(folder, options);
        for (int i = 0;; ++i) {
            progress::Answer a = answer(1 + i % 50, i % 3 == 0, true, {});
            if (!store.record(a))
                ::_exit(2);
            finished->fetch_add(1);
        }
    } catch (...) {
        ::_exit(1);
    }
}

TEST(KilledRecord, EveryAnswerWhoseRecordReturnedIsInTheDatabaseAfterAKill) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const SharedCount finished;
    std::mt19937 random(15);
    std::uniform_int_distribution<int> delayMs(30, 300);
    for (int kill = 0; kill < kKills; ++kill) {
        ASSERT_NO_FATAL_FAILURE(killAfter(std::chrono::milliseconds(delayMs(random)),
                                          [&] { recordForever(dir.path(), finished.get()); }));

        // The count is read after the child is gone: it can only be one short
        // of the answers committed (killed between the commit and the count).
        const long returned = finished->load();
        progress::Connection look;
        look.adopt(QSqlDatabase::addDatabase("QSQLITE", progress::uniqueConnectionName("look")));
        look.db().setDatabaseName(dir.filePath("progress.sqlite"));
        ASSERT_TRUE(look.db().open());
        const int stored = count(look.db(), "SELECT COUNT(*) FROM answers");
        ASSERT_GE(stored, returned) << "after kill " << kill;
        ASSERT_LE(stored, returned + 1) << "after kill " << kill;
        QSqlQuery check(look.db());
        ASSERT_TRUE(check.exec("PRAGMA integrity_check") && check.next());
        ASSERT_EQ(check.value(0).toString(), "ok");
        // The next run counts from what is there.
        finished->store(stored);
    }
    std::cout << finished->load() << " answers recorded across " << kKills << " kills\n";
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Seats sending their answers to a real PostgreSQL server, which the test
// script starts (tests/progress/postgres_check.sh) and can stop and start
// again. Each answer arrives exactly once: after a resend, and after an
// outage during which the game went on recording. Skipped without a server.
#include "progress/serverthread.h"
#include "progress/store.h"
#include "progress/teacherpassword.h"
#include "progress_support.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace progress_test;

class Classroom : public ServerTest {
protected:
    std::unique_ptr<progress::Store> seat(const QTemporaryDir& dir, const QString& name) {
        progress::StoreOptions options;
        options.seat = name;
        options.classroom = server;
        options.retry = std::chrono::milliseconds(100);
        return std::make_unique<progress::Store>(dir.path(), options);
    }

    static bool waitFor(const std::function<bool()>& done, int seconds = 60) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > seconds * qint64{1000})
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    // UUIDs as a database holds them, each as often as it holds it.
    static QStringList uuids(QSqlDatabase& db) {
        QSqlQuery query(db);
        EXPECT_TRUE(query.exec("SELECT uuid FROM answers ORDER BY uuid"));
        QStringList found;
        while (query.next())
            found.append(query.value(0).toString());
        return found;
    }

    QStringList serverUuids() {
        progress::Connection c;
        c.adopt(progress::openServer(server, progress::uniqueConnectionName("test")));
        return uuids(c.db());
    }

    static QStringList localUuids(const QTemporaryDir& dir) {
        progress::Connection c;
        c.adopt(QSqlDatabase::addDatabase("QSQLITE", progress::uniqueConnectionName("look")));
        c.db().setDatabaseName(dir.filePath("progress.sqlite"));
        EXPECT_TRUE(c.db().open());
        return uuids(c.db());
    }

    static void control(const char* action) {
        const QString script = qEnvironmentVariable("QUILLORY_TEST_SERVER_CONTROL");
        ASSERT_FALSE(script.isEmpty()) << "the test script gives the server's control";
        ASSERT_EQ(QProcess::execute("bash", {script, action}), 0) << action;
    }

    ErrorList errors;
};

TEST_F(Classroom, AnswersArriveOnceAndASecondSendingChangesNothing) {
    QTemporaryDir dir;
    auto store = seat(dir, "desk-1");
    const QDateTime t = at("2026-04-01T09:00:00Z");
    for (int i = 0; i < 30; ++i)
        ASSERT_TRUE(
            store->record(answer(1 + i % 7, i % 4 == 0, i % 2 == 0, t.addSecs(i), "w", 1 + i % 2)));
    ASSERT_TRUE(waitFor([&] { return store->unsentCount() == 0; }))
        << store->senderStatus()->lastError;
    EXPECT_EQ(serverUuids(), localUuids(dir));

    // As if the game had been killed after the server took them but before
    // they were marked sent here: all of them go again.
    {
        progress::Connection c;
        c.adopt(QSqlDatabase::addDatabase("QSQLITE", progress::uniqueConnectionName("look")));
        c.db().setDatabaseName(dir.filePath("progress.sqlite"));
        ASSERT_TRUE(c.db().open());
        ASSERT_TRUE(QSqlQuery(c.db()).exec("UPDATE answers SET sent = 0"));
    }
    ASSERT_TRUE(store->record(answer(8, false, true, t.addSecs(100))));
    ASSERT_TRUE(waitFor([&] { return store->unsentCount() == 0; }));
    EXPECT_EQ(serverUuids(), localUuids(dir));
    EXPECT_EQ(serverUuids().size(), 31);

    // The server's totals are those of this seat: nothing counted twice.
    auto teacher = store->openServerReader();
    for (int player : {1, 2}) {
        const progress::Stats here = store->stats(player, QDate(2026, 4, 1));
        const progress::Stats there =
            teacher->reader().stats({"desk-1", player}, QDate(2026, 4, 1));
        EXPECT_EQ(there.levelsSolved, here.levelsSolved);
        EXPECT_EQ(there.rightFirstTry, here.rightFirstTry);
        EXPECT_EQ(there.firstTries, here.firstTries);
        ASSERT_EQ(there.mostMissed.size(), here.mostMissed.size());
        EXPECT_EQ(there.mostMissed[0].misses, here.mostMissed[0].misses);
        EXPECT_DOUBLE_EQ(there.minutesPerDay.back().minutes, here.minutesPerDay.back().minutes);
    }
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(Classroom, WhileTheServerIsDownTheGameGoesOnAndEveryAnswerArrivesOnceAfterwards) {
    QTemporaryDir dir;
    auto store = seat(dir, "desk-2");
    const QDateTime t = at("2026-04-02T09:00:00Z");
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(store->record(answer(1 + i, i % 2 == 0, true, t.addSecs(i))));
    ASSERT_TRUE(waitFor([&] { return store->unsentCount() == 0; }));

    control("stop");
    qint64 longestNs = 0;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(store->record(answer(20 + i, i % 3 == 0, true, t.addSecs(100 + i))));
        longestNs = std::max(longestNs, timer.nsecsElapsed());
        QThread::msleep(10);
    }
    ASSERT_TRUE(waitFor([&] { return !store->senderStatus()->reachable; }, 10));
    const int waiting = store->unsentCount();
    const std::string seen = store->senderStatus()->lastError;
    EXPECT_EQ(waiting, 40);
    EXPECT_TRUE(errors.messages.empty()) << "the outage is no error the child sees";

    control("start");
    ASSERT_TRUE(waitFor([&] { return store->unsentCount() == 0; }))
        << store->senderStatus()->lastError;
    const QStringList there = serverUuids();
    EXPECT_EQ(there, localUuids(dir));
    EXPECT_EQ(QSet<QString>(there.begin(), there.end()).size(), 50);
    std::cout << "outage: 40 answers recorded while the server was down, longest record() "
              << longestNs / 1000 << " us, " << waiting << " waiting; the sender saw: " << seen
              << "\nafter the restart the server holds " << there.size() << " answers, each once\n";
}

// A server that stops answering (every process of it stopped with SIGSTOP)
// never holds a store that closes: the sender's query waiting on it is cut,
// and a sender still connecting is left to end alone. The answers not sent
// stay here, and once the server answers again the next run sends each once.
TEST_F(Classroom, AServerThatStopsAnsweringNeverHoldsTheStoreAndItsAnswersArriveOnceLater) {
    {
        // The server itself ends any statement that runs too long.
        progress::Connection c;
        c.adopt(progress::openServer(server, progress::uniqueConnectionName("test")));
        QSqlQuery show(c.db());
        ASSERT_TRUE(show.exec("SHOW statement_timeout") && show.next());
        EXPECT_EQ(show.value(0).toString(), "30s");
    }
    QTemporaryDir dir;
    auto store = seat(dir, "desk-3");
    const QDateTime t = at("2026-04-04T09:00:00Z");
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(store->record(answer(1 + i, true, true, t.addSecs(i))));
    ASSERT_TRUE(waitFor([&] { return store->unsentCount() == 0; }));

    control("freeze");
    // A failure below leaves the server answering for the tests after this.
    const std::unique_ptr<void, void (*)(void*)> thawAtTheEnd(this, [](void*) {
        QProcess::execute("bash", {qEnvironmentVariable("QUILLORY_TEST_SERVER_CONTROL"), "thaw"});
    });
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(store->record(answer(10 + i, false, true, t.addSecs(10 + i))));
    // The sender, woken by the answers, is waiting on the server by now.
    QThread::msleep(300);
    QElapsedTimer closing;
    closing.start();
    store.reset();
    const qint64 inQuery = closing.elapsed();
    EXPECT_EQ(progress::leftServerThreads(), 0) << "the query was cut, so the thread ended";

    // A store opened now connects to the frozen server: that cannot be cut,
    // so its sender is left to end alone.
    store = seat(dir, "desk-3");
    QThread::msleep(300);
    closing.restart();
    store.reset();
    const qint64 connecting = closing.elapsed();
    EXPECT_EQ(progress::leftServerThreads(), 1);

    control("thaw");
    ASSERT_TRUE(waitFor([] { return progress::leftServerThreads() == 0; }, 20))
        << "the thread left to end alone ends once the server answers";
    store = seat(dir, "desk-3");
    ASSERT_TRUE(waitFor([&] { return store->unsentCount() == 0; }))
        << store->senderStatus()->lastError;
    const QStringList there = serverUuids();
    EXPECT_EQ(there, localUuids(dir));
    EXPECT_EQ(QSet<QString>(there.begin(), there.end()).size(), 10);
    EXPECT_TRUE(errors.messages.empty());
    std::cout << "a frozen server: the store closed in " << inQuery
              << " ms with its sender in a query, in " << connecting
              << " ms with it connecting; afterwards the server holds " << there.size()
              << " answers, each once\n";
}

TEST_F(Classroom, TheTeacherPasswordAndEverySeatsPlayersAreOnTheServer) {
    QTemporaryDir first;
    QTemporaryDir second;
    auto one = seat(first, "desk-a");
    auto two = seat(second, "desk-b");
    ASSERT_TRUE(one->record(answer(1, true, true, at("2026-04-03T09:00:00Z"))));
    ASSERT_TRUE(two->record(answer(1, false, true, at("2026-04-03T09:00:00Z"), "cat", 3)));
    ASSERT_TRUE(waitFor([&] { return one->unsentCount() == 0 && two->unsentCount() == 0; }));

    EXPECT_FALSE(two->hasTeacherPassword());
    EXPECT_TRUE(one->setTeacherPassword("chalk and cheese"));
    EXPECT_TRUE(two->hasTeacherPassword()); // set on one seat, known on all
    EXPECT_TRUE(two->checkTeacherPassword("chalk and cheese"));
    EXPECT_FALSE(two->setTeacherPassword("mine now"));
    EXPECT_FALSE(two->checkTeacherPassword("mine now"));

    auto teacher = two->openServerReader();
    EXPECT_EQ(teacher->reader().players(),
              (std::vector<progress::PlayerKey>{{"desk-a", 1}, {"desk-b", 3}}));
    EXPECT_EQ(teacher->reader().stats({"desk-b", 3}, QDate(2026, 4, 3)).mostMissed.size(), 1U);
    EXPECT_EQ(two->players(), std::vector<int>{3}); // the seat alone knows its own
}

} // namespace

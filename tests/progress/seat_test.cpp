// SPDX-License-Identifier: GPL-3.0-or-later
// A seat's identity: made once at random and kept in the data folder, made
// anew where the file came with a copied disk, and the host name only a
// label. Renaming a computer keeps its history; a database from before
// identifiers gives every answer in it to the seat that holds it.
#include "progress/seat.h"
#include "progress/store.h"
#include "progress_support.h"

#include <QFile>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

using namespace progress_test;

// Drives seat identification through real files in a temporary folder made anew for each test. The
// first tests write a fake machine id file, ask for an identity, and compare the result with the
// seat file left in the folder, so a second call sees what the first one wrote. Those on history
// skip that step: they hand a Store a fixed seat and label, close it, and reopen the same database
// under changed options. Reported errors collect in a list that stands in for the error box.
class Seat : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // The id is part of the file name, so several machines can exist side by side in one test.
    QString machine(const char* id) {
        QString path = dir.filePath(QStringLiteral("machine-id-") + id);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(id) + "\n");
        return path;
    }
    // Opening for writing truncates, so the text replaces whatever an earlier call left. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void writeSeatFile(const QByteArray& text) {
        QFile file(dir.filePath(progress::kSeatFile));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QByteArray seatFile() {
        QFile file(dir.filePath(progress::kSeatFile));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    progress::SeatIdentity identity(const QString& machinePath, const QString& label = "desk") {
        return progress::seatIdentity(dir.path(), label, machinePath);
    }

    QTemporaryDir dir;
    ErrorList errors;
};

TEST_F(Seat, AnIdentifierIsMadeOnceAndKeptBesideTheMachineItWasMadeOn) {
    const QString here = machine("aaaa1111");
    const progress::SeatIdentity first = identity(here, "desk-7");
    EXPECT_FALSE(QUuid::fromString(first.id).isNull());
    EXPECT_EQ(first.label, "desk-7");
    // The label is not in the file: it comes from the caller at each call, which is why a rename
    // cannot touch the identifier.
    EXPECT_EQ(seatFile(), "id=" + first.id.toLatin1() + "\nmachine=aaaa1111\n");
    // Renamed: the same seat under its new name.
    const progress::SeatIdentity again = identity(here, "desk-8");
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(again.label, "desk-8");
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(Seat, AFileCopiedFromAnotherMachineGivesThisOneAnIdentifierOfItsOwn) {
    const QString original = machine("aaaa1111");
    const QString clone = machine("bbbb2222");
    // This call must come first: it leaves a seat file naming aaaa1111, which the clone, reading
    // bbbb2222, then finds in the same folder.
    const QString copied = identity(original).id;
    const progress::SeatIdentity own = identity(clone);
    EXPECT_NE(own.id, copied);
    EXPECT_EQ(identity(clone).id, own.id) << "made once on the clone too";
    EXPECT_TRUE(errors.messages.empty());
}

// Files found in the data folder, and what becomes of their identifier.
struct FoundCase {
    const char* name;
    QByteArray file;
    // When false, the case passes the path of a file that does not exist.
    bool machineReadable;
    bool kept;
    // Errors expected in the sink; keeping an identifier reports none.
    int reports;
};

TEST_F(Seat, AFileThatCannotBeToldCopiedIsKeptAndADamagedOneIsReportedAndReplaced) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const std::vector<FoundCase> cases = {
        {"made where the machine was unknown", "id=" + id.toLatin1() + "\nmachine=\n", true, true,
         0},
        {"the machine cannot be read now", "id=" + id.toLatin1() + "\nmachine=cccc3333\n", false,
         true, 0},
        {"damaged", "id=not-a-uuid\n", true, false, 1},
        {"empty", "", true, false, 1},
    };
    const QString here = machine("aaaa1111");
    for (const FoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The list outlives each case, so without this the report of the damaged file would be
        // counted again for the empty one.
        errors.messages.clear();
        writeSeatFile(c.file);
        const QString made = identity(c.machineReadable ? here : dir.filePath("none")).id;
        EXPECT_EQ(made == id, c.kept);
        EXPECT_FALSE(QUuid::fromString(made).isNull());
        EXPECT_EQ(static_cast<int>(errors.messages.size()), c.reports);
        if (c.machineReadable) {
            EXPECT_TRUE(seatFile().endsWith("machine=aaaa1111\n")) << "the machine is known now";
        }
    }
}

// Label and machine id are equal here and only the folders differ, so the identifier cannot be
// derived from either.
TEST_F(Seat, TwoComputersOfOneHostNameAreTwoSeats) {
    QTemporaryDir other;
    const QString here = machine("aaaa1111");
    const progress::SeatIdentity one = progress::seatIdentity(dir.path(), "desk", here);
    const progress::SeatIdentity two = progress::seatIdentity(other.path(), "desk", here);
    EXPECT_NE(one.id, two.id);
}

TEST_F(Seat, ARenamedComputerKeepsItsHistoryAndItsNewName) {
    progress::StoreOptions options;
    options.seat = "5f3c2a1b-0000-4000-8000-000000000001";
    options.seatLabel = "desk-1";
    {
        progress::Store store(dir.path(), options);
        ASSERT_TRUE(store.record(answer(2, true, true, at("2026-06-01T09:00:00Z"))));
        ASSERT_TRUE(store.record(answer(3, false, true, at("2026-06-01T09:01:00Z"))));
    }
    options.seatLabel = "desk-9";
    progress::Store renamed(dir.path(), options);
    const progress::Stats stats = renamed.stats(1, QDate(2026, 6, 1));
    // Both answers are first tries but only level 2 was answered correctly: one level solved, two
    // first tries.
    EXPECT_EQ(stats.levelsSolved, 1);
    EXPECT_EQ(stats.firstTries, 2);
    EXPECT_EQ(renamed.players(), std::vector<int>{1});
    progress::Connection look;
    look.adopt(QSqlDatabase::addDatabase("QSQLITE", progress::uniqueConnectionName("look")));
    look.db().setDatabaseName(renamed.databasePath());
    ASSERT_TRUE(look.db().open());
    const std::vector<progress::PlayerKey> players = progress::Reader(look.db()).players();
    ASSERT_EQ(players.size(), 1U);
    // This reader was given no options, so the new label must have reached the database. The start
    // of the identifier follows it, telling apart seats that share a label.
    EXPECT_EQ(players[0].shownSeat(), "desk-9, 5f3c2a1b");
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(Seat, AComputersAnswersFromBeforeIdentifiersBecomeItsSeatsWithTheirFigures) {
    progress::StoreOptions options;
    options.seat = "desk-4"; // as the previous game named the seat
    const QDateTime t = at("2026-06-01T09:00:00Z");
    {
        progress::Store old(dir.path(), options);
        ASSERT_TRUE(old.record(answer(2, false, true, t)));
        ASSERT_TRUE(old.record(answer(3, true, true, t.addSecs(5), "dog", 2)));
    }
    {
        progress::Connection c;
        c.adopt(QSqlDatabase::addDatabase("QSQLITE", progress::uniqueConnectionName("old")));
        c.db().setDatabaseName(dir.filePath("progress.sqlite"));
        ASSERT_TRUE(c.db().open());
        // Drops the seats table too, leaving answers filed under the plain name desk-4. The store
        // above is closed by then, so the tables change with no game using them.
        revertToRevision(c.db(), 0);
    }
    options.seat = "5f3c2a1b-0000-4000-8000-000000000001";
    // The label equals the old seat name, the one link between the new identifier and the earlier
    // answers.
    options.seatLabel = "desk-4";
    progress::Store store(dir.path(), options);
    EXPECT_EQ(store.players(), (std::vector<int>{1, 2}));
    EXPECT_EQ(store.stats(1, t.date()).firstTries, 1);
    EXPECT_EQ(store.stats(2, t.date()).levelsSolved, 1);
    // Player 1 missed level 2, so it is due a day later.
    EXPECT_EQ(store.dueForPractice(1, t.addDays(1)), std::vector<int>{2});
    EXPECT_EQ(store.unsentCount(), 2);
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(Seat, TheGameTakesItsSeatFromTheDataFolderAndItsLabelFromTheHostName) {
    const progress::StoreOptions first = progress::StoreOptions::forDataDir(dir.path());
    EXPECT_FALSE(QUuid::fromString(first.seat).isNull());
    EXPECT_EQ(first.seatLabel, QSysInfo::machineHostName());
    // The second call finds the seat file the first one made; a fresh random identifier would
    // differ.
    EXPECT_EQ(progress::StoreOptions::forDataDir(dir.path()).seat, first.seat);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The store as the game uses it: recording on this seat, the time an answer
// counts, the practice button's question, migration of an older database,
// the teacher password without a classroom, and the classroom settings file.
#include "progress/store.h"
#include "progress_support.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace progress_test;

class Store : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    progress::StoreOptions options() {
        progress::StoreOptions o;
        o.seat = "desk-3";
        return o;
    }
    QString path() const { return dir.filePath("progress.sqlite"); }
    // A connection of the test's own, as another program would read the file.
    QSqlDatabase look() {
        QSqlDatabase db =
            QSqlDatabase::addDatabase("QSQLITE", progress::uniqueConnectionName("look"));
        db.setDatabaseName(path());
        EXPECT_TRUE(db.open());
        return db;
    }

    QTemporaryDir dir;
    ErrorList errors;
};

TEST_F(Store, EachAnswerIsInTheFileWithItsOwnUuidAndSeatWhenRecordReturns) {
    progress::Store store(dir.path(), options());
    progress::Answer a = answer(5, false, true, {}, "it's \"a\" <b>bird</b>");
    a.type = progress::LevelType::Sentence;
    a.chosen = "on";
    a.secondsSinceOpen = 12.5;
    const QDateTime before = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(store.record(a));
    ASSERT_TRUE(store.record(answer(5, true, false, at("2026-01-02T03:04:05.678Z"))));

    progress::Connection other;
    other.adopt(look());
    QSqlQuery query(other.db());
    ASSERT_TRUE(query.exec("SELECT uuid, seat, player, level, level_type, prompt, chosen, correct,"
                           " first_try, seconds_open, answered_ms, sent FROM answers"
                           " ORDER BY answered_ms DESC"));
    ASSERT_TRUE(query.next());
    const QString firstUuid = query.value(0).toString();
    EXPECT_FALSE(QUuid::fromString(firstUuid).isNull());
    EXPECT_EQ(query.value(1).toString(), "desk-3");
    EXPECT_EQ(query.value(2).toInt(), 1);
    EXPECT_EQ(query.value(3).toInt(), 5);
    EXPECT_EQ(query.value(4).toString(), "sentence");
    EXPECT_EQ(query.value(5).toString(), "it's \"a\" <b>bird</b>");
    EXPECT_EQ(query.value(6).toString(), "on");
    EXPECT_EQ(query.value(7).toInt(), 0);
    EXPECT_EQ(query.value(8).toInt(), 1);
    EXPECT_DOUBLE_EQ(query.value(9).toDouble(), 12.5);
    EXPECT_GE(query.value(10).toLongLong(), before.toMSecsSinceEpoch());
    EXPECT_EQ(query.value(11).toInt(), 0);
    ASSERT_TRUE(query.next());
    EXPECT_NE(query.value(0).toString(), firstUuid);
    EXPECT_EQ(query.value(10).toLongLong(), at("2026-01-02T03:04:05.678Z").toMSecsSinceEpoch());
    EXPECT_TRUE(errors.messages.empty());
}

// Qt binds an empty QString() as NULL; such an answer once stuck in memory,
// blocking every answer after it.
TEST_F(Store, AnAnswerWithoutTextsIsRecordedAndDoesNotHoldUpTheNext) {
    progress::Store store(dir.path(), options());
    EXPECT_TRUE(store.record(progress::Answer{}));
    EXPECT_TRUE(store.record(answer(1, true, true, {})));
    EXPECT_EQ(store.keptCount(), 0);
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(Store, TheGameSeatIsLabelledWithTheComputersHostNameAndTheClassroomComesFromItsFile) {
    EXPECT_EQ(progress::StoreOptions::forDataDir(dir.path()).seatLabel,
              QSysInfo::machineHostName());
    EXPECT_FALSE(progress::StoreOptions::forDataDir(dir.path()).classroom);
}

TEST_F(Store, AnAnswerCountsTheTimeSinceTheOneBeforeOrSinceItsLevelOpenedAtMostFiveMinutes) {
    progress::Store store(dir.path(), options());
    const QDateTime t = at("2026-02-10T10:00:00Z");
    auto timed = [&](int secondsLater, double sinceOpen) {
        progress::Answer a = answer(1, false, false, t.addSecs(secondsLater));
        a.secondsSinceOpen = sinceOpen;
        return store.record(a);
    };
    ASSERT_TRUE(timed(0, 40));     // 40: the level opened 40 s before
    ASSERT_TRUE(timed(10, 50));    // 10: the answer before, same visit
    ASSERT_TRUE(timed(100, 6));    // 6: a new visit, opened 6 s before
    ASSERT_TRUE(timed(2000, 900)); // 300: a long pause counts five minutes
    const progress::Stats stats = store.stats(1, t.toLocalTime().date());
    EXPECT_DOUBLE_EQ(stats.minutesPerDay.back().minutes, (40 + 10 + 6 + 300) / 60.0);
}

TEST_F(Store, ThePracticeButtonShowsOnlyOnDaysWithALevelDue) {
    progress::Store store(dir.path(), options());
    const QDateTime t = at("2026-02-10T10:00:00Z");
    EXPECT_FALSE(store.hasPractice(1, t));
    ASSERT_TRUE(store.record(answer(12, false, true, t)));
    EXPECT_FALSE(store.hasPractice(1, t.addSecs(3600)));
    EXPECT_TRUE(store.hasPractice(1, t.addDays(1)));
    EXPECT_FALSE(store.hasPractice(2, t.addDays(1)));
    EXPECT_EQ(store.dueForPractice(1, t.addDays(2)), std::vector<int>{12});
    ASSERT_TRUE(store.record(answer(12, true, true, t.addDays(2))));
    EXPECT_FALSE(store.hasPractice(1, t.addDays(30)));
    EXPECT_EQ(store.players(), std::vector<int>{1});
}

TEST_F(Store, ADatabaseOfThePreviousVersionIsMigratedWithItsAnswersAndFiguresRebuilt) {
    {
        progress::Connection old;
        old.adopt(look());
        progress::createVersion1Schema(old.db());
        QSqlQuery insert(old.db());
        ASSERT_TRUE(insert.prepare(
            "INSERT INTO answers (player, level, level_type, prompt, chosen, correct, first_try,"
            " seconds_open, answered_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QVariantList rows[] = {
            {1, 3, "picture", "cat", "2", 0, 1, 8.0, "2026-01-05T10:00:00.000Z"},
            {1, 3, "picture", "cat", "1", 1, 0, 12.0, "2026-01-05T10:00:04.000Z"},
            {1, 4, "sentence", "The _ sat.", "cat", 1, 1, 700.0, "2026-01-05T10:01:00.000Z"},
            {2, 3, "picture", "cat", "1", 1, 1, 3.0, "2026-01-04T09:00:00.000Z"},
        };
        for (const QVariantList& row : rows) {
            for (int i = 0; i < row.size(); ++i)
                insert.bindValue(i, row[i]);
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
        }
    }
    progress::Store store(dir.path(), options());
    EXPECT_TRUE(errors.messages.empty());
    progress::Connection after;
    after.adopt(look());
    EXPECT_EQ(progress::schemaVersion(after.db()), progress::kSchemaVersion);
    EXPECT_EQ(count(after.db(), "SELECT COUNT(DISTINCT uuid) FROM answers WHERE seat = 'desk-3'"),
              4);
    EXPECT_EQ(count(after.db(), "SELECT COUNT(*) FROM answers WHERE sent = 0"), 4);

    const progress::Stats stats = store.stats(1, QDate(2026, 1, 5));
    EXPECT_EQ(stats.levelsSolved, 2);
    EXPECT_EQ(stats.rightFirstTry, 1);
    EXPECT_EQ(stats.firstTries, 2);
    ASSERT_EQ(stats.mostMissed.size(), 1U);
    EXPECT_EQ(stats.mostMissed[0].prompt, "cat");
    double minutes = 0;
    for (const progress::DayMinutes& day : stats.minutesPerDay)
        minutes += day.minutes;
    EXPECT_DOUBLE_EQ(minutes, (8 + 12 + 300) / 60.0);
    EXPECT_EQ(store.dueForPractice(1, at("2026-01-06T10:00:00Z")), std::vector<int>{3});
    EXPECT_EQ(store.stats(2, QDate(2026, 1, 5)).rightFirstTry, 1);

    // And it goes on recording.
    ASSERT_TRUE(store.record(answer(3, true, true, at("2026-01-07T10:00:00Z"))));
    EXPECT_TRUE(store.dueForPractice(1, at("2026-01-08T10:00:00Z")).empty());
}

TEST_F(Store, ADatabaseFromANewerGameIsLeftAloneAndReportedOnce) {
    {
        progress::Connection newer;
        newer.adopt(look());
        QSqlQuery query(newer.db());
        ASSERT_TRUE(query.exec("CREATE TABLE schema_version (version INTEGER NOT NULL)"));
        ASSERT_TRUE(query.exec("INSERT INTO schema_version VALUES (3)"));
    }
    progress::Store store(dir.path(), options());
    EXPECT_FALSE(store.record(answer(1, true, true, {})));
    EXPECT_FALSE(store.record(answer(2, true, true, {})));
    EXPECT_EQ(store.keptCount(), 2);
    ASSERT_EQ(errors.messages.size(), 1U);
    EXPECT_NE(errors.messages[0].find("newer version"), std::string::npos) << errors.messages[0];
    progress::Connection after;
    after.adopt(look());
    EXPECT_EQ(progress::schemaVersion(after.db()), 3);
}

TEST_F(Store, OpenedLaterTheFileWaitsForOpenOrTheFirstAnswer) {
    // The game opens the file once its first frame is shown; an answer given
    // before that opens it itself, and a failure is still reported once.
    progress::StoreOptions later = options();
    later.openLater = true;
    {
        progress::Store store(dir.path(), later);
        EXPECT_FALSE(QFile::exists(path()));
        store.open();
        EXPECT_TRUE(QFile::exists(path()));
    }
    ASSERT_TRUE(QFile::remove(path()));
    {
        progress::Store store(dir.path(), later);
        EXPECT_TRUE(store.record(answer(1, true, true, {})));
        EXPECT_TRUE(QFile::exists(path()));
    }
    {
        // A newer game's file: refused when the game opens it, reported once.
        progress::Connection newer;
        newer.adopt(look());
        QSqlQuery query(newer.db());
        ASSERT_TRUE(query.exec("UPDATE schema_version SET version = 99"));
    }
    progress::Store store(dir.path(), later);
    EXPECT_TRUE(errors.messages.empty());
    store.open();
    EXPECT_FALSE(store.record(answer(2, true, true, {})));
    EXPECT_EQ(errors.messages.size(), 1U);
}

TEST_F(Store, WithoutAClassroomTheTeacherPasswordIsKeptInTheLocalFile) {
    {
        progress::Store store(dir.path(), options());
        EXPECT_FALSE(store.hasTeacherPassword());
        EXPECT_TRUE(store.setTeacherPassword("letmein"));
    }
    progress::Store again(dir.path(), options());
    EXPECT_TRUE(again.hasTeacherPassword());
    EXPECT_TRUE(again.checkTeacherPassword("letmein"));
    EXPECT_FALSE(again.checkTeacherPassword("letmein "));
    EXPECT_THROW(again.openServerReader(), progress::DatabaseError);
}

QStringList warnings;
void collectWarnings(QtMsgType, const QMessageLogContext&, const QString& message) {
    warnings.append(message);
}

TEST(ClassroomSettings, TheFileNamesTheServerButNeverItsPassword) {
    QTemporaryDir dir;
    const struct {
        const char* content;
        bool usable;
    } cases[] = {
        {"[classroom]\nhost=db.school\nport=5433\ndatabase=quillory\nuser=seat\nsslmode=verify-"
         "full\n",
         true},
        {"[classroom]\nhost=db.school\npassword=Sekr1t\n", true},
        {"[classroom]\nport=5432\n", false},
        {"[classroom]\nhost=db.school\nsslmode=\"require host=evil\"\n", false},
        {"[classroom]\nhost=db.school\nport=http\n", false},
        {"[classroom]\nhost=db.school\nport=70000\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        const QString ini = dir.filePath("progress.ini");
        QFile file(ini);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.content);
        file.close();
        warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        const auto settings = progress::ClassroomSettings::read(ini);
        qInstallMessageHandler(previous);
        EXPECT_EQ(settings.has_value(), c.usable);
        EXPECT_FALSE(warnings.join('\n').contains("Sekr1t"));
        if (QByteArray(c.content).contains("password")) {
            EXPECT_TRUE(warnings.join('\n').contains("password key is ignored"));
        }
    }
    const auto full = progress::ClassroomSettings::read(dir.filePath("missing.ini"));
    EXPECT_FALSE(full);
}

TEST(ClassroomSettings, AllFieldsAreRead) {
    QTemporaryDir dir;
    QFile file(dir.filePath("progress.ini"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[classroom]\nhost=db.school\nport=5433\ndatabase=quillory\nuser=seat\n"
               "sslmode=verify-full\n");
    file.close();
    const auto settings = progress::StoreOptions::forDataDir(dir.path()).classroom;
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->host, "db.school");
    EXPECT_EQ(settings->port, 5433);
    EXPECT_EQ(settings->database, "quillory");
    EXPECT_EQ(settings->user, "seat");
    EXPECT_EQ(settings->sslmode, "verify-full");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The statements both databases share, run on each: the schema, storing an
// answer once, the practice schedule over simulated days, the grown-ups'
// figures, the CSV export and the teacher password. The PostgreSQL cases run
// when the test script has started a server (tests/progress/postgres_check.sh)
// and are skipped otherwise.
#include "progress/database.h"
#include "progress/reader.h"
#include "progress/teacherpassword.h"
#include "progress_support.h"

#include <QBuffer>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace progress_test;
using progress::PlayerKey;

class Answers : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        if (std::string(GetParam()) == "PostgreSQL") {
            const auto server = testServer();
            if (!server)
                GTEST_SKIP() << "no test server; tests/progress/postgres_check.sh starts one";
            connection.adopt(progress::openServer(*server, progress::uniqueConnectionName("test")));
            clearServer(db());
        } else {
            ASSERT_TRUE(dir.isValid());
            connection.adopt(
                QSqlDatabase::addDatabase("QSQLITE", progress::uniqueConnectionName("test")));
            db().setDatabaseName(dir.filePath("progress.sqlite"));
            ASSERT_TRUE(db().open());
        }
        progress::migrate(db(), "seat-a");
    }

    QSqlDatabase& db() { return connection.db(); }
    progress::Reader reader() { return progress::Reader(db()); }
    bool store(const progress::Answer& a, const QString& seat = "seat-a", double counted = 4) {
        return progress::storeAnswer(db(), stored(a, seat, counted), false);
    }
    // As a game from before the kinds stores it.
    bool storeAsOlderGame(const progress::Answer& a, const QString& seat, bool sent = false) {
        return progress::storeAnswer(db(), stored(a, seat), sent, nullptr,
                                     progress::Kinds::NotKept);
    }

    QTemporaryDir dir;
    progress::Connection connection;
};

const PlayerKey kPlayer{"seat-a", 1};

TEST_P(Answers, AnEmptyDatabaseGetsTheCurrentSchemaAndMigratingAgainChangesNothing) {
    EXPECT_EQ(progress::schemaVersion(db()), progress::kSchemaVersion);
    ASSERT_TRUE(store(answer(1, true, true, at("2026-03-01T10:00:00Z"))));
    progress::migrate(db(), "seat-a");
    EXPECT_EQ(progress::schemaVersion(db()), progress::kSchemaVersion);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM answers"), 1);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM schema_version"), 1);
}

TEST_P(Answers, AnAnswerStoredTwiceIsKeptAndCountedOnce) {
    const progress::StoredAnswer wrong = stored(answer(2, false, true, at("2026-03-01T10:00:00Z")));
    EXPECT_TRUE(progress::storeAnswer(db(), wrong, true));
    EXPECT_FALSE(progress::storeAnswer(db(), wrong, true));
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM answers"), 1);
    const progress::Stats stats = reader().stats(kPlayer, QDate(2026, 3, 1));
    EXPECT_EQ(stats.firstTries, 1);
    ASSERT_EQ(stats.mostMissed.size(), 1U);
    EXPECT_EQ(stats.mostMissed[0].misses, 1);
    EXPECT_DOUBLE_EQ(stats.minutesPerDay.back().minutes, 4.0 / 60);
    EXPECT_EQ(reader().dueForPractice(kPlayer, at("2026-03-02T10:00:00Z")), std::vector<int>{2});
}

// First-try answers to level 7, each `day` days after the start, then whether
// the level is due at given days after the start.
struct ScheduleCase {
    const char* name;
    std::vector<std::pair<double, bool>> firstTries; // (day, right)
    std::vector<std::pair<double, bool>> dueAt;      // (day, due)
    progress::LevelType kind = progress::LevelType::Picture;
};

TEST_P(Answers, AMissedLevelComesBackAfterOneThreeAndSevenDaysUntilRightOnTheFirstTry) {
    const std::vector<ScheduleCase> cases = {
        {"one miss: back after a day", {{0, false}}, {{0, false}, {0.99, false}, {1, true}}},
        {"missed again: 3 days", {{0, false}, {1, false}}, {{3.9, false}, {4, true}}},
        {"and again: 7 days", {{0, false}, {1, false}, {4, false}}, {{10.9, false}, {11, true}}},
        {"7 days from then on",
         {{0, false}, {1, false}, {4, false}, {11, false}},
         {{17.9, false}, {18, true}}},
        {"missed before it was due still moves on",
         {{0, false}, {0.5, false}},
         {{1, false}, {3.5, true}}},
        {"right on the first try: no more practice",
         {{0, false}, {1, true}},
         {{2, false}, {30, false}}},
        {"right, then missed: back after a day", {{0, true}, {2, false}}, {{3, true}}},
        {"right at once: never practised", {{0, true}}, {{0, false}, {30, false}}},
        // Practice goes by level, whatever its kind.
        {"a sentence level",
         {{0, false}},
         {{0.99, false}, {1, true}},
         progress::LevelType::Sentence},
        {"a spelling level",
         {{0, false}},
         {{0.99, false}, {1, true}},
         progress::LevelType::Spelling},
        {"an order level", {{0, false}}, {{0.99, false}, {1, true}}, progress::LevelType::Order},
        {"a choice level", {{0, false}, {1, true}}, {{1, false}}, progress::LevelType::Choice},
    };
    const QDateTime start = at("2026-05-04T09:00:00Z");
    auto after = [&](double days) { return start.addMSecs(static_cast<qint64>(days * 86400000)); };
    for (const ScheduleCase& c : cases) {
        SCOPED_TRACE(c.name);
        QSqlQuery(db()).exec("DELETE FROM practice");
        for (const auto& [day, right] : c.firstTries) {
            progress::Answer a = answer(7, right, true, after(day));
            a.type = c.kind;
            ASSERT_TRUE(store(a));
        }
        for (const auto& [day, due] : c.dueAt)
            EXPECT_EQ(!reader().dueForPractice(kPlayer, after(day)).empty(), due) << "day " << day;
    }
}

TEST_P(Answers, OnlyTheFirstAnswerOfAVisitSchedulesAndPracticeListsLevelsInOrder) {
    const QDateTime t = at("2026-05-04T09:00:00Z");
    ASSERT_TRUE(store(answer(9, false, true, t)));
    ASSERT_TRUE(store(answer(4, true, true, t)));
    ASSERT_TRUE(store(answer(4, false, false, t))); // a later answer of a visit
    ASSERT_TRUE(store(answer(2, false, true, t)));
    ASSERT_TRUE(store(answer(5, false, true, t, "dog", 2))); // another player
    ASSERT_TRUE(store(answer(6, false, true, t), "seat-b")); // player 1 of another seat
    EXPECT_EQ(reader().dueForPractice(kPlayer, t.addDays(1)), (std::vector<int>{2, 9}));
    EXPECT_EQ(reader().dueForPractice({"seat-a", 2}, t.addDays(1)), std::vector<int>{5});
    EXPECT_EQ(reader().players(),
              (std::vector<PlayerKey>{{"seat-a", 1}, {"seat-a", 2}, {"seat-b", 1}}));
}

TEST_P(Answers, TheFiguresCountSolvedLevelsFirstTriesMissedWordsAndMinutesPerDay) {
    const QDate today(2026, 6, 30);
    auto on = [](const char* iso) { return at(iso); };
    // Level 1 right at once; level 2 missed twice, then solved; level 3 never.
    ASSERT_TRUE(store(answer(1, true, true, on("2026-06-30T08:00:00Z"), "cat"), "seat-a", 60));
    ASSERT_TRUE(store(answer(2, false, true, on("2026-06-29T08:00:00Z"), "dog"), "seat-a", 30));
    ASSERT_TRUE(store(answer(2, false, false, on("2026-06-29T08:01:00Z"), "dog"), "seat-a", 30));
    ASSERT_TRUE(store(answer(2, true, false, on("2026-06-29T08:02:00Z"), "dog"), "seat-a", 60));
    ASSERT_TRUE(store(answer(3, false, true, on("2026-06-01T08:00:00Z"), "ant"), "seat-a", 90));
    // Outside the 30 days, and someone else's: not in the days.
    ASSERT_TRUE(store(answer(3, false, true, on("2026-05-31T08:00:00Z"), "ant"), "seat-a", 600));
    ASSERT_TRUE(store(answer(1, true, true, on("2026-06-30T08:00:00Z"), "cat", 2), "seat-a", 600));

    const progress::Stats stats = reader().stats(kPlayer, today, 2);
    EXPECT_EQ(stats.levelsSolved, 2);
    EXPECT_EQ(stats.rightFirstTry, 1);
    EXPECT_EQ(stats.firstTries, 4);
    ASSERT_EQ(stats.mostMissed.size(), 2U);
    EXPECT_EQ(stats.mostMissed[0].prompt, "ant"); // 2 misses, before "dog" by name
    EXPECT_EQ(stats.mostMissed[0].misses, 2);
    EXPECT_EQ(stats.mostMissed[1].prompt, "dog");
    EXPECT_EQ(stats.mostMissed[1].misses, 2);
    ASSERT_EQ(stats.minutesPerDay.size(), 30U);
    EXPECT_EQ(stats.minutesPerDay.front().day, QDate(2026, 6, 1));
    EXPECT_DOUBLE_EQ(stats.minutesPerDay.front().minutes, 1.5);
    EXPECT_DOUBLE_EQ(stats.minutesPerDay[28].minutes, 2.0);
    EXPECT_DOUBLE_EQ(stats.minutesPerDay.back().minutes, 1.0);
    double total = 0;
    for (const progress::DayMinutes& day : stats.minutesPerDay)
        total += day.minutes;
    EXPECT_DOUBLE_EQ(total, 4.5);
}

TEST_P(Answers, TheExportHasOneSpreadsheetSafeLinePerAnswer) {
    progress::Answer hostile =
        answer(3, false, true, at("2026-06-30T08:00:00Z"), "=HYPERLINK(\"http://x\",\"a, b\")");
    hostile.chosen = "@SUM(A1)\nline";
    hostile.type = progress::LevelType::Sentence;
    ASSERT_TRUE(store(hostile));
    ASSERT_TRUE(store(answer(1, true, true, at("2026-06-30T08:00:01Z"), "gâteau")));
    ASSERT_TRUE(store(answer(1, true, true, at("2026-06-30T08:00:02Z"), "other", 2)));

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    reader().exportCsv(out, kPlayer);
    const QByteArray csv = out.data();
    ASSERT_TRUE(csv.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = csv.mid(3).split('\n');
    // Header, the hostile answer (its chosen word spans two lines), the cake.
    ASSERT_EQ(lines.size(), 5);
    for (int i : {0, 2, 3})
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    EXPECT_TRUE(lines[0].startsWith("answer,seat,player,level,type,word or sentence,chosen"));
    EXPECT_TRUE(lines[1].contains(",3,sentence,\"'=HYPERLINK(\"\"http://x\"\",\"\"a, b\"\")\","
                                  "\"'@SUM(A1)"));
    EXPECT_TRUE(lines[2].startsWith("line\",no,yes,4.0,2026-06-30T08:00:00Z"));
    EXPECT_TRUE(QString::fromUtf8(lines[3]).contains(",gâteau,1,yes,yes,4.0,"));
    EXPECT_TRUE(lines[4].isEmpty());

    QBuffer everyone;
    everyone.open(QIODevice::WriteOnly);
    reader().exportCsv(everyone, std::nullopt);
    EXPECT_TRUE(everyone.data().contains(",other,"));
}

TEST_P(Answers, TheTeacherPasswordIsSetOnceAndKeptOnlyAsASlowHash) {
    EXPECT_FALSE(progress::hasTeacherPassword(db()));
    EXPECT_FALSE(progress::checkTeacherPassword(db(), ""));
    EXPECT_FALSE(progress::setTeacherPassword(db(), ""));
    EXPECT_TRUE(progress::setTeacherPassword(db(), "Owl 'n' \"Pussycat\""));
    EXPECT_TRUE(progress::hasTeacherPassword(db()));
    EXPECT_FALSE(progress::setTeacherPassword(db(), "child's try")); // not replaced
    EXPECT_TRUE(progress::checkTeacherPassword(db(), "Owl 'n' \"Pussycat\""));
    EXPECT_FALSE(progress::checkTeacherPassword(db(), "child's try"));
    EXPECT_FALSE(progress::checkTeacherPassword(db(), "owl 'n' \"pussycat\""));
    QSqlQuery query(db());
    ASSERT_TRUE(query.exec("SELECT hash FROM teacher_password") && query.next());
    const QString hash = query.value(0).toString();
    EXPECT_TRUE(hash.startsWith("$argon2id$")) << hash.toStdString();
    EXPECT_FALSE(hash.contains("Pussycat"));
}

// A database from before seats had identifiers: its answers are under host
// names, two of them on a renamed computer. A seat's own file gives them all
// to the seat, its figures and schedule built again across both names; a
// classroom's server keeps each answer under the seat it came with, and an
// older game still writes to it.
TEST_P(Answers, ADatabaseFromBeforeSeatIdentifiersKeepsEveryAnswer) {
    revertToRevision(db(), 0);
    ASSERT_EQ(progress::schemaRevision(db()), 0);
    const QDateTime t = at("2026-02-02T09:00:00Z");
    ASSERT_TRUE(storeAsOlderGame(answer(3, false, true, t), "desk-old", true));
    ASSERT_TRUE(storeAsOlderGame(answer(4, true, true, t.addSecs(60)), "desk-old"));
    ASSERT_TRUE(storeAsOlderGame(answer(3, false, true, t.addDays(1)), "desk-new"));
    ASSERT_TRUE(storeAsOlderGame(answer(5, false, false, t.addDays(1)), "desk-new"));

    const bool server = std::string(GetParam()) == "PostgreSQL";
    const QString seat = "5f3c2a1b-0000-4000-8000-000000000001";
    progress::migrate(db(), server ? QString() : seat);
    EXPECT_EQ(progress::schemaVersion(db()), 2) << "an older game reads 2 and goes on";
    EXPECT_EQ(progress::schemaRevision(db()), progress::kSchemaRevision);
    EXPECT_EQ(count(db(), "SELECT COUNT(DISTINCT uuid) FROM answers"), 4);
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM answers WHERE sent = 1"), 1);
    if (server) {
        EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM answers WHERE seat = 'desk-old'"), 2);
        EXPECT_EQ(reader().stats({"desk-new", 1}, t.addDays(1).date()).firstTries, 1);
        // A seat of an older game writes as it did.
        EXPECT_TRUE(storeAsOlderGame(answer(6, true, true, t.addDays(2)), "desk-old"));
        EXPECT_EQ(reader().stats({"desk-old", 1}, t.addDays(2).date()).levelsSolved, 2);
        return;
    }
    EXPECT_EQ(
        count(db(),
              "SELECT COUNT(*) FROM answers WHERE seat <> '5f3c2a1b-0000-4000-8000-000000000001'"),
        0);
    const progress::Stats stats = reader().stats({seat, 1}, t.addDays(1).date());
    EXPECT_EQ(stats.levelsSolved, 1);
    EXPECT_EQ(stats.firstTries, 3);
    EXPECT_EQ(stats.rightFirstTry, 1);
    ASSERT_EQ(stats.mostMissed.size(), 1U);
    EXPECT_EQ(stats.mostMissed[0].misses, 3);
    // Missed on the first try under each name: the second miss, 3 days.
    EXPECT_TRUE(reader().dueForPractice({seat, 1}, t.addDays(3)).empty());
    EXPECT_EQ(reader().dueForPractice({seat, 1}, t.addDays(4)), std::vector<int>{3});
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM level_results WHERE seat <> "
                          "'5f3c2a1b-0000-4000-8000-000000000001'"),
              0);
}

// The statement a game from before the kinds stores an answer with, word for
// word: it names its columns, so the kind column takes its default.
constexpr char kOlderGamesInsert[] =
    "INSERT INTO answers (uuid, seat, player, level, level_type, prompt, chosen, correct,"
    " first_try, seconds_open, answered_ms, day, counted_seconds, sent)"
    " VALUES (:uuid, :seat, :player, :level, :type, :prompt, :chosen, :correct,"
    " :first, :seconds, :ms, :day, :counted, :sent)"
    " ON CONFLICT (uuid) DO NOTHING";

// Every row `sql` gives, each a list of its values.
std::vector<QVariantList> rows(QSqlDatabase& db, const QString& sql) {
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw std::runtime_error(query.lastError().text().toStdString());
    std::vector<QVariantList> found;
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        found.push_back(row);
    }
    return found;
}

// A database of the revision before the kinds, with answers of both kinds
// there were: the migration keeps every answer and every total as it was,
// an older game goes on writing and reading there, and a newer game's
// answers of each kind keep their kind and are counted under it, beside the
// older game's, which count as their level_type says.
TEST_P(Answers, ARevision1DatabaseKeepsEveryAnswerAndTakesEveryKindBesideAnOlderGame) {
    using progress::LevelType;
    revertToRevision(db(), 1);
    // What storeAsOlderGame() runs is the older game's own statement.
    EXPECT_STREQ(progress::answerSql::kInsertWithoutKind, kOlderGamesInsert);
    const QDateTime t = at("2026-07-01T09:00:00Z");
    struct Older {
        int level;
        LevelType type;
        const char* prompt;
        bool correct;
        bool firstTry;
        int player;
        bool sent;
    };
    const Older older[] = {
        {1, LevelType::Picture, "cat", true, true, 1, true},
        {2, LevelType::Sentence, "The ___ is red.", false, true, 1, false},
        {2, LevelType::Sentence, "The ___ is red.", true, false, 1, false},
        {3, LevelType::Picture, "g\u00e2teau, \"x\"", false, true, 2, true},
    };
    for (int i = 0; i < static_cast<int>(std::size(older)); ++i) {
        const Older& o = older[i];
        progress::Answer a = answer(o.level, o.correct, o.firstTry, t.addSecs(i),
                                    QString::fromUtf8(o.prompt), o.player);
        a.type = o.type;
        ASSERT_TRUE(storeAsOlderGame(a, "seat-a", o.sent));
    }
    // Every column the answers had, and every total.
    const QString answers =
        "SELECT uuid, seat, player, level, level_type, prompt, chosen, correct, first_try,"
        " seconds_open, answered_ms, day, counted_seconds, sent FROM answers ORDER BY uuid";
    const QStringList everything = {answers, "SELECT * FROM level_results ORDER BY 1, 2, 3",
                                    "SELECT * FROM missed_words ORDER BY 1, 2, 3",
                                    "SELECT * FROM daily_time ORDER BY 1, 2, 3",
                                    "SELECT * FROM practice ORDER BY 1, 2, 3"};
    std::vector<std::vector<QVariantList>> before;
    for (const QString& sql : everything)
        before.push_back(rows(db(), sql));

    const bool server = std::string(GetParam()) == "PostgreSQL";
    progress::migrate(db(), server ? QString() : "seat-a");
    EXPECT_EQ(progress::schemaRevision(db()), progress::kSchemaRevision);
    for (int i = 0; i < everything.size(); ++i)
        EXPECT_EQ(rows(db(), everything[i]), before[static_cast<size_t>(i)])
            << everything[i].toStdString();
    EXPECT_EQ(count(db(), "SELECT COUNT(*) FROM answers WHERE kind <> level_type"), 0);

    // The older game finds the version it knows at a revision it needs no
    // migration for, writes as it did and reads its answer back.
    EXPECT_EQ(progress::schemaVersion(db()), 2);
    EXPECT_GE(progress::schemaRevision(db()), 1);
    progress::Answer olderAfter = answer(4, false, true, t.addSecs(10), "We ___ home.");
    olderAfter.type = LevelType::Sentence;
    ASSERT_TRUE(storeAsOlderGame(olderAfter, "seat-a"));
    EXPECT_EQ(rows(db(), "SELECT level_type, prompt, kind FROM answers WHERE level = 4"),
              (std::vector<QVariantList>{{"sentence", "We ___ home.", ""}}));

    // A newer game: one answer of each kind, on levels 10 to 14.
    const bool right[] = {true, false, true, false, true};
    for (int i = 0; i < 5; ++i) {
        progress::Answer a = answer(10 + i, right[i], true, t.addSecs(20 + i));
        a.type = progress::kLevelTypes[i];
        ASSERT_TRUE(store(a));
    }
    const std::vector<QVariantList> newer =
        rows(db(), "SELECT level_type, kind FROM answers WHERE level >= 10 ORDER BY level");
    ASSERT_EQ(newer.size(), 5U);
    for (int i = 0; i < 5; ++i) {
        const LevelType kind = progress::kLevelTypes[i];
        EXPECT_EQ(newer[i][0].toString(), progress::olderLevelTypeName(kind)) << i;
        EXPECT_EQ(newer[i][1].toString(), progress::levelTypeName(kind)) << i;
        EXPECT_EQ(progress::storedLevelType(newer[i][1].toString(), newer[i][0].toString()), kind);
    }
    EXPECT_EQ(progress::olderLevelTypeName(LevelType::Spelling), "picture");
    EXPECT_EQ(progress::olderLevelTypeName(LevelType::Choice), "picture");
    EXPECT_EQ(progress::olderLevelTypeName(LevelType::Order), "sentence");

    // Player 1's figures by kind: levels 1 and 2 from before the migration,
    // level 4 the older game's since, 10 to 14 the newer game's.
    const progress::Stats stats = reader().stats(kPlayer, t.date());
    using K = progress::KindFigures;
    EXPECT_EQ(stats.byKind, (std::vector<K>{{LevelType::Picture, 2, 2, 2, 2},
                                            {LevelType::Sentence, 1, 0, 3, 4},
                                            {LevelType::Spelling, 1, 1, 1, 1},
                                            {LevelType::Order, 0, 0, 1, 1},
                                            {LevelType::Choice, 1, 1, 1, 1}}));
    int solved = 0;
    int firstTries = 0;
    for (const K& kind : stats.byKind) {
        solved += kind.levelsSolved;
        firstTries += kind.firstTries;
    }
    EXPECT_EQ(solved, stats.levelsSolved);
    EXPECT_EQ(firstTries, stats.firstTries);

    // The export's type column: each answer's kind, or the older game's type.
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    reader().exportCsv(out, kPlayer);
    QStringList types;
    for (const QByteArray& line : out.data().split('\n'))
        if (line.count(',') > 4)
            types << QString::fromUtf8(line.split(',')[4]);
    EXPECT_EQ(types, (QStringList{"type", "picture", "sentence", "sentence", "sentence", "picture",
                                  "sentence", "spelling", "order", "choice"}));
}

INSTANTIATE_TEST_SUITE_P(Databases, Answers, ::testing::Values("SQLite", "PostgreSQL"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace

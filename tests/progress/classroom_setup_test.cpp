// SPDX-License-Identifier: GPL-3.0-or-later
// A classroom's server set up with `quillory-levels classroom-setup`, against
// the real PostgreSQL server the test script starts: the command's printed
// password file lines and progress.ini are what the seats use, and the server
// itself keeps each seat to its own answers, the teacher password's hash
// from every seat, and lets the teacher read every seat. A server from before
// is moved over with every answer, and seats of an older game go on; seats of
// a newer game go on sending to a server not yet set up again for it.
// Skipped without a server.
#include "progress/classroomsetup.h"
#include "progress/store.h"
#include "progress/teacherpassword.h"
#include "progress_support.h"
#include "tools/levels_cli.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDriver>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using namespace progress_test;

class ClassroomSetup : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        if (IsSkipped())
            return;
        // Logins belong to the whole server and outlive the tables.
        QSqlQuery roles(owner.db());
        ASSERT_TRUE(roles.exec("SELECT rolname FROM pg_roles WHERE starts_with(rolname, 'qtest_')"
                               " ORDER BY rolname DESC"));
        QStringList names;
        while (roles.next())
            names << roles.value(0).toString();
        for (const QString& name : names)
            ASSERT_TRUE(QSqlQuery(owner.db())
                            .exec("DROP ROLE " + owner.db().driver()->escapeIdentifier(
                                                     name, QSqlDriver::TableName)));
        // A password file of the test's own: the owner's line, then each
        // line the command prints.
        ownPasswords = dir.filePath("pgpass");
        QFile original(qEnvironmentVariable("PGPASSFILE"));
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        QFile copy(ownPasswords);
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write(original.readAll());
        copy.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        previousPasswords = qgetenv("PGPASSFILE");
        qputenv("PGPASSFILE", QFile::encodeName(ownPasswords));
    }
    void TearDown() override {
        if (!previousPasswords.isEmpty())
            qputenv("PGPASSFILE", previousPasswords);
    }

    // Runs the command as a school would and takes what it printed: each
    // password file line into the test's password file, each progress.ini
    // into `seats`. Returns what it printed.
    std::string runSetup(int count, const QString& as = QString(), int expected = tools::kOk) {
        std::ostringstream out;
        std::ostringstream err;
        const int status = tools::runLevelsTool(
            {"classroom-setup", "--host", server.host.toStdString(), "--port",
             std::to_string(server.port), "--database", server.database.toStdString(), "--user",
             (as.isEmpty() ? server.user : as).toStdString(), "--sslmode", "disable", "--prefix",
             "qtest", "--seats", std::to_string(count)},
            out, err);
        EXPECT_EQ(status, expected) << err.str();
        if (status != tools::kOk)
            return err.str();
        QFile passwords(ownPasswords);
        EXPECT_TRUE(passwords.open(QIODevice::Append));
        QString ini;
        bool inIni = false;
        const QString host = server.host + QLatin1Char(':');
        for (const QString& line : QString::fromStdString(out.str()).split('\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith(host))
                passwords.write(trimmed.toUtf8() + "\n");
            if (trimmed == "GameData/Data/progress.ini:") {
                inIni = true;
                ini.clear();
            } else if (inIni && trimmed.isEmpty()) {
                inIni = false;
                const QString path = dir.filePath(QStringLiteral("seat%1.ini").arg(seats.size()));
                QFile file(path);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(ini.toUtf8());
                file.close();
                const auto settings = progress::ClassroomSettings::read(path);
                EXPECT_TRUE(settings);
                if (settings)
                    seats.push_back(*settings);
            } else if (inIni) {
                ini += trimmed + QLatin1Char('\n');
            }
        }
        return out.str();
    }

    // Cloned computers share their host name: "desk" unless given.
    std::unique_ptr<progress::Store> seatStore(const QTemporaryDir& data, const QString& id,
                                               const progress::ClassroomSettings& classroom,
                                               const QString& label = "desk") {
        progress::StoreOptions options;
        options.seat = id;
        options.seatLabel = label;
        options.classroom = classroom;
        options.retry = std::chrono::milliseconds(100);
        return std::make_unique<progress::Store>(data.path(), options);
    }

    static bool waitFor(const std::function<bool()>& done) {
        QElapsedTimer timer;
        timer.start();
        while (!done()) {
            if (timer.elapsed() > 60000)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    static bool sent(progress::Store& store) {
        QElapsedTimer timer;
        timer.start();
        while (store.unsentCount() > 0 || !store.senderStatus()->seatsKeptApart) {
            if (timer.elapsed() > 60000)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    QSqlDatabase login(const progress::ClassroomSettings& as) {
        return progress::openServer(as, progress::uniqueConnectionName("as"));
    }

    progress::ClassroomSettings teacher() const {
        progress::ClassroomSettings t = seats.front();
        t.user = t.teacher;
        return t;
    }

    // Runs `sql` as a login; true when the server let it through.
    static bool allowed(QSqlDatabase& db, const QString& sql, int* rows = nullptr) {
        QSqlQuery query(db);
        const bool ran = query.exec(sql);
        if (rows != nullptr)
            *rows = query.numRowsAffected();
        return ran;
    }

    QTemporaryDir dir;
    QString ownPasswords;
    QByteArray previousPasswords;
    std::vector<progress::ClassroomSettings> seats;
    ErrorList errors;
};

const QString kSeatA = "aaaaaaaa-0000-4000-8000-000000000001";
const QString kSeatB = "bbbbbbbb-0000-4000-8000-000000000002";

TEST_F(ClassroomSetup, EachSeatReachesOnlyItsOwnAnswersAndTheTeacherReadsEverySeat) {
    runSetup(2);
    ASSERT_EQ(seats.size(), 2U);
    EXPECT_EQ(seats[0].user, "qtest_seat_01");
    EXPECT_EQ(seats[0].teacher, "qtest_teacher");
    QTemporaryDir dataA;
    QTemporaryDir dataB;
    auto a = seatStore(dataA, kSeatA, seats[0]);
    auto b = seatStore(dataB, kSeatB, seats[1]);
    const QDateTime t = at("2026-04-01T09:00:00Z");
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(a->record(answer(1 + i, i != 1, true, t.addSecs(i))));
    ASSERT_TRUE(b->record(answer(1, false, true, t, "dog")));
    ASSERT_TRUE(sent(*a)) << a->senderStatus()->lastError;
    ASSERT_TRUE(sent(*b)) << b->senderStatus()->lastError;
    EXPECT_FALSE(a->classroomOpenToEverySeat());

    progress::Connection asA;
    asA.adopt(login(seats[0]));
    QSqlDatabase& db = asA.db();
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM answers"), 3);
    EXPECT_EQ(count(db, "SELECT COUNT(DISTINCT seat) FROM level_results"), 1);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM seats"), 1);
    // Seat B's rows are out of A's reach: refused, or nothing A can touch.
    int rows = -1;
    EXPECT_FALSE(allowed(db, "UPDATE answers SET correct = 1"));
    EXPECT_FALSE(allowed(db, "DELETE FROM answers"));
    EXPECT_FALSE(allowed(db, "DELETE FROM level_results"));
    EXPECT_TRUE(allowed(db,
                        "UPDATE level_results SET solved = 0"
                        " WHERE seat = 'bbbbbbbb-0000-4000-8000-000000000002'",
                        &rows));
    EXPECT_EQ(rows, 0);
    EXPECT_TRUE(allowed(db,
                        "DELETE FROM practice"
                        " WHERE seat = 'bbbbbbbb-0000-4000-8000-000000000002'",
                        &rows));
    EXPECT_EQ(rows, 0);
    EXPECT_THROW(progress::storeAnswer(db, stored(answer(9, true, true, t), kSeatB), true),
                 progress::DatabaseError);
    EXPECT_THROW(progress::recordSeat(db, kSeatB, "mine now"), progress::DatabaseError);
    // The teacher password's hash, neither read nor changed by a seat.
    EXPECT_FALSE(allowed(db, "SELECT hash FROM teacher_password"));
    EXPECT_FALSE(allowed(db, "DELETE FROM teacher_password"));
    EXPECT_THROW(progress::setTeacherPassword(db, "a child's"), progress::DatabaseError);

    // The teacher's login reads every seat, changes none, and alone sets the
    // teacher password, which every seat's view then asks for.
    auto teacherView = a->openServerReader();
    const std::vector<progress::PlayerKey> players = teacherView->reader().players();
    ASSERT_EQ(players.size(), 2U);
    EXPECT_EQ(players[0].shownSeat(), "desk, aaaaaaaa");
    EXPECT_EQ(players[1].shownSeat(), "desk, bbbbbbbb");
    EXPECT_EQ(teacherView->reader().stats({kSeatB, 1}, t.date()).mostMissed[0].prompt, "dog");
    EXPECT_EQ(teacherView->reader().stats({kSeatA, 1}, t.date()).levelsSolved, 2);
    EXPECT_FALSE(allowed(teacherView->db(), "DELETE FROM answers"));
    EXPECT_TRUE(a->setTeacherPassword("chalk and cheese"));
    EXPECT_TRUE(b->checkTeacherPassword("chalk and cheese"));
    EXPECT_FALSE(b->setTeacherPassword("mine now"));

    // Renamed, seat A keeps its answers, and the teacher reads its new name.
    a.reset();
    auto renamed = seatStore(dataA, kSeatA, seats[0], "desk-12");
    ASSERT_TRUE(sent(*renamed)) << renamed->senderStatus()->lastError;
    EXPECT_EQ(teacherView->reader().players()[0].shownSeat(), "desk-12, aaaaaaaa");
    EXPECT_EQ(teacherView->reader().stats({kSeatA, 1}, t.date()).levelsSolved, 2);
    EXPECT_EQ(renamed->stats(1, t.date()).levelsSolved, 2);

    // Where the teacher's password file is not, the view says whose login
    // it needs.
    {
        QFile passwords(ownPasswords);
        ASSERT_TRUE(passwords.open(QIODevice::ReadOnly));
        QByteArray kept;
        for (const QByteArray& line : passwords.readAll().split('\n'))
            if (!line.contains(":qtest_teacher:") && !line.isEmpty())
                kept += line + '\n';
        passwords.close();
        ASSERT_TRUE(passwords.open(QIODevice::WriteOnly | QIODevice::Truncate));
        passwords.write(kept);
    }
    try {
        b->openServerReader();
        ADD_FAILURE() << "the teacher's login worked without its password";
    } catch (const progress::DatabaseError& error) {
        EXPECT_NE(error.message().find("as the teacher (qtest_teacher"), std::string::npos)
            << error.message();
    }

    // A seat's login cannot set the server up again for itself: refused,
    // and nothing is made.
    const int logins =
        count(owner.db(), "SELECT COUNT(*) FROM pg_roles WHERE rolname LIKE 'qtest%'");
    const std::string refused = runSetup(5, seats[0].user, tools::kProblems);
    EXPECT_NE(refused.find("Setting up the classroom's server"), std::string::npos) << refused;
    EXPECT_EQ(count(owner.db(), "SELECT COUNT(*) FROM pg_roles WHERE rolname LIKE 'qtest%'"),
              logins);
    EXPECT_TRUE(errors.messages.empty());
}

// What the command prints for the password files and the role names it
// makes of a database's name.
TEST(ClassroomSetupLines, PasswordFileFieldsAreEscapedAndRoleNamesAreSafe) {
    progress::ClassroomSettings server;
    server.host = "fe80::1";
    server.port = 5433;
    server.database = "class\\room";
    EXPECT_EQ(progress::pgpassLine(server, {"r_seat_01", "pw"}),
              "fe80\\:\\:1:5433:class\\\\room:r_seat_01:pw");
    const std::pair<const char*, const char*> names[] = {
        {"quillory", "quillory"},
        {"Year 3 (Room 12)", "year_3_room_12_"},
        {"\"; DROP ROLE x; --", "drop_role_x_"},
        {"___", "quillory"},
        {"", "quillory"},
    };
    for (const auto& [database, prefix] : names)
        EXPECT_EQ(progress::rolePrefix(database), prefix) << database;
}

TEST_F(ClassroomSetup, AServerFromBeforeIsMovedOverWithEveryAnswerAndOlderSeatsGoOn) {
    // The server as the previous game made it, with answers under host names.
    progress::migrate(owner.db(), QString());
    revertToRevision(owner.db(), 0);
    const QDateTime t = at("2026-03-01T09:00:00Z");
    // As the previous game stores an answer.
    const auto older = [&](const progress::Answer& a, const QString& seat) {
        return progress::storeAnswer(owner.db(), stored(a, seat), true, nullptr,
                                     progress::Kinds::NotKept);
    };
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(older(answer(1 + i, i == 0, true, t.addSecs(i)), "desk-1"));
    ASSERT_TRUE(older(answer(2, false, true, t), "desk-2"));
    ASSERT_TRUE(progress::setTeacherPassword(owner.db(), "blackboard"));

    const std::string printed = runSetup(1);
    EXPECT_NE(printed.find("qtest_teacher"), std::string::npos);
    ASSERT_EQ(seats.size(), 1U);
    EXPECT_EQ(count(owner.db(), "SELECT COUNT(*) FROM answers"), 4);
    EXPECT_EQ(count(owner.db(), "SELECT MAX(version) FROM schema_version"), 2);

    progress::Connection asTeacher;
    asTeacher.adopt(login(teacher()));
    progress::Reader reader(asTeacher.db());
    EXPECT_EQ(reader.players(), (std::vector<progress::PlayerKey>{{"desk-1", 1}, {"desk-2", 1}}));
    EXPECT_EQ(reader.stats({"desk-1", 1}, t.date()).firstTries, 3);
    EXPECT_TRUE(progress::checkTeacherPassword(asTeacher.db(), "blackboard"));

    // A seat of the older game, still the owner's login, sends as before.
    EXPECT_TRUE(older(answer(4, true, true, t), "desk-2"));
    // A seat moved over sends with its own login; one still on the owner's
    // is told the server lets it see every seat.
    QTemporaryDir moved;
    QTemporaryDir notYet;
    auto seat = seatStore(moved, kSeatA, seats[0]);
    auto ownerSeat = seatStore(notYet, kSeatB, server);
    ASSERT_TRUE(seat->record(answer(7, true, true, t)));
    ASSERT_TRUE(ownerSeat->record(answer(8, true, true, t)));
    ASSERT_TRUE(sent(*seat)) << seat->senderStatus()->lastError;
    ASSERT_TRUE(sent(*ownerSeat)) << ownerSeat->senderStatus()->lastError;
    EXPECT_FALSE(seat->classroomOpenToEverySeat());
    EXPECT_TRUE(ownerSeat->classroomOpenToEverySeat());
    EXPECT_EQ(reader.players().size(), 4U);
    EXPECT_EQ(count(asTeacher.db(), "SELECT COUNT(*) FROM answers"), 7);

    // Run again, it adds a seat after the last and leaves the teacher alone.
    const std::string again = runSetup(1);
    EXPECT_NE(again.find("qtest_seat_02"), std::string::npos);
    EXPECT_NE(again.find("was made before"), std::string::npos);
    ASSERT_EQ(seats.size(), 2U);
    QTemporaryDir second;
    QTemporaryDir third;
    auto added = seatStore(second, "cccccccc-0000-4000-8000-000000000003", seats[1]);
    ASSERT_TRUE(added->record(answer(9, true, true, t)));
    ASSERT_TRUE(sent(*added)) << added->senderStatus()->lastError;
    // An identifier copied with a disk and not noticed: the seat that sent
    // under it first keeps it, and the server turns the copy away.
    auto copy = seatStore(third, kSeatA, seats[1]);
    ASSERT_TRUE(copy->record(answer(10, true, true, t)));
    ASSERT_TRUE(waitFor([&] { return !copy->senderStatus()->lastError.empty(); }));
    EXPECT_NE(copy->senderStatus()->lastError.find("row-level security"), std::string::npos)
        << copy->senderStatus()->lastError;
    EXPECT_EQ(copy->unsentCount(), 1);
    EXPECT_TRUE(errors.messages.empty());
}

// A school moves to this version of the game a computer at a time. A newer
// seat goes on sending to a server the set-up of the previous version left,
// its answers as that version's (level_type all they say of their kind), and
// so it does once a seat still on the owner's login has migrated the server
// without giving the seats' logins their rights on the new table; meanwhile
// the teacher reads every figure but those by kind. The set-up run again
// gives the rights, and the kinds go with each answer from then on.
TEST_F(ClassroomSetup, ANewerSeatSendsToAServerNotSetUpForKindsUntilTheSetUpRunsAgain) {
    using progress::LevelType;
    runSetup(1);
    ASSERT_EQ(seats.size(), 1U);
    revertToRevision(owner.db(), 1);
    const QDateTime t = at("2026-05-04T09:00:00Z");
    const auto given = [&](int level, bool right, LevelType type) {
        progress::Answer a = answer(level, right, true, t.addSecs(level));
        a.type = type;
        return a;
    };
    const auto figures = [&](progress::ServerReader& teacher) {
        return teacher.reader().stats({kSeatA, 1}, t.date());
    };
    QTemporaryDir data;
    auto seat = seatStore(data, kSeatA, seats[0]);
    ASSERT_TRUE(seat->record(given(1, true, LevelType::Spelling)));
    ASSERT_TRUE(seat->record(given(2, false, LevelType::Order)));
    ASSERT_TRUE(sent(*seat)) << seat->senderStatus()->lastError;
    EXPECT_EQ(count(owner.db(), "SELECT MAX(revision) FROM schema_revision"), 1);
    EXPECT_EQ(count(owner.db(), "SELECT COUNT(*) FROM answers WHERE level = 1"
                                " AND level_type = 'picture'"),
              1);
    {
        auto teacher = seat->openServerReader();
        const progress::Stats stats = figures(*teacher);
        EXPECT_EQ(stats.levelsSolved, 1);
        EXPECT_EQ(stats.firstTries, 2);
        EXPECT_TRUE(stats.byKind.empty());
        QBuffer csv;
        csv.open(QIODevice::WriteOnly);
        teacher->reader().exportCsv(csv, std::nullopt);
        EXPECT_TRUE(csv.data().contains(",1,picture,")) << csv.data().toStdString();
    }

    QTemporaryDir ownersData;
    auto ownersSeat = seatStore(ownersData, kSeatB, server);
    ASSERT_TRUE(ownersSeat->record(given(1, true, LevelType::Choice)));
    ASSERT_TRUE(sent(*ownersSeat)) << ownersSeat->senderStatus()->lastError;
    EXPECT_EQ(count(owner.db(), "SELECT MAX(revision) FROM schema_revision"),
              progress::kSchemaRevision);
    seat.reset();
    seat = seatStore(data, kSeatA, seats[0]);
    ASSERT_TRUE(seat->record(given(3, true, LevelType::Choice)));
    ASSERT_TRUE(sent(*seat)) << seat->senderStatus()->lastError;
    EXPECT_EQ(count(owner.db(), "SELECT COUNT(*) FROM answers WHERE level = 3 AND kind = ''"), 1);
    EXPECT_TRUE(figures(*seat->openServerReader()).byKind.empty());

    runSetup(0);
    seat.reset();
    seat = seatStore(data, kSeatA, seats[0]);
    ASSERT_TRUE(seat->record(given(4, true, LevelType::Order)));
    ASSERT_TRUE(sent(*seat)) << seat->senderStatus()->lastError;
    // Levels 1 to 3 count as their level_type says; level 4 as its kind.
    EXPECT_EQ(figures(*seat->openServerReader()).byKind,
              (std::vector<progress::KindFigures>{{LevelType::Picture, 2, 2, 2, 2},
                                                  {LevelType::Sentence, 0, 0, 1, 1},
                                                  {LevelType::Spelling, 0, 0, 0, 0},
                                                  {LevelType::Order, 1, 1, 1, 1},
                                                  {LevelType::Choice, 0, 0, 0, 0}}));
    EXPECT_EQ(count(owner.db(), "SELECT COUNT(*) FROM kind_results WHERE kind = 'order'"), 1);
    EXPECT_TRUE(errors.messages.empty());
}

} // namespace

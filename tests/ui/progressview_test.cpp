// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' progress section over a real answers database: the figures
// of the chosen player in labels, charts and tables (all levels, and each
// kind), the CSV export through a stand-in for the file dialog, and databases
// that cannot be read.
#include "progress/progress_support.h"
#include "progress/serverthread.h"
#include "progress/store.h"
#include "support/fixture.h"
#include "ui/progressview.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <deque>
#include <iostream>
#include <memory>
#include <netinet/in.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace {

const QDate kToday(2026, 3, 10); // a Tuesday

QDateTime atLocal(int daysBefore, int hour, int minute) {
    return QDateTime(kToday.addDays(-daysBefore), QTime(hour, minute));
}

progress::Answer answer(int player, int level, const char* word, bool correct, bool firstTry,
                        const QDateTime& when, double secondsSinceOpen = 120) {
    progress::Answer a;
    a.player = player;
    a.level = level;
    a.prompt = QString::fromLatin1(word);
    a.chosen = correct ? QStringLiteral("1") : QStringLiteral("2");
    a.correct = correct;
    a.firstTry = firstTry;
    a.secondsSinceOpen = secondsSinceOpen;
    a.answeredAt = when;
    return a;
}

std::vector<std::pair<QString, QString>> tableRows(const QTableWidget& table) {
    std::vector<std::pair<QString, QString>> rows;
    rows.reserve(static_cast<size_t>(table.rowCount()));
    for (int i = 0; i < table.rowCount(); ++i)
        rows.emplace_back(table.item(i, 0)->text(), table.item(i, 1)->text());
    return rows;
}

class ProgressViewTest : public ::testing::Test {
protected:
    TempCwd cwd;
    ErrorList errors;
    const QString dataDir = QDir::current().filePath(QStringLiteral("GameData/Data"));
    // The second name would climb out of the export's folder if it were used
    // as it stands, and would be bold if it were read as markup.
    const std::vector<PlayerEntry> roster{{1, QStringLiteral("Ann")},
                                          {2, QStringLiteral("../<b>Ben</b>")}};

    void SetUp() override {
        rt::setErrorSink(&errors);
        QDir().mkpath(dataDir);
    }
    void TearDown() override { rt::setErrorSink(nullptr); }

    std::unique_ptr<progress::Store> openStore() {
        progress::StoreOptions options;
        options.seat = QStringLiteral("seat-a");
        return std::make_unique<progress::Store>(dataDir, options);
    }

    // Two minutes of play per answer (the answers lie ten minutes apart).
    void recordFixture(progress::Store& store) {
        store.record(answer(1, 4, "old", true, true, atLocal(40, 12, 0)));
        store.record(answer(1, 2, "dog", true, true, atLocal(2, 12, 0)));
        store.record(answer(1, 3, "sun", false, true, atLocal(2, 12, 10)));
        store.record(answer(1, 3, "sun", false, false, atLocal(2, 12, 20)));
        store.record(answer(1, 3, "sun", true, false, atLocal(2, 12, 30)));
        store.record(answer(1, 1, "cat", false, true, atLocal(0, 12, 0)));
        store.record(answer(1, 1, "cat", true, false, atLocal(0, 12, 10)));
        store.record(answer(2, 1, "bird", false, true, atLocal(0, 12, 0), 20));
    }

    std::unique_ptr<ProgressView> makeView(progress::Store* store) {
        auto view = std::make_unique<ProgressView>(store);
        view->setToday([] { return kToday; });
        view->setSaveFileChooser([this](QWidget*, const QString& suggested) {
            suggestions.push_back(suggested);
            return chosenPath;
        });
        return view;
    }

    std::vector<QString> suggestions;
    QString chosenPath;
};

// Both players' figures, the second chosen with the arrow key, and the roster
// given again keeps the choice.
TEST_F(ProgressViewTest, ShowsTheChosenPlayersFiguresInChartsAndTable) {
    auto store = openStore();
    recordFixture(*store);
    auto view = makeView(store.get());
    view->setPlayers(roster);

    EXPECT_EQ(view->findChild<QLabel*>("levelssolved")->text(), "Levels solved: 4");
    EXPECT_EQ(view->findChild<QLabel*>("rightfirsttry")->text(),
              "Answers right on the first try: 2 of 4");
    const auto& days = view->minutesChart()->days();
    ASSERT_EQ(days.size(), 30U);
    EXPECT_EQ(days.back().day, kToday);
    EXPECT_DOUBLE_EQ(days[29].minutes, 4);
    EXPECT_DOUBLE_EQ(days[27].minutes, 8);
    EXPECT_EQ(view->minutesChart()->accessibleDescription(),
              "Minutes played per day, last 30 days: 4 minutes today, 8 minutes on Sun 8 Mar; "
              "no play on the other days.");
    EXPECT_EQ(view->missedChart()->accessibleDescription(),
              "Words most often missed: sun 2 times, cat 1 time.");

    std::vector<std::pair<QString, QString>> rows = tableRows(*view->table());
    ASSERT_EQ(rows.size(), 4U + 30U);
    const std::vector<std::pair<QString, QString>> top{{"Levels solved", "4"},
                                                       {"Answers right on the first try", "2 of 4"},
                                                       {"Missed: sun", "2 times"},
                                                       {"Missed: cat", "1 time"},
                                                       {"Played today, Tue 10 Mar", "4 minutes"},
                                                       {"Played yesterday, Mon 9 Mar", "0 minutes"},
                                                       {"Played on Sun 8 Mar", "8 minutes"}};
    EXPECT_EQ(std::vector(rows.begin(), rows.begin() + 7), top);
    EXPECT_EQ(rows.back(), (std::pair<QString, QString>("Played on Mon 9 Feb", "0 minutes")));

    QTest::keyClick(view->playerChooser(), Qt::Key_Down);
    EXPECT_EQ(view->playerChooser()->currentText(), "../<b>Ben</b>");
    rows = tableRows(*view->table());
    ASSERT_EQ(rows.size(), 3U + 30U);
    EXPECT_EQ(
        std::vector(rows.begin(), rows.begin() + 4),
        (std::vector<std::pair<QString, QString>>{{"Levels solved", "0"},
                                                  {"Answers right on the first try", "0 of 1"},
                                                  {"Missed: bird", "1 time"},
                                                  {"Played today, Tue 10 Mar", "under 1 minute"}}));
    EXPECT_EQ(view->findChild<QLabel*>("rightfirsttry")->text(),
              "Answers right on the first try: 0 of 1");

    view->setPlayers({roster[1], {3, QStringLiteral("Cy")}, roster[0]});
    EXPECT_EQ(view->playerChooser()->currentIndex(), 0);
    EXPECT_EQ(view->findChild<QLabel*>("levelssolved")->text(), "Levels solved: 0");
    EXPECT_TRUE(view->message().isEmpty());
    EXPECT_TRUE(errors.messages.empty());

    // A name of 500 characters does not ask for a section wider than a screen.
    view->setPlayers({{4, QString(500, QLatin1Char('W'))}});
    EXPECT_LT(view->sizeHint().width(), 1024);
}

std::vector<QStringList> kindRows(const QTableWidget& table) {
    std::vector<QStringList> rows;
    for (int i = 0; i < table.rowCount(); ++i) {
        QStringList row;
        for (int column = 0; column < table.columnCount(); ++column)
            row << table.item(i, column)->text();
        rows.push_back(row);
    }
    return rows;
}

// Each kind of level has its row, those without answers too, and the rows
// follow the chosen player; Tab reaches the table, which a screen reader
// names.
TEST_F(ProgressViewTest, EachKindOfLevelHasItsRowOfFigures) {
    auto store = openStore();
    recordFixture(*store);
    const auto kind = [](progress::Answer a, progress::LevelType type) {
        a.type = type;
        return a;
    };
    using progress::LevelType;
    store->record(kind(answer(1, 7, "spell", false, true, atLocal(0, 13, 0)), LevelType::Spelling));
    store->record(kind(answer(1, 7, "spell", true, false, atLocal(0, 13, 1)), LevelType::Spelling));
    store->record(kind(answer(1, 8, "We go.", true, true, atLocal(0, 13, 2)), LevelType::Order));
    store->record(kind(answer(2, 9, "owl", true, true, atLocal(0, 13, 3)), LevelType::Choice));
    auto view = makeView(store.get());
    view->setPlayers(roster);
    view->show();

    QTableWidget* kinds = view->kindTable();
    EXPECT_EQ(kinds->objectName(), "kindtable");
    EXPECT_EQ(kinds->accessibleName(), "Figures by kind of exercise");
    EXPECT_EQ(kindRows(*kinds), (std::vector<QStringList>{{"Pictures", "4", "2 of 4", "7"},
                                                          {"Sentences", "0", "0 of 0", "0"},
                                                          {"Spelling", "1", "0 of 1", "2"},
                                                          {"Word order", "1", "1 of 1", "1"},
                                                          {"Reading", "0", "0 of 0", "0"}}));
    // The figures for all kinds count them too.
    EXPECT_EQ(view->findChild<QLabel*>("levelssolved")->text(), "Levels solved: 6");
    view->playerChooser()->setCurrentIndex(1);
    EXPECT_EQ(kindRows(*kinds)[0], (QStringList{"Pictures", "0", "0 of 1", "1"}));
    EXPECT_EQ(kindRows(*kinds)[4], (QStringList{"Reading", "1", "1 of 1", "1"}));
    EXPECT_FALSE(kinds->isHidden());
    EXPECT_TRUE(view->findChild<QLabel*>("kindunavailable")->isHidden());

    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    view->findChild<QPushButton*>("exportall")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), kinds);
    EXPECT_TRUE(errors.messages.empty());
}

// One player's answers and everyone's, each a CSV file with a byte-order mark
// at the path the chooser gave, under a name made only of the name's letters.
TEST_F(ProgressViewTest, ExportsOnePlayerAndEveryoneThroughTheChooser) {
    auto store = openStore();
    recordFixture(*store);
    auto view = makeView(store.get());
    view->setPlayers(roster);
    view->playerChooser()->setCurrentIndex(1);

    chosenPath = QDir::current().filePath(QStringLiteral("ben.csv"));
    view->findChild<QPushButton*>("exportcsv")->click();
    chosenPath = QDir::current().filePath(QStringLiteral("all.csv"));
    view->findChild<QPushButton*>("exportall")->click();

    ASSERT_EQ(suggestions.size(), 2U);
    EXPECT_TRUE(suggestions[0].endsWith("/quillory-answers-b-Ben-b-2026-03-10.csv"))
        << suggestions[0].toStdString();
    EXPECT_TRUE(suggestions[1].endsWith("/quillory-answers-all-2026-03-10.csv"));
    EXPECT_EQ(view->message(), "Every player's answers were saved to " + chosenPath + ".");

    const std::string ben = readFile("ben.csv");
    const std::string all = readFile("all.csv");
    EXPECT_EQ(ben.rfind("\xEF\xBB\xBF"
                        "answer,seat,player,",
                        0),
              0U);
    EXPECT_EQ(all.rfind("\xEF\xBB\xBF"
                        "answer,seat,player,",
                        0),
              0U);
    EXPECT_EQ(std::count(ben.begin(), ben.end(), '\n'), 1 + 1);
    EXPECT_NE(ben.find(",bird,"), std::string::npos);
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1 + 8);

    // Cancelling the dialog writes nothing and says nothing.
    chosenPath.clear();
    view->findChild<QPushButton*>("exportcsv")->click();
    EXPECT_EQ(view->message(), "Every player's answers were saved to " +
                                   QDir::current().filePath(QStringLiteral("all.csv")) + ".");
    EXPECT_TRUE(errors.messages.empty());
}

// A folder that cannot be written, and a database that fails during the
// export: a message each, and no file (not even half of one) left behind.
TEST_F(ProgressViewTest, AFailedExportSaysSoAndLeavesNoFile) {
    auto store = openStore();
    recordFixture(*store);
    auto view = makeView(store.get());
    view->setPlayers(roster);

    writeFile("notafolder", "x");
    chosenPath = QDir::current().filePath(QStringLiteral("notafolder/answers.csv"));
    view->exportChosen();
    EXPECT_TRUE(
        view->message().startsWith("The CSV file could not be written to " + chosenPath + ": "))
        << view->message().toStdString();
    EXPECT_FALSE(QFileInfo::exists(chosenPath));

    // Garbage in place of the database and its log: the store notices at the
    // next read.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(QStringLiteral("GameData/Data/progress.sqlite") + QLatin1String(suffix));
    writeFile("GameData/Data/progress.sqlite", std::string(4096, 'g'));
    chosenPath = QDir::current().filePath(QStringLiteral("answers.csv"));
    view->exportEveryone();
    EXPECT_TRUE(view->message().startsWith("The answers could not be read: "))
        << view->message().toStdString();
    EXPECT_EQ(QDir::current().entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("notafolder")});
}

// No database, then one replaced by garbage: the message in place of the
// figures; once the file is fixed the same view shows the figures again.
TEST_F(ProgressViewTest, AnUnreadableDatabaseShowsAMessageInsteadOfTheFigures) {
    {
        auto view = makeView(nullptr);
        view->setPlayers(roster);
        EXPECT_EQ(view->message(), "The answers could not be read: there is no answers database.");
        EXPECT_FALSE(view->findChild<QPushButton*>("exportcsv")->isEnabled());
        EXPECT_FALSE(view->findChild<QPushButton*>("exportall")->isEnabled());
        EXPECT_EQ(view->table()->rowCount(), 0);
    }

    writeFile("GameData/Data/progress.sqlite", std::string(4096, 'g'));
    auto store = openStore();
    errors.messages.clear(); // the store's own report that it cannot save
    auto view = makeView(store.get());
    view->setPlayers(roster);
    EXPECT_TRUE(view->message().startsWith("The answers could not be read: "))
        << view->message().toStdString();
    EXPECT_TRUE(view->findChild<QWidget*>("progressfigures")->isHidden());
    EXPECT_EQ(view->table()->rowCount(), 0);

    QFile::remove(QStringLiteral("GameData/Data/progress.sqlite"));
    view->refresh();
    EXPECT_TRUE(view->message().isEmpty()) << view->message().toStdString();
    EXPECT_FALSE(view->findChild<QWidget*>("progressfigures")->isHidden());
    EXPECT_EQ(view->findChild<QLabel*>("levelssolved")->text(), "Levels solved: 0");
}

// The teacher password before the whole class: chosen and typed twice on
// first use (two different ones set nothing), then asked each time. Past
// it, a store without a classroom server says it cannot read the class.
TEST_F(ProgressViewTest, TheWholeClassNeedsTheTeacherPassword) {
    auto store = openStore();
    auto view = makeView(store.get());
    view->setPlayers(roster);
    std::deque<std::optional<QString>> typed;
    std::vector<QString> prompts;
    view->setPasswordAsker([&](QWidget*, const QString& prompt) {
        prompts.push_back(prompt);
        std::optional<QString> answer = typed.front();
        typed.pop_front();
        return answer;
    });
    const QString noServer = "The classroom's answers could not be read: ";
    struct Case {
        std::vector<std::optional<QString>> typed;
        int prompts;
        QString message; // the beginning of it
        bool passwordSet;
    };
    const Case cases[] = {
        {{std::nullopt}, 1, "", false},
        {{"secret", "Secret"}, 2, "The two passwords were not the same.", false},
        {{"secret", "secret"}, 2, noServer, true},
        {{"nope"}, 1, "That is not the teacher password.", true},
        {{"secret"}, 1, noServer, true},
    };
    for (const Case& c : cases) {
        typed.assign(c.typed.begin(), c.typed.end());
        prompts.clear();
        view->refresh(); // clears the last message
        view->openWholeClass();
        EXPECT_EQ(static_cast<int>(prompts.size()), c.prompts) << c.typed.size();
        EXPECT_TRUE(typed.empty());
        EXPECT_TRUE(c.message.isEmpty() ? view->message().isEmpty()
                                        : view->message().startsWith(c.message))
            << view->message().toStdString();
        EXPECT_EQ(store->hasTeacherPassword(), c.passwordSet);
    }
    EXPECT_EQ(prompts, std::vector<QString>{"Teacher password:"});
    EXPECT_TRUE(errors.messages.empty());
}

// Past the teacher password, every seat's players from the classroom's
// server: this seat's by their roster names, another seat's by number; their
// own figures; "Export all players" holds every seat's answers. Runs where
// tests/progress/postgres_check.sh has started a server.
TEST_F(ProgressViewTest, TheWholeClassShowsEverySeatsPlayers) {
    const auto server = progress_test::testServer();
    if (!server)
        GTEST_SKIP() << "no test server; tests/progress/postgres_check.sh starts one";
    {
        progress::Connection c;
        c.adopt(progress::openServer(*server, progress::uniqueConnectionName("test")));
        progress_test::clearServer(c.db());
    }
    const QTemporaryDir otherDir;
    std::unique_ptr<progress::Store> seats[2];
    for (int i = 0; i < 2; ++i) {
        progress::StoreOptions options;
        options.seat = i == 0 ? QStringLiteral("seat-a") : QStringLiteral("seat-b");
        options.classroom = *server;
        options.retry = std::chrono::milliseconds(100);
        seats[i] = std::make_unique<progress::Store>(i == 0 ? dataDir : otherDir.path(), options);
    }
    // A page built before the seat first reached the server.
    auto early = makeView(seats[0].get());
    recordFixture(*seats[0]);
    seats[1]->record(answer(1, 5, "moon", false, true, atLocal(1, 9, 0)));
    seats[1]->record(answer(1, 5, "moon", true, false, atLocal(1, 9, 10)));
    for (auto& seat : seats)
        for (int tries = 0; seat->unsentCount() > 0 && tries < 600; ++tries)
            QThread::msleep(50);
    ASSERT_EQ(seats[0]->unsentCount() + seats[1]->unsentCount(), 0);

    auto view = makeView(seats[0].get());
    // Every seat logs in as the one user here: the page says so.
    EXPECT_FALSE(view->findChild<QLabel*>("openclassroom")->isHidden());
    early->refresh();
    EXPECT_FALSE(early->findChild<QLabel*>("openclassroom")->isHidden());
    view->setPlayers(roster);
    view->setPasswordAsker([](QWidget*, const QString&) { return QStringLiteral("secret"); });
    QPushButton* wholeClass = view->findChild<QPushButton*>("wholeclass");
    ASSERT_FALSE(wholeClass->isHidden());
    // Each reading of the server ends in its own time, the screen's thread
    // going on meanwhile.
    const auto read = [&] {
        EXPECT_TRUE(view->waiting());
        EXPECT_TRUE(QTest::qWaitFor([&] { return !view->waiting(); }, 30000));
    };
    wholeClass->click();
    read(); // whether a password is set, setting it, then the players
    EXPECT_EQ(wholeClass->text(), "This computer only");
    QStringList shown;
    for (int i = 0; i < view->playerChooser()->count(); ++i)
        shown << view->playerChooser()->itemText(i);
    EXPECT_EQ(shown, (QStringList{"Ann (seat-a)", "../<b>Ben</b> (seat-a)", "Player 1 (seat-b)"}));
    EXPECT_EQ(view->findChild<QLabel*>("levelssolved")->text(), "Levels solved: 4");
    view->playerChooser()->setCurrentIndex(2);
    read();
    EXPECT_EQ(view->findChild<QLabel*>("levelssolved")->text(), "Levels solved: 1");
    EXPECT_EQ(view->missedChart()->accessibleDescription(),
              "Words most often missed: moon 1 time.");

    chosenPath = QDir::current().filePath(QStringLiteral("class.csv"));
    view->exportEveryone();
    read();
    const std::string all = readFile("class.csv");
    EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1 + 8 + 2) << view->message().toStdString();

    wholeClass->click();
    EXPECT_EQ(view->playerChooser()->count(), 2);
    EXPECT_EQ(wholeClass->text(), "Whole class");
    EXPECT_TRUE(errors.messages.empty());
}

// A classroom's server that takes every connection and never answers: the
// view says it is waiting, the screen's thread goes on meanwhile, and Cancel
// gives the view back at once, as often as it is tried.
TEST_F(ProgressViewTest, AServerThatNeverAnswersKeepsNeitherTheScreenNorTheViewWaiting) {
    // Listening is enough: the system takes each connection, nobody answers.
    struct Listener {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        ~Listener() {
            if (fd >= 0)
                ::close(fd);
        }
    } silent;
    const int listener = silent.fd;
    ASSERT_GE(listener, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(::listen(listener, 64), 0);
    ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);

    progress::StoreOptions options;
    options.seat = QStringLiteral("seat-a");
    options.classroom = progress::ClassroomSettings{"127.0.0.1", ntohs(address.sin_port),
                                                    "classroom", "teacher", "disable"};
    auto store = std::make_unique<progress::Store>(dataDir, options);
    recordFixture(*store);
    auto view = makeView(store.get());
    view->setPlayers(roster);
    view->show();
    auto* wholeClass = view->findChild<QPushButton*>("wholeclass");
    auto* cancel = view->findChild<QPushButton*>("progresscancel");
    auto* waitingRow = view->findChild<QWidget*>("progresswaiting");

    // The screen's thread: how often a short timer got through, and the
    // longest it was kept from it.
    int ticks = 0;
    qint64 longestGap = 0;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        longestGap = std::max(longestGap, sinceTick.restart());
    });
    ticker.start();
    for (int attempt = 0; attempt < 2; ++attempt) {
        wholeClass->click();
        EXPECT_TRUE(view->waiting());
        EXPECT_FALSE(waitingRow->isHidden());
        EXPECT_EQ(waitingRow->findChild<QLabel*>()->text(),
                  QString::fromUtf8("Waiting for the classroom's server\u2026"));
        EXPECT_FALSE(wholeClass->isEnabled());
        const int before = ticks;
        QTest::qWait(500);
        EXPECT_GT(ticks, before);
        EXPECT_TRUE(view->waiting()) << "the server never answers";
        QTest::keyClick(cancel, Qt::Key_Space);
        EXPECT_FALSE(view->waiting());
        EXPECT_TRUE(waitingRow->isHidden());
        EXPECT_TRUE(wholeClass->isEnabled());
        EXPECT_EQ(wholeClass->text(), "Whole class");
        EXPECT_TRUE(view->message().startsWith("Cancelled")) << view->message().toStdString();
        // This seat's figures stay as they were.
        EXPECT_EQ(view->findChild<QLabel*>("levelssolved")->text(), "Levels solved: 4");
    }
    ticker.stop();
    std::cout << "a server that never answers: the screen's thread was kept at most " << longestGap
              << " ms from a 10 ms timer\n";

    // The readings and the sender, still connecting when they were stopped,
    // end by themselves at the connection timeout.
    view.reset();
    store.reset();
    EXPECT_TRUE(QTest::qWaitFor([] { return progress::leftServerThreads() == 0; }, 20000));
    EXPECT_TRUE(errors.messages.empty());
}

// Tab goes from the player through the charts and the table to the buttons,
// every one of them has a name a screen reader can say, and the keys press
// the buttons.
TEST_F(ProgressViewTest, EveryControlIsReachedByTabAndNamed) {
    auto store = openStore();
    auto view = makeView(store.get());
    view->setPlayers(roster);
    view->show();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    view->playerChooser()->setFocus();

    QStringList reached{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        reached << focus->objectName();
        EXPECT_FALSE(focus->accessibleName().isEmpty()) << focus->objectName().toStdString();
    }
    EXPECT_EQ(reached, (QStringList{"progressplayer", "minuteschart", "missedchart",
                                    "progresstable", "exportcsv", "exportall"}));
    // Enter and Space press the focused button (the chooser is cancelled).
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(view->findChild<QPushButton*>("exportcsv"), Qt::Key_Space);
    ASSERT_EQ(suggestions.size(), 2U);
    EXPECT_TRUE(suggestions[0].endsWith("-all-2026-03-10.csv"));
    EXPECT_TRUE(suggestions[1].endsWith("-Ann-2026-03-10.csv"));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' page: its gate (a button held for three seconds, by mouse or
// key), adding, renaming and removing players, with what the main window
// makes of the changes, and the Progress tab's figures fitting the page.
#include "progress/store.h"
#include "support/fixture.h"
#include "ui/grownupsdialog.h"
#include "ui/holdbutton.h"
#include "ui/progresssection.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

bool exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

class GrownUps : public ::testing::Test {
protected:
    TempCwd cwd;
    qint64 now = 0;
    void SetUp() override { makePictureLevel(1, 1); }

    // Opens the page from the menu, at its gate, on a clock the test moves.
    GrownUpsDialog* openGate(Game& g) {
        g.form->openMenu();
        while (g.form->menuTimer()->isActive())
            g.form->slideMenuStep();
        g.clickName("sysicon_grownups");
        GrownUpsDialog* page = g.form->grownUpsDialog();
        control<HoldButton>(page, "holdbt")->setClock([this] { return now; });
        return page;
    }
    void holdFor(HoldButton* button, qint64 ms) {
        now += ms;
        button->step();
    }
    static void sendKey(QWidget* w, QEvent::Type type, int key, bool autoRepeat = false) {
        QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
        QApplication::sendEvent(w, &event);
    }
};

TEST_F(GrownUps, TheGateOpensOnlyAfterThreeSecondsHeldByMouseOrKey) {
    Game g;
    GrownUpsDialog* page = openGate(g);
    ASSERT_TRUE(page->isVisible());
    HoldButton* hold = control<HoldButton>(page, "holdbt");
    EXPECT_EQ(control<QStackedWidget>(page, "pages")->currentWidget(), control(page, "gatepage"));

    g.click(hold); // a click is no hold
    EXPECT_FALSE(page->pageOpen());

    QTest::mousePress(hold, Qt::LeftButton);
    holdFor(hold, 2900);
    EXPECT_GT(hold->progress(), 0.9);
    QTest::mouseRelease(hold, Qt::LeftButton);
    EXPECT_EQ(hold->progress(), 0.0);
    holdFor(hold, 1000);
    EXPECT_FALSE(page->pageOpen()) << "let go early: nothing opens";

    // A held key repeats as release-press pairs, not always marked as
    // repeats: a press right after a release keeps the hold. A release with
    // no press after it ends the hold, even at the last moment.
    sendKey(hold, QEvent::KeyPress, Qt::Key_Space);
    holdFor(hold, 1000);
    sendKey(hold, QEvent::KeyRelease, Qt::Key_Space, true);
    sendKey(hold, QEvent::KeyPress, Qt::Key_Space, true);
    holdFor(hold, 1000);
    sendKey(hold, QEvent::KeyRelease, Qt::Key_Space);
    holdFor(hold, 2);
    sendKey(hold, QEvent::KeyPress, Qt::Key_Space);
    holdFor(hold, 900);
    EXPECT_TRUE(hold->holding());
    sendKey(hold, QEvent::KeyRelease, Qt::Key_Space);
    holdFor(hold, 100);
    EXPECT_TRUE(hold->holding()) << "a release waits to see whether a press follows";
    holdFor(hold, 100);
    EXPECT_FALSE(hold->holding()) << "let go before three seconds were up";
    EXPECT_FALSE(page->pageOpen());
    sendKey(hold, QEvent::KeyPress, Qt::Key_Space, true);
    holdFor(hold, 3000);
    EXPECT_FALSE(page->pageOpen()) << "a repeat starts no hold";
    sendKey(hold, QEvent::KeyRelease, Qt::Key_Space);

    // Held long enough, a key opens the page once it is let go.
    sendKey(hold, QEvent::KeyPress, Qt::Key_Return);
    holdFor(hold, 3000);
    EXPECT_FALSE(page->pageOpen());
    EXPECT_EQ(hold->progress(), 1.0);
    sendKey(hold, QEvent::KeyRelease, Qt::Key_Return);
    holdFor(hold, 200);
    EXPECT_TRUE(page->pageOpen());

    // Escape closes the page; the next showing starts at the gate again.
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_FALSE(page->isVisible());
    g.clickName("sysicon_grownups");
    EXPECT_FALSE(page->pageOpen());
    EXPECT_TRUE(g.errors.messages.empty());
}

TEST_F(GrownUps, AddingRenamingAndRemovingPlayersWithBadNamesRefused) {
    writeFile("GameData/Data/tks.dat", "7\r\n");
    Game g;
    GrownUpsDialog* page = openGate(g);
    page->openPage();
    auto* playerList = control<QListWidget>(page, "playerlist");
    auto* nameEdit = control<QLineEdit>(page, "nameedit");
    auto* message = control<QLabel>(page, "messagetxt");
    auto* addButton = control<QPushButton>(page, "addbt");
    auto* renameButton = control<QPushButton>(page, "renamebt");
    auto* removeButton = control<QPushButton>(page, "removebt");
    auto* question = control<QLabel>(page, "confirmtxt");
    EXPECT_EQ(playerList->count(), 1);
    EXPECT_EQ(playerList->item(0)->text(), "Player 1");

    // A name of spaces only: a message, the roster and the typing unchanged.
    nameEdit->setText(QStringLiteral("   "));
    g.click(addButton);
    EXPECT_EQ(message->text(), "Please type the new player's name first.");
    EXPECT_EQ(g.controller->roster().count(), 1);
    EXPECT_EQ(nameEdit->text(), "   ");
    EXPECT_FALSE(exists("GameData/Data/players.txt"));

    // The pictures are one group: the arrow keys move and choose.
    nameEdit->setText(QStringLiteral("Ben"));
    QApplication::setActiveWindow(page); // as a click on the page would
    control<QToolButton>(page, "picture_1")->setFocus();
    QTest::keyClick(control<QToolButton>(page, "picture_1"), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), control<QToolButton>(page, "picture_2"));
    QTest::keyClick(control<QToolButton>(page, "picture_2"), Qt::Key_Right);
    EXPECT_TRUE(control<QToolButton>(page, "picture_3")->isChecked());
    g.click(addButton);
    ASSERT_EQ(g.controller->roster().count(), 2);
    EXPECT_EQ(g.controller->roster().players()[1], (game::Player{2, "Ben", 3}));
    EXPECT_EQ(readFile("GameData/Data/players.txt"), "Next number: 3\r\n1\t1\t\r\n2\t3\tBen\r\n");
    EXPECT_TRUE(g.find<PictureBox>("sysicon_players")->isVisible())
        << "two players: \"Change player\" shows";
    EXPECT_EQ(page->selectedPlayer(), 2);

    nameEdit->setText(QString());
    g.click(renameButton);
    EXPECT_EQ(message->text(), "A name cannot be empty. The player keeps their name.");
    nameEdit->setText(QStringLiteral("Benjamin"));
    g.click(renameButton);
    EXPECT_EQ(g.controller->roster().find(2)->name, "Benjamin");

    // Ben plays and earns a token; removing him asks first, then deletes his folder.
    page->hide();
    g.controller->showPlayerChooser();
    g.clickName("player_2");
    g.clickName("levelselect");
    g.clickName("level_button_1");
    g.clickName("imgsel_1");
    g.clickName("returnhome");
    ASSERT_TRUE(exists("GameData/Players/2/tks.dat"));
    g.clickName("sysicon_grownups");
    page->openPage();
    page->selectPlayer(2);
    g.click(removeButton);
    EXPECT_TRUE(control<QFrame>(page, "confirmpanel")->isVisible());
    EXPECT_EQ(question->text(), "Remove Benjamin? Their tokens and purchases will be deleted.");
    g.click(control<QPushButton>(page, "keepbt"));
    EXPECT_EQ(g.controller->roster().count(), 2);
    g.click(removeButton);
    g.click(control<QPushButton>(page, "confirmremovebt"));
    EXPECT_EQ(g.controller->roster().count(), 1);
    EXPECT_FALSE(exists("GameData/Players/2"));
    // The one left plays at once: no chooser, no "Change player".
    EXPECT_EQ(g.session().player(), 1);
    EXPECT_FALSE(g.find<PictureBox>("sysicon_players")->isVisible());
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "7\r\n");

    // The first player's removal leaves the shared Data folder alone, and
    // the number 2 is never given again.
    nameEdit->setText(QStringLiteral("Carla"));
    g.click(addButton);
    EXPECT_EQ(page->selectedPlayer(), 3);
    page->selectPlayer(1);
    g.click(removeButton);
    EXPECT_EQ(question->text(),
              "Remove Player 1? Their tokens and purchases stay on this computer.");
    g.click(control<QPushButton>(page, "confirmremovebt"));
    EXPECT_EQ(g.session().player(), 3);
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "7\r\n");
    EXPECT_EQ(readFile("GameData/Data/players.txt"), "Next number: 4\r\n3\t1\tCarla\r\n");
    EXPECT_FALSE(removeButton->isEnabled()) << "the last player stays";
    EXPECT_TRUE(g.errors.messages.empty());
}

// What will show each player's progress fills the Progress tab and hears of
// the players each time the page opens and whenever they change.
TEST_F(GrownUps, TheProgressSectionIsBuiltInItsTabAndToldThePlayers) {
    struct RecordingSection : ProgressSection {
        QWidget* builtIn = nullptr;
        std::vector<std::vector<int>> told;
        void build(QWidget* section) override { builtIn = section; }
        void showPlayers(const std::vector<game::Player>& players) override {
            std::vector<int> numbers;
            numbers.reserve(players.size());
            for (const game::Player& p : players)
                numbers.push_back(p.number);
            told.push_back(numbers);
        }
    } section;
    Game g;
    g.form->openGrownUps();
    GrownUpsDialog* page = g.form->grownUpsDialog();
    page->setProgressSection(&section);
    EXPECT_EQ(section.builtIn, control(page, "progresstab"));
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("progressplaceholder")), nullptr);
    section.told.clear();
    page->openPage();
    control<QLineEdit>(page, "nameedit")->setText(QStringLiteral("Ben"));
    page->addPlayer();
    EXPECT_EQ(section.told, (std::vector<std::vector<int>>{{1}, {1, 2}}));
    page->setProgressSection(nullptr); // the section goes before the page
}

// The figures of each kind of level fit the page as it opens, every row and
// column in view: the same at any display scale.
TEST_F(GrownUps, TheProgressTabShowsTheFiguresOfEachKindWhole) {
    QDir().mkpath(QStringLiteral("GameData/Data"));
    progress::StoreOptions options;
    options.seat = QStringLiteral("seat-a");
    progress::Store store(QDir::current().filePath(QStringLiteral("GameData/Data")), options);
    progress::Answer answer;
    answer.level = 1;
    answer.type = progress::LevelType::Order;
    answer.prompt = QStringLiteral("We go home.");
    answer.correct = true;
    answer.firstTry = true;
    ASSERT_TRUE(store.record(answer));
    Game g;
    g.controller->setProgressStore(&store);
    g.form->openGrownUps();
    GrownUpsDialog* page = g.form->grownUpsDialog();
    page->openPage();
    control<QTabWidget>(page, "tabs")->setCurrentWidget(control(page, "progresstab"));
    QTest::qWait(50);

    auto* kinds = control<QTableWidget>(page, "kindtable");
    ASSERT_TRUE(kinds->isVisible());
    ASSERT_EQ(kinds->rowCount(), 5);
    EXPECT_EQ(kinds->item(3, 0)->text(), "Word order");
    EXPECT_LE(kinds->horizontalHeader()->length(), kinds->viewport()->width());
    EXPECT_LE(kinds->verticalHeader()->length(), kinds->viewport()->height());
    const QRect shown(kinds->mapTo(page, QPoint(0, 0)), kinds->size());
    EXPECT_TRUE(page->rect().contains(shown))
        << shown.x() << "," << shown.y() << " " << shown.width() << "x" << shown.height();
    for (const char* name : {"progresstable", "exportcsv", "exportall"})
        EXPECT_GT(control(page, name)->height(), 0) << name;
    EXPECT_TRUE(g.errors.messages.empty());
}

} // namespace

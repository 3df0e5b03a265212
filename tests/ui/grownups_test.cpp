// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' page: its gate (a button held for three seconds, by mouse or
// key), and adding, renaming and removing players, with what the main window
// makes of the changes.
#include "support/fixture.h"
#include "ui/grownupsdialog.h"
#include "ui/holdbutton.h"
#include "ui/progresssection.h"
#include "ui_grownupsdialog.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTest>
#include <QTimer>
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
        page->ui()->holdbt->setClock([this] { return now; });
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
    HoldButton* hold = page->ui()->holdbt;
    EXPECT_EQ(page->ui()->pages->currentWidget(), page->ui()->gatepage);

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
    Ui::GrownUpsDialog* ui = page->ui();
    EXPECT_EQ(ui->playerlist->count(), 1);
    EXPECT_EQ(ui->playerlist->item(0)->text(), "Player 1");

    // A name of spaces only: a message, the roster and the typing unchanged.
    ui->nameedit->setText(QStringLiteral("   "));
    g.click(ui->addbt);
    EXPECT_EQ(ui->messagetxt->text(), "Please type the new player's name first.");
    EXPECT_EQ(g.controller->roster().count(), 1);
    EXPECT_EQ(ui->nameedit->text(), "   ");
    EXPECT_FALSE(exists("GameData/Data/players.txt"));

    // The pictures are one group: the arrow keys move and choose.
    ui->nameedit->setText(QStringLiteral("Ben"));
    QApplication::setActiveWindow(page); // as a click on the page would
    ui->picture_1->setFocus();
    QTest::keyClick(ui->picture_1, Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), ui->picture_2);
    QTest::keyClick(ui->picture_2, Qt::Key_Right);
    EXPECT_TRUE(ui->picture_3->isChecked());
    g.click(ui->addbt);
    ASSERT_EQ(g.controller->roster().count(), 2);
    EXPECT_EQ(g.controller->roster().players()[1], (game::Player{2, "Ben", 3}));
    EXPECT_EQ(readFile("GameData/Data/players.txt"), "Next number: 3\r\n1\t1\t\r\n2\t3\tBen\r\n");
    EXPECT_TRUE(g.ui().sysicon_players->isVisible()) << "two players: \"Change player\" shows";
    EXPECT_EQ(page->selectedPlayer(), 2);

    ui->nameedit->setText(QString());
    g.click(ui->renamebt);
    EXPECT_EQ(ui->messagetxt->text(), "A name cannot be empty. The player keeps their name.");
    ui->nameedit->setText(QStringLiteral("Benjamin"));
    g.click(ui->renamebt);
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
    g.click(ui->removebt);
    EXPECT_TRUE(ui->confirmpanel->isVisible());
    EXPECT_EQ(ui->confirmtxt->text(),
              "Remove Benjamin? Their tokens and purchases will be deleted.");
    g.click(ui->keepbt);
    EXPECT_EQ(g.controller->roster().count(), 2);
    g.click(ui->removebt);
    g.click(ui->confirmremovebt);
    EXPECT_EQ(g.controller->roster().count(), 1);
    EXPECT_FALSE(exists("GameData/Players/2"));
    // The one left plays at once: no chooser, no "Change player".
    EXPECT_EQ(g.session().player(), 1);
    EXPECT_FALSE(g.ui().sysicon_players->isVisible());
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "7\r\n");

    // The first player's removal leaves the shared Data folder alone, and
    // the number 2 is never given again.
    ui->nameedit->setText(QStringLiteral("Carla"));
    g.click(ui->addbt);
    EXPECT_EQ(page->selectedPlayer(), 3);
    page->selectPlayer(1);
    g.click(ui->removebt);
    EXPECT_EQ(ui->confirmtxt->text(),
              "Remove Player 1? Their tokens and purchases stay on this computer.");
    g.click(ui->confirmremovebt);
    EXPECT_EQ(g.session().player(), 3);
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "7\r\n");
    EXPECT_EQ(readFile("GameData/Data/players.txt"), "Next number: 4\r\n3\t1\tCarla\r\n");
    EXPECT_FALSE(ui->removebt->isEnabled()) << "the last player stays";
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
    EXPECT_EQ(section.builtIn, page->ui()->progresstab);
    EXPECT_EQ(page->ui()->progressplaceholder, nullptr);
    section.told.clear();
    page->openPage();
    page->ui()->nameedit->setText(QStringLiteral("Ben"));
    page->addPlayer();
    EXPECT_EQ(section.told, (std::vector<std::vector<int>>{{1}, {1, 2}}));
    page->setProgressSection(nullptr); // the section goes before the page
}

} // namespace

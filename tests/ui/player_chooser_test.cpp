// SPDX-License-Identifier: GPL-3.0-or-later
// Several players on one computer: "Who is playing?", switching player, and
// each player's tokens, purchases and wallpaper kept apart. A game with one
// player looks and saves exactly as it always has.
#include "support/fixture.h"
#include "ui/keyboardnavigator.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"
#include "ui_settingsdialog.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

bool exists(const char* path) {
    return QFileInfo::exists(QString::fromLatin1(path));
}

void openMenu(Game& g) {
    g.form->openMenu();
    while (g.form->menuTimer()->isActive())
        g.form->slideMenuStep();
}

class Players : public ::testing::Test {
protected:
    TempCwd cwd;
    void SetUp() override {
        makePictureLevel(1, 1);
        makePictureLevel(2, 1);
    }
    static void writeRoster(const std::string& players) {
        writeFile("GameData/Data/players.txt", "Next number: 9\r\n" + players);
    }
};

TEST_F(Players, WithOnePlayerTheGameStartsAtHomeAndKeepsItsFilesWhereTheyWere) {
    writeFile("GameData/Data/tks.dat", "3\r\n");
    Game g;
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    EXPECT_TRUE(g.ui().levelselect->isVisible());
    EXPECT_FALSE(g.ui().players->isVisible());
    openMenu(g);
    EXPECT_FALSE(g.ui().sysicon_players->isVisible()) << "no \"Change player\" for one player";
    EXPECT_TRUE(g.ui().sysicon_grownups->isVisible());

    g.form->pollState();
    g.clickName("levelselect");
    g.clickName("level_button_1");
    g.clickName("imgsel_1");
    g.clickName("returnhome");
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "4\r\n");
    EXPECT_FALSE(exists("GameData/Players"));
    EXPECT_FALSE(exists("GameData/Data/players.txt"));
    EXPECT_TRUE(g.errors.messages.empty());
}

TEST_F(Players, SeveralPlayersAreAskedWhoIsPlayingAndEachNameIsSpoken) {
    writeRoster("1\t1\tAnna\r\n3\t2\tBen\r\n");
    Game g;
    EXPECT_EQ(g.ui().titletxt->text(), "Who is playing?");
    EXPECT_TRUE(g.ui().players->isVisible());
    EXPECT_FALSE(g.ui().levelselect->isVisible());
    EXPECT_EQ(g.ui().player_1->text(), "Anna");
    EXPECT_EQ(g.ui().player_2->text(), "Ben");
    EXPECT_EQ(g.ui().player_2->accessibleName(), "Ben");
    EXPECT_FALSE(g.ui().player_3->isVisible());

    // Chosen with the keyboard: the focus lands on the first player, the
    // arrow keys move between players and Enter chooses.
    g.voices.spoken.clear();
    g.form->keyboard()->land();
    ASSERT_EQ(g.form->focusWidget(), g.ui().player_1);
    QTest::keyClick(g.ui().player_1, Qt::Key_Right);
    ASSERT_EQ(g.form->focusWidget(), g.ui().player_2);
    QTest::keyClick(g.ui().player_2, Qt::Key_Return);
    EXPECT_EQ(g.voices.spoken, std::vector<std::string>{"Ben"});
    EXPECT_EQ(g.session().player(), 3);
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    EXPECT_FALSE(g.ui().players->isVisible());

    openMenu(g);
    g.clickName("sysicon_players");
    EXPECT_EQ(g.ui().titletxt->text(), "Who is playing?");
    g.form->goBack(); // Escape: the menu closes, the chooser stays
    g.form->goBack();
    EXPECT_TRUE(g.ui().players->isVisible());
    EXPECT_TRUE(g.errors.messages.empty());
}

// Anna has tokens, a bought wallpaper (chosen) and an open padlock; Ben has
// nothing yet. Switching shows each their own, both ways, and a level left
// by switching pays its token to the player who solved it.
TEST_F(Players, EachPlayerKeepsTheirOwnTokensPurchasesAndWallpaper) {
    writeRoster("1\t1\tAnna\r\n2\t2\tBen\r\n");
    writeFile("GameData/Data/tks.dat", "10\r\n");
    writeFile("GameData/Data/shpdata.dat", "\r\n1\r\n");
    writeFile("GameData/Data/wlpset.dat", "3\r\n");
    Game g;
    g.settings->ui(); // built, so its padlocks follow the players
    const qint64 firstWallpaper = g.ui().WallpaperA->pictureKey();

    g.clickName("player_1");
    EXPECT_EQ(g.ui().tokenstxt->text(), "10 Tokens");
    EXPECT_FALSE(g.ui().buy2->isEnabled());
    EXPECT_TRUE(g.ui().bought_2->isVisibleTo(g.ui().Shop));
    EXPECT_TRUE(g.settings->findChild<QWidget*>(QStringLiteral("lock_2"))->isHidden());
    const qint64 annasWallpaper = g.ui().WallpaperA->pictureKey();
    EXPECT_NE(annasWallpaper, firstWallpaper);

    g.clickName("levelselect");
    g.clickName("level_button_1");
    g.clickName("imgsel_1");
    g.controller->showPlayerChooser(); // "Change player" in the middle of a solved level
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "11\r\n");

    g.clickName("player_2");
    EXPECT_EQ(g.session().player(), 2);
    EXPECT_EQ(g.ui().tokenstxt->text(), "0 Tokens");
    EXPECT_EQ(g.session().tokens(), 0);
    EXPECT_TRUE(g.ui().buy2->isEnabled());
    EXPECT_FALSE(g.ui().bought_2->isVisibleTo(g.ui().Shop));
    EXPECT_FALSE(g.settings->findChild<QWidget*>(QStringLiteral("lock_2"))->isHidden());
    EXPECT_EQ(g.ui().WallpaperA->pictureKey(), firstWallpaper);
    g.clickName("tokenshop");
    g.clickName("buy2");
    EXPECT_FALSE(exists("GameData/Players/2/shpdata.dat")) << "Ben cannot pay with Anna's tokens";
    g.clickName("SpeedButton2");
    g.clickName("levelselect");
    g.clickName("level_button_2");
    g.clickName("imgsel_1");
    g.clickName("returnhome");
    EXPECT_EQ(readFile("GameData/Players/2/tks.dat"), "1\r\n");

    g.controller->showPlayerChooser();
    g.clickName("player_1");
    EXPECT_EQ(g.ui().tokenstxt->text(), "11 Tokens");
    EXPECT_EQ(g.ui().WallpaperA->pictureKey(), annasWallpaper);
    EXPECT_TRUE(g.settings->findChild<QWidget*>(QStringLiteral("lock_2"))->isHidden());
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "11\r\n");
    EXPECT_TRUE(g.errors.messages.empty());
}

} // namespace

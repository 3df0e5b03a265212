// SPDX-License-Identifier: GPL-3.0-or-later
// Tokens, rewards, the shop and the wallpaper choice, with the real state files.
#include "support/fixture.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"
#include "ui_settingsdialog.h"

#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Follows tokens, purchases and the wallpaper choice between the session and their files under
// GameData/Data. Earning, buying and choosing write a file; pollState() reads the token and
// wallpaper files back and updates the window, while purchases are read when the Game is built. A
// new Game therefore counts 0 tokens until its first poll, and tests that need tokens poll before
// they spend. Both levels made in SetUp have cell 1 as their answer, so the same clicks solve or
// miss either one.
class Progress : public ::testing::Test {
protected:
    TempCwd cwd;
    void SetUp() override {
        makePictureLevel(1, 1);
        makePictureLevel(2, 1);
    }
    // The raw text with its line ending, so the tests check the exact file format and not just the
    // number.
    std::string tokenFile() { return readFile("GameData/Data/tks.dat"); }
};

// Must start on the home screen and leaves the level open: the token is paid on leaving, so the
// caller picks "returnhome" or "nextlv" afterwards.
void solveLevel(Game& g, int button, bool right) {
    g.clickName("levelselect");
    g.click(g.find(("level_button_" + std::to_string(button)).c_str()));
    g.clickName(right ? "imgsel_1" : "imgsel_2");
}

TEST_F(Progress, ReturnHomeEarnsATokenOnlyWhenTheLastAnswerWasRight) {
    Game g;
    solveLevel(g, 1, true);
    g.clickName("returnhome");
    EXPECT_EQ(tokenFile(), "1\r\n");

    solveLevel(g, 1, false);
    g.clickName("returnhome");
    EXPECT_EQ(tokenFile(), "1\r\n");

    solveLevel(g, 1, true);
    g.clickName("imgsel_3"); // right, then wrong
    g.clickName("returnhome");
    EXPECT_EQ(tokenFile(), "1\r\n");

    solveLevel(g, 2, true); // the same level may be solved again
    g.clickName("returnhome");
    EXPECT_EQ(tokenFile(), "2\r\n");
}

TEST_F(Progress, NextLevelEarnsATokenAlsoOnTheLastLevel) {
    Game g;
    solveLevel(g, 1, true);
    g.clickName("nextlv");
    EXPECT_EQ(tokenFile(), "1\r\n");
    g.clickName("returnhome"); // level 2 shown unsolved: nothing
    EXPECT_EQ(tokenFile(), "1\r\n");
    solveLevel(g, 2, true);
    g.clickName("nextlv"); // no level 3: home, and still a token
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    EXPECT_EQ(tokenFile(), "2\r\n");
}

TEST_F(Progress, TheTokenCountSurvivesARestartAndShowsAfterThePoll) {
    {
        // The inner scope destroys this Game before the next one is built, so the count can only
        // pass between them through the file.
        Game g;
        EXPECT_EQ(g.ui().tokenstxt->text(), "0 Tokens");
        for (int i = 0; i < 6; ++i)
            g.session().earnToken();
    }
    Game g;
    EXPECT_EQ(g.session().tokens(), 0); // until the first poll
    g.form->pollState();
    EXPECT_EQ(g.session().tokens(), 6);
    EXPECT_EQ(g.ui().tokenstxt->text(), "6 Tokens");
    // The space before the 7 comes back in the label: the text of the file is shown, not the
    // parsed number.
    writeFile("GameData/Data/tks.dat", " 7\r\n");
    g.form->pollState();
    EXPECT_EQ(g.ui().tokenstxt->text(), " 7 Tokens");
}

TEST_F(Progress, ABadTokenFileIsReportedOnceAndTheRestOfThePollRuns) {
    Game g;
    writeFile("GameData/Data/tks.dat", "lots\r\n");
    writeFile("GameData/Data/wlpset.dat", "5\r\n");
    g.form->pollState();
    // A second poll of the same bad text adds no message. The 5 is still picked up, so the
    // wallpaper step runs although the token step failed.
    g.form->pollState();
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{"'lots' is not a valid integer value"});
    EXPECT_EQ(g.session().lastWallpaper(), "5");
    // A good value in between ends the silence, so the same bad text is reported a second time.
    writeFile("GameData/Data/tks.dat", "3\r\n");
    g.form->pollState();
    writeFile("GameData/Data/tks.dat", "lots\r\n");
    g.form->pollState();
    EXPECT_EQ(g.errors.messages.size(), 2u);
}

TEST_F(Progress, BuyingNeedsTheFullPriceAndMarksTheItem) {
    // One short of the price: item 1 costs 5, so 4 is refused, and after one more token the
    // purchase leaves 0.
    writeFile("GameData/Data/tks.dat", "4\r\n");
    Game g;
    g.form->pollState();
    g.clickName("tokenshop");
    g.clickName("buy1");
    EXPECT_EQ(g.voices.spoken.back(), "Sorry, you dont have enugh tokens.");
    EXPECT_TRUE(g.ui().buy1->isEnabled());
    EXPECT_FALSE(QFile::exists("GameData/Data/shpdata.dat"));

    g.session().earnToken();
    g.clickName("buy1");
    EXPECT_EQ(tokenFile(), "0\r\n");
    EXPECT_FALSE(g.ui().buy1->isEnabled());
    EXPECT_TRUE(g.ui().bought_1->isVisible());
    // One line for each of the seven items: "1" for a bought one, empty for the rest.
    EXPECT_EQ(readFile("GameData/Data/shpdata.dat"), "1\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
}

// The cover takes the click, and the shop's rule refuses the item anyway:
// whatever reaches the buy handler, a coming item costs nothing.
TEST_F(Progress, TheRentButtonsCannotBeClickedAndTheShopRefusesThem) {
    writeFile("GameData/Data/tks.dat", "60\r\n");
    Game g;
    g.form->pollState();
    g.clickName("tokenshop");
    QWidget* rent = g.find("buy4");
    // Aimed at the button's place within the form and not sent to the button itself, which would
    // bypass whatever covers it.
    QTest::mouseClick(g.form.get(), Qt::LeftButton, {},
                      rent->mapTo(g.form.get(), rent->rect().center()));
    EXPECT_EQ(g.session().tokens(), 60);
    // Calls the rule directly, without the window.
    EXPECT_FALSE(g.controller->buy(4));
    EXPECT_EQ(g.session().tokens(), 60);
    EXPECT_FALSE(g.session().isBought(4));
}

TEST_F(Progress, PurchasesLoadAtStartUpKeepingOddMarks) {
    // Only "1" means bought; the "0" of item 1 leaves it for sale.
    writeFile("GameData/Data/shpdata.dat", "0\r\n1\r\n\r\n");
    writeFile("GameData/Data/tks.dat", "20\r\n");
    Game g;
    EXPECT_FALSE(g.session().isBought(1));
    EXPECT_TRUE(g.ui().buy1->isEnabled());
    EXPECT_FALSE(g.ui().buy2->isEnabled());
    g.form->applySavedState();
    // The shop is not open, so isVisible() would be false in any case; isVisibleTo() tells whether
    // the mark would show once the shop does.
    EXPECT_FALSE(g.ui().bought_1->isVisibleTo(g.ui().Shop));
    EXPECT_TRUE(g.ui().bought_2->isVisibleTo(g.ui().Shop));
    EXPECT_TRUE(g.settings->ui()->lock_1->isVisibleTo(g.settings.get()));
    EXPECT_FALSE(g.settings->ui()->lock_2->isVisibleTo(g.settings.get()));
    g.form->pollState();
    g.controller->buy(3);
    // The saved "0" is written back as it was, not blanked, and the three lines read become the
    // full seven.
    EXPECT_EQ(readFile("GameData/Data/shpdata.dat"), "0\r\n1\r\n1\r\n\r\n\r\n\r\n\r\n");
    g.form->pollState();
    EXPECT_FALSE(g.settings->ui()->lock_3->isVisibleTo(g.settings.get()));
}

TEST_F(Progress, TheTokenCountSaturatesAtTheLimit) {
    // The largest signed 32-bit value; one more token must leave it unchanged and not wrap to a
    // negative number.
    writeFile("GameData/Data/tks.dat", "2147483647\r\n");
    Game g;
    g.form->pollState();
    g.session().earnToken();
    EXPECT_EQ(tokenFile(), "2147483647\r\n");
}

TEST_F(Progress, ASaveWithoutTheDataFolderReportsAndTheGameGoesOn) {
    writeFile("GameData/Data/tks.dat", "3\r\n");
    Game g;
    g.form->pollState();
    // Removed after the poll, so the 3 tokens are already in memory and only the save can fail.
    QDir("GameData/Data").removeRecursively();
    solveLevel(g, 1, true);
    g.clickName("returnhome");
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{"Invalid filename"});
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    // Polling with no token file must not reset the count: it stays at 3 + 1 = 4.
    g.form->pollState();
    // Nothing else is lost: the token earned is still counted and is saved
    // with the next reward once the folder is back.
    EXPECT_EQ(g.session().tokens(), 4);
    QDir().mkpath("GameData/Data");
    solveLevel(g, 2, true);
    g.clickName("returnhome");
    // The 4 kept in memory plus this reward; counting again from an empty folder would have given
    // 1.
    EXPECT_EQ(tokenFile(), "5\r\n");
    EXPECT_EQ(g.errors.messages.size(), 1u);
}

TEST_F(Progress, ChoosingWallpapersThroughTheSettingsWindow) {
    Game g;
    const qint64 design = g.ui().WallpaperA->pictureKey();
    g.form->openSettings();
    g.click(g.settings->ui()->lock_2); // padlocked: the click lands on the lock
    EXPECT_FALSE(QFile::exists("GameData/Data/wlpset.dat"));

    writeFile("GameData/Data/tks.dat", "10\r\n");
    g.form->pollState();
    g.controller->buy(2);
    // The padlock goes away on a poll after the purchase, not at the purchase itself. Item 2
    // unlocks wallpaper 3, so the numbers differ by one.
    g.form->pollState();
    g.click(g.settings->ui()->wallpaper_3);
    EXPECT_EQ(readFile("GameData/Data/wlpset.dat"), "3\r\n");
    g.form->pollState();
    EXPECT_EQ(g.ui().WallpaperA->pictureKey(), g.settings->ui()->wallpaper_3->pictureKey());

    g.click(g.settings->ui()->wallpaper_1);
    g.form->pollState();
    EXPECT_EQ(g.ui().WallpaperA->pictureKey(), g.settings->ui()->wallpaper_1->pictureKey());
    // Going back to the first wallpaper removes the file once the poll has applied it, whereas the
    // choice of wallpaper 3 stays on disk.
    EXPECT_FALSE(QFile::exists("GameData/Data/wlpset.dat"));
    // The same choice again: already seen, so the file stays.
    g.click(g.settings->ui()->wallpaper_1);
    g.form->pollState();
    EXPECT_TRUE(QFile::exists("GameData/Data/wlpset.dat"));
    (void)design;
}

TEST_F(Progress, TheWallpaperChoiceSurvivesARestartAndOddValuesAreIgnored) {
    writeFile("GameData/Data/wlpset.dat", "3\r\n");
    {
        Game g;
        g.form->applySavedState();
        EXPECT_EQ(g.ui().WallpaperA->pictureKey(), g.settings->ui()->wallpaper_3->pictureKey());
        EXPECT_TRUE(QFile::exists("GameData/Data/wlpset.dat"));
    }
    writeFile("GameData/Data/wlpset.dat", "5\r\n");
    Game g;
    // Taken before the saved state is applied, so it is the key of the picture the window starts
    // with.
    const qint64 design = g.ui().WallpaperA->pictureKey();
    g.form->applySavedState();
    g.form->pollState();
    EXPECT_EQ(g.ui().WallpaperA->pictureKey(), design);
    // The unknown value is remembered as seen and its file is kept, but the picture does not
    // change.
    EXPECT_EQ(g.session().lastWallpaper(), "5");
    EXPECT_TRUE(QFile::exists("GameData/Data/wlpset.dat"));
}

} // namespace

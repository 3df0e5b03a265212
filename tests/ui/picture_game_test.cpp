// SPDX-License-Identifier: GPL-3.0-or-later
// Playing picture levels through the main window's widgets: the screens, the
// answers, "Next Level", "Return Home" and loads that fail part-way.
#include "support/fixture.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Drives a complete Game by widget name and then reads back the window, the session, the recorded
// speech and the collected errors. Level folders are written under the working directory first,
// the Game is built next, and clicks then lead from home to the selector, into a level and back.
// The cells are named imgsel_1 to imgsel_15, so the number in a level's description decides which
// click counts as right. The TempCwd member exists before a test body runs, so the relative
// GameData paths resolve inside it.
class PictureGame : public ::testing::Test {
protected:
    TempCwd cwd;
};

// Starts from the home screen, where "levelselect" can be clicked; a caller that is inside a level
// must go home first. Button 2 becomes "level_button_2", and the temporary string lives until the
// whole statement ends, so the pointer from c_str() stays valid for the lookup.
void openLevel(Game& g, int button) {
    g.clickName("levelselect");
    g.click(g.find(("level_button_" + std::to_string(button)).c_str()));
}

TEST_F(PictureGame, HomeSelectorLevelAnswersAndNextLevel) {
    // The two answers differ, so answer() alone tells which level is loaded.
    makePictureLevel(1, 10, "dog");
    makePictureLevel(2, 3, "sun");
    Game g;
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    EXPECT_TRUE(g.ui().levelselect->isVisible());

    g.clickName("levelselect");
    EXPECT_EQ(g.ui().titletxt->text(), "Select a Level!");
    EXPECT_TRUE(g.ui().levels->isVisible());
    EXPECT_FALSE(g.ui().bookico->isVisible());

    g.clickName("level_button_1");
    EXPECT_EQ(g.voices.spoken, std::vector<std::string>{"Level 1"});
    EXPECT_EQ(g.ui().titletxt->text(), "Select the right Image!");
    EXPECT_TRUE(g.ui().gamepn->isVisible());
    EXPECT_FALSE(g.ui().levels->isVisible());
    EXPECT_TRUE(g.ui().game1pictures->isVisible());
    EXPECT_EQ(g.session().answer(), 10);
    EXPECT_EQ(g.session().levelText(), "dog");
    EXPECT_FALSE(g.ui().imgsel_1->picture().isNull());

    g.clickName("imgsel_1");
    EXPECT_TRUE(g.ui().score_bad->isVisible());
    EXPECT_EQ(g.ui().Scoretxt->text(), "Try Again!");
    EXPECT_FALSE(g.ui().nextlv->isVisible());

    g.clickName("imgsel_10");
    EXPECT_TRUE(g.ui().score_good->isVisible());
    EXPECT_FALSE(g.ui().score_bad->isVisible());
    EXPECT_EQ(g.ui().Scoretxt->text(), "Correct!");
    EXPECT_TRUE(g.ui().nextlv->isVisible());

    // A wrong click after the right one keeps "Next Level" on offer.
    g.clickName("imgsel_2");
    EXPECT_TRUE(g.ui().score_bad->isVisible());
    EXPECT_FALSE(g.ui().score_good->isVisible());
    EXPECT_TRUE(g.ui().nextlv->isVisible());

    g.clickName("nextlv");
    EXPECT_EQ(g.session().levelFolder(), "2");
    // Three cells were clicked in level 1, yet just one phrase stands between the two level names:
    // wrong answers add no speech.
    EXPECT_EQ(g.voices.spoken, (std::vector<std::string>{"Level 1", "Great Job!", "Level 2"}));
    // Solving level 1 does not carry over: the offer is withdrawn until level 2 is solved.
    EXPECT_FALSE(g.ui().nextlv->isVisible());
    EXPECT_FALSE(g.ui().score_bad->isVisible());
    EXPECT_EQ(g.session().answer(), 3);
    EXPECT_TRUE(g.errors.messages.empty());
}

TEST_F(PictureGame, NextLevelOnTheLastLevelGoesHome) {
    makePictureLevel(1, 1);
    Game g;
    openLevel(g, 1);
    g.clickName("imgsel_1");
    g.clickName("nextlv");
    EXPECT_EQ(g.voices.spoken.back(), "There is no next level. Returning home...");
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    EXPECT_FALSE(g.ui().gamepn->isVisible());
    EXPECT_TRUE(g.ui().tokenshop->isVisible());
}

TEST_F(PictureGame, AnswersOutsideTheGridNeverMatch) {
    // 0 and 16 lie just outside the cells 1 to 15, so clicking the first and the last cell catches
    // a match that is off by one at either end.
    makePictureLevel(1, 0);
    makePictureLevel(2, 16);
    Game g;
    for (int level : {1, 2}) {
        openLevel(g, level);
        for (const char* cell : {"imgsel_1", "imgsel_15"}) {
            g.clickName(cell);
            EXPECT_EQ(g.ui().Scoretxt->text(), "Try Again!");
        }
        // openLevel() needs the home screen again for the second level.
        g.clickName("returnhome");
    }
}

TEST_F(PictureGame, ALevelOfAnotherTypeKeepsWhatThePreviousLevelLeft) {
    makePictureLevel(1, 4);
    makeLevelFolder(2);
    // The space after "select picture" is enough to make this another exercise type, so the 7 is
    // not read and the answer stays at the 4 of level 1.
    writeFile("GameData/Levels/2/datelevel.txt",
              "Exercise: select picture \r\nRight picture: 7\r\n");
    Game g;
    openLevel(g, 1);
    g.clickName("imgsel_4");
    g.clickName("nextlv");
    EXPECT_TRUE(g.errors.messages.empty());
    EXPECT_EQ(g.session().levelFolder(), "2");
    EXPECT_FALSE(g.ui().nextlv->isVisible());
    EXPECT_EQ(g.ui().titletxt->text(), "Select the right Image!");
    EXPECT_EQ(g.session().answer(), 4);
    EXPECT_TRUE(g.ui().game1pictures->isVisible());
    g.clickName("imgsel_4");
    EXPECT_EQ(g.ui().Scoretxt->text(), "Correct!");
}

// One way to spoil a good level: damage runs after the level is written and before the Game is
// built, and message is the start of the expected error.
struct FailingLoad {
    const char* name;
    std::function<void()> damage;
    std::string message;
};

TEST_F(PictureGame, AFailingLoadReportsTheErrorAndReturnHomeStillWorks) {
    const std::vector<FailingLoad> cases = {
        {"no description", [] { QFile::remove("GameData/Levels/1/datelevel.txt"); },
         "File not found"},
        {"answer not a number",
         [] {
             writeFile("GameData/Levels/1/datelevel.txt",
                       "Exercise: select picture\r\nRight picture: x7\r\n");
         },
         "'x7' is not a valid integer value"},
        {"missing picture", [] { QFile::remove("GameData/Levels/1/image5.png"); },
         "Cannot open file \"./GameData/Levels/1/image5.png\". "},
        {"undecodable picture", [] { writeFile("GameData/Levels/1/image2.png", "not a picture"); },
         "Cannot open file \"./GameData/Levels/1/image2.png\". "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory for each case, so that one case's damage does not reach the next.
        TempCwd local;
        makePictureLevel(1, 1);
        c.damage();
        Game g;
        openLevel(g, 1);
        ASSERT_EQ(g.errors.messages.size(), 1u);
        // Only the beginning is compared, because the picture errors may go on after the quoted
        // path. A message shorter than expected fails the comparison, since substr() then returns
        // all of it.
        EXPECT_EQ(g.errors.messages[0].substr(0, c.message.size()), c.message);
        EXPECT_TRUE(g.ui().gamepn->isVisible());
        EXPECT_FALSE(g.ui().levels->isVisible());
        g.clickName("returnhome");
        EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    }
}

TEST_F(PictureGame, AFailingVoiceDoesNotStopTheLevelFromOpening) {
    makePictureLevel(1, 4);
    Game g;
    // Set before the level is opened, so announcing the level is what fails.
    g.voices.fail = true;
    openLevel(g, 1);
    EXPECT_EQ(g.errors.messages.size(), 1u);
    EXPECT_FALSE(g.ui().levels->isVisible());
    EXPECT_TRUE(g.ui().gamepn->isVisible());
    EXPECT_EQ(g.session().answer(), 4);
    EXPECT_FALSE(g.ui().imgsel_1->picture().isNull());
    // The last cell has its picture too, so loading ran to the end after the error.
    EXPECT_FALSE(g.ui().imgsel_15->picture().isNull());
}

TEST_F(PictureGame, ShopAndBackHome) {
    Game g;
    g.clickName("tokenshop");
    EXPECT_EQ(g.ui().titletxt->text(), "Token Shop");
    EXPECT_TRUE(g.ui().Shop->isVisible());
    EXPECT_FALSE(g.ui().levelselect->isVisible());
    g.clickName("SpeedButton2");
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    EXPECT_FALSE(g.ui().Shop->isVisible());
}

} // namespace

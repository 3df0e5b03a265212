// SPDX-License-Identifier: GPL-3.0-or-later
// The game played with the keyboard alone (QTest::keyClick and nothing
// else): Tab in reading order, the arrow keys within a group, Enter and
// Space, Escape, F10, S, where the focus lands, and the focus ring.
#include "game/voicesettings.h"
#include "support/fixture.h"
#include "ui/focusring.h"
#include "ui/keyboardnavigator.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"
#include "ui_settingsdialog.h"

#include <QTest>
#include <QTimer>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// The options count from 1 and the vector from 0, so kWords[1], "on", is wordoption_2, the right
// answer "2" of the sentence levels below.
const std::vector<std::string> kWords = {"in", "on", "under", "at", "by", "up", "of", "to"};

// The tests press keys through key() and read the outcome through focused(), tabOrder() and the
// controls themselves. cwd outlives the Game objects, which are locals of the test bodies.
class Keyboard : public ::testing::Test {
protected:
    TempCwd cwd;
};

// A key pressed where a player's key would go: on the focused control.
void key(QWidget* window, int k, Qt::KeyboardModifiers modifiers = {}) {
    // The focus is looked up afresh for each key, so a run of calls follows it from control to
    // control. Taking any window lets the settings tests use the same helper.
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, static_cast<Qt::Key>(k), modifiers);
}
void key(Game& g, int k, Qt::KeyboardModifiers modifiers = {}) {
    key(g.form.get(), k, modifiers);
}

// An empty string means that nothing in the window has the focus, so a comparison fails with a
// readable message instead of following a null pointer.
std::string focused(QWidget* window) {
    return window->focusWidget() != nullptr ? window->focusWidget()->objectName().toStdString()
                                            : "";
}
std::string focused(Game& g) {
    return focused(g.form.get());
}

// The names come in the order reachable() gives them, which the tests compare with the path Tab
// takes.
std::vector<std::string> tabOrder(Game& g) {
    std::vector<std::string> names;
    for (QWidget* w : g.form->keyboard()->reachable())
        names.push_back(w->objectName().toStdString());
    return names;
}

void finishMenuSlide(Game& g) {
    // The slide is stepped by hand instead of waiting for the timer. The limit of 40 keeps a slide
    // that does not end from hanging the test; the checks on the menu's position then fail.
    for (int tick = 0; tick < 40 && g.form->menuTimer()->isActive(); ++tick)
        g.form->slideMenuStep();
}

TEST_F(Keyboard, APictureLevelFromHomeToCorrectAndBackHome) {
    // Picture 10 is the right one. The keys go from 1 down to 8, right to 9, which is wrong, and
    // right again to 10.
    makePictureLevel(1, 10, "dog");
    Game g;
    key(g, Qt::Key_Tab); // the first key shows where the focus is
    EXPECT_EQ(focused(g), "levelselect");
    key(g, Qt::Key_Return);
    EXPECT_TRUE(g.ui().levels->isVisible());
    EXPECT_EQ(focused(g), "level_button_1");
    key(g, Qt::Key_Space);
    EXPECT_TRUE(g.ui().game1pictures->isVisible());
    EXPECT_EQ(focused(g), "imgsel_1");

    key(g, Qt::Key_S);
    EXPECT_EQ(g.voices.spoken.back(), "dog");

    key(g, Qt::Key_Down); // the nearest cell below: 8
    key(g, Qt::Key_Right);
    EXPECT_EQ(focused(g), "imgsel_9");
    key(g, Qt::Key_Return);
    EXPECT_EQ(g.ui().Scoretxt->text(), "Try Again!");
    EXPECT_EQ(focused(g), "imgsel_9") << "after a wrong answer the focus stays";
    key(g, Qt::Key_Right);
    // Key_Enter is the key on the number pad and Key_Return the main one; both have to choose a
    // picture.
    key(g, Qt::Key_Enter);
    EXPECT_EQ(g.ui().Scoretxt->text(), "Correct!");
    EXPECT_TRUE(g.ui().nextlv->isVisible());
    EXPECT_EQ(focused(g), "nextlv");

    key(g, Qt::Key_Escape); // as "Return Home": the right answer earns its token
    EXPECT_TRUE(g.ui().levelselect->isVisible());
    EXPECT_FALSE(g.ui().gamepn->isVisible());
    EXPECT_EQ(readFile("GameData/Data/tks.dat"), "1\r\n");
    EXPECT_EQ(focused(g), "levelselect");
}

TEST_F(Keyboard, ASentenceLevelPlacedByKeysIsJudgedAtOnce) {
    makeSentenceLevel(1, "2", "The cat sits", "the mat.", kWords);
    Game g;
    key(g, Qt::Key_Tab);
    key(g, Qt::Key_Return);
    key(g, Qt::Key_Return);
    ASSERT_TRUE(g.ui().game2words->isVisible());
    EXPECT_EQ(focused(g), "wordoption_1");

    key(g, Qt::Key_Return); // option 1 into the blank
    // (380, 35) is where a word stands in the blank. Option 2 must reach the same point when it
    // takes option 1's place.
    EXPECT_EQ(g.ui().wordoption_1->pos(), QPoint(380, 35));
    key(g, Qt::Key_Right);
    EXPECT_EQ(focused(g), "wordoption_1") << "the word in the blank is a row of its own";
    key(g, Qt::Key_Down);
    EXPECT_EQ(focused(g), "wordoption_3") << "the nearest word below";
    key(g, Qt::Key_Left);
    key(g, Qt::Key_Down);
    EXPECT_EQ(focused(g), "wordoption_6");
    key(g, Qt::Key_Up);
    key(g, Qt::Key_Left);
    EXPECT_EQ(focused(g), "wordoption_2") << "with option 1 in the blank, option 2 ends its row";
    key(g, Qt::Key_Space); // option 2 takes the blank, option 1 goes home
    EXPECT_EQ(g.ui().wordoption_2->pos(), QPoint(380, 35));
    // The word pushed out returns to its own place in the list, so the blank holds one word at a
    // time.
    EXPECT_EQ(g.ui().wordoption_1->pos(), QPoint(160, 166));
    EXPECT_EQ(g.session().wordInBlank(), 2) << "placing by a key runs the scan at once";
    EXPECT_EQ(focused(g), "wordoption_2");

    // The limit of 20 is more than one round of the 14 stops that the Tab test lists for such a
    // level, so a Verify button out of reach ends the loop and fails the next check.
    for (int i = 0; i < 20 && focused(g) != "verify_bt"; ++i)
        key(g, Qt::Key_Tab);
    // The test stops here if the focus is elsewhere, since Enter would then act on another
    // control.
    ASSERT_EQ(focused(g), "verify_bt");
    key(g, Qt::Key_Return);
    EXPECT_EQ(g.ui().Scoretxt->text(), "Correct!");
    EXPECT_EQ(focused(g), "nextlv");
}

TEST_F(Keyboard, TabFollowsReadingOrderAndSkipsWhatTheMouseCannotUse) {
    makeSentenceLevel(1, "2", "The cat sits", "the mat.", kWords);
    Game g;
    const std::vector<std::string> home = {"dropdown",    "disablesoundbt", "titletxt",
                                           "levelselect", "tokenshop",      "exitgame"};
    EXPECT_EQ(tabOrder(g), home);

    g.clickName("disablesoundbt"); // muted: only the struck-out loudspeaker on top counts
    // The second stop changes from "disablesoundbt" to "enablesound", so the loudspeaker takes one
    // stop whether muted or not.
    EXPECT_EQ(tabOrder(g)[1], "enablesound");
    g.clickName("enablesound");

    g.clickName("levelselect");
    g.clickName("level_button_1");
    g.clickName("wordoption_4"); // a word in the blank reads where it stands
    // Option 4 comes before option 1 because the order follows where the words stand, not their
    // numbers.
    const std::vector<std::string> sentence = {
        "dropdown",     "disablesoundbt", "titletxt",     "returnhome",   "sound",
        "wordoption_4", "wordoption_1",   "wordoption_2", "wordoption_3", "wordoption_5",
        "wordoption_6", "wordoption_7",   "wordoption_8", "verify_bt"};
    EXPECT_EQ(tabOrder(g), sentence);
    g.form->keyboard()->focus(g.ui().dropdown);
    // Counting starts at 1 because the focus is already on the first name: 13 Tabs lead through 14
    // stops to the last.
    for (std::size_t i = 1; i < sentence.size(); ++i)
        key(g, Qt::Key_Tab);
    EXPECT_EQ(focused(g), "verify_bt");
    key(g, Qt::Key_Tab);
    EXPECT_EQ(focused(g), "dropdown") << "Tab goes round";
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still set.
    key(g, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(g), "verify_bt");

    // The shop: the "Rent" buttons lie under a blocking panel, a bought item's button is disabled.
    writeFile("GameData/Data/shpdata.dat", "\r\n1\r\n\r\n\r\n\r\n\r\n\r\n");
    // A second Game is built once the purchase is on disk, while `g` stays in its level. The 1 on
    // the file's second line stands for the second item, so "buy2" is missing from the list.
    Game shop;
    shop.clickName("tokenshop");
    const std::vector<std::string> items = {"dropdown",  "disablesoundbt", "titletxt", "tokensicon",
                                            "tokenstxt", "SpeedButton2",   "buy1",     "buy3"};
    EXPECT_EQ(tabOrder(shop), items);
}

TEST_F(Keyboard, ArrowsMoveWithinAGroupAndStopAtTheEndsOfARow) {
    for (int n = 1; n <= 7; ++n)
        makePictureLevel(n, 1);
    Game g;
    struct Step {
        const char* from;
        int key;
        const char* to;
    };
    // Each step sets its own starting point, so one wrong move does not upset the steps after it.
    const auto walk = [&g](const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            g.form->keyboard()->focus(g.find(s.from));
            key(g, s.key);
            EXPECT_EQ(focused(g), s.to) << s.from << " key " << std::hex << s.key;
        }
    };
    g.clickName("levelselect"); // levels 1-7: buttons 8-10 hidden
    // The rows hold buttons 1 to 5 and 6 to 7. Down from 3 reaches 7, the nearest one shown, as
    // the button for level 8 is hidden; at the end of a row the focus stays put instead of
    // wrapping.
    walk({{"level_button_5", Qt::Key_Right, "level_button_5"},
          {"level_button_6", Qt::Key_Left, "level_button_6"},
          {"level_button_3", Qt::Key_Down, "level_button_7"},
          {"level_button_7", Qt::Key_Down, "level_button_7"},
          {"level_button_6", Qt::Key_Up, "level_button_1"},
          {"level_button_2", Qt::Key_Right, "level_button_3"}});
    g.clickName("level_button_1");
    // Seven pictures stand above eight, so Down cannot add a fixed number: 1 leads to 8 and 4 to
    // 11, but 7 leads to 15.
    walk({{"imgsel_7", Qt::Key_Right, "imgsel_7"},
          {"imgsel_8", Qt::Key_Left, "imgsel_8"},
          {"imgsel_15", Qt::Key_Right, "imgsel_15"},
          {"imgsel_8", Qt::Key_Up, "imgsel_1"},
          {"imgsel_7", Qt::Key_Down, "imgsel_15"},
          {"imgsel_1", Qt::Key_Down, "imgsel_8"},
          {"imgsel_4", Qt::Key_Down, "imgsel_11"},
          {"imgsel_1", Qt::Key_Up, "imgsel_1"}});
}

TEST_F(Keyboard, EscapeGoesBackHomeButNeverQuits) {
    makePictureLevel(1, 3);
    Game g;
    // On the home screen there is nothing to go back from, so the window must stay open and
    // unchanged.
    key(g, Qt::Key_Escape);
    EXPECT_TRUE(g.form->isVisible());
    EXPECT_TRUE(g.ui().levelselect->isVisible());

    g.clickName("levelselect");
    key(g, Qt::Key_Escape); // the selector has no button home; the key is the way back
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
    EXPECT_FALSE(g.ui().levels->isVisible());

    g.clickName("tokenshop");
    key(g, Qt::Key_Escape);
    EXPECT_FALSE(g.ui().Shop->isVisible());
    EXPECT_TRUE(g.ui().levelselect->isVisible());

    g.clickName("levelselect");
    g.clickName("level_button_1");
    g.clickName("imgsel_1"); // wrong: no token
    key(g, Qt::Key_Escape);
    EXPECT_TRUE(g.ui().levelselect->isVisible());
    // The token file is not even created after a wrong answer, whereas leaving after a right one
    // writes "1".
    EXPECT_FALSE(std::ifstream("GameData/Data/tks.dat").good());
}

TEST_F(Keyboard, F10OpensTheMenuOnReloadAndEscapeClosesIt) {
    Game g;
    // The focus is put on a known control first, because closing the menu has to give it back to
    // that control.
    g.form->keyboard()->focus(g.ui().tokenshop);
    key(g, Qt::Key_F10);
    EXPECT_EQ(focused(g), "sysicon_reload");
    EXPECT_TRUE(g.form->menuOpening());
    finishMenuSlide(g);
    // The open menu stands at y -26 and the closed one at -58, a slide of 32 pixels.
    EXPECT_EQ(g.ui().menusys->y(), -26);

    std::vector<std::string> seen;
    // Five presses pass the icons after Reload; a sixth must leave the focus on Exit.
    for (int i = 0; i < 5; ++i) {
        key(g, Qt::Key_Right);
        seen.push_back(focused(g));
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{"sysicon_settings", "sysicon_about", "sysicon_grownups",
                                        "systemicon_minimise", "sysicon_exit"}));
    key(g, Qt::Key_Right);
    EXPECT_EQ(focused(g), "sysicon_exit") << "Exit comes last";

    key(g, Qt::Key_Escape);
    finishMenuSlide(g);
    EXPECT_EQ(g.ui().menusys->y(), -58);
    EXPECT_EQ(focused(g), "tokenshop");
    EXPECT_TRUE(g.ui().levelselect->isVisible()) << "closing the menu does not change the screen";

    // Enter at once after F10 reloads, the menu still sliding: a key
    // finishes the slide first. It never quits.
    makePictureLevel(1, 3);
    // Level 1 was written after the Game was built, so its button can only show if Enter really
    // reloads.
    key(g, Qt::Key_F10);
    key(g, Qt::Key_Return);
    // finishMenuSlide is not called before this check: the menu is fully open only because the key
    // itself ended the slide.
    EXPECT_EQ(g.ui().menusys->y(), -26);
    EXPECT_TRUE(g.form->isVisible());
    // isVisibleTo asks whether the button would show if its panel did, as the level selector
    // itself is not open here.
    EXPECT_TRUE(g.ui().level_button_1->isVisibleTo(g.ui().levels)) << "the reload found level 1";
    // The closed menu's icons lie past the screen's edge: no key reaches them.
    key(g, Qt::Key_Escape);
    finishMenuSlide(g);
    // "dropdown" is excepted because it remains a Tab stop while the menu is closed.
    for (QWidget* w : g.form->keyboard()->reachable())
        EXPECT_FALSE(g.ui().menusys->isAncestorOf(w) && w != g.ui().dropdown)
            << w->objectName().toStdString();
}

TEST_F(Keyboard, TheFocusRingShowsAfterAKeyAndGoesAtTheNextClick) {
    makePictureLevel(1, 3);
    Game g;
    FocusRing* ring = g.form->keyboard()->ring();
    EXPECT_FALSE(ring->isVisible());
    key(g, Qt::Key_Tab);
    ASSERT_TRUE(ring->isVisible());
    // The button's rectangle is mapped to the window's coordinates so that it can be compared with
    // the ring's geometry.
    const QRect around(g.ui().levelselect->mapTo(g.form.get(), QPoint(0, 0)),
                       g.ui().levelselect->size());
    EXPECT_TRUE(ring->geometry().contains(around));
    EXPECT_GT(ring->geometry().width(), around.width());

    // The first Enter opens the level selector, the second opens level 1, and Right moves from
    // picture 1 to picture 2.
    key(g, Qt::Key_Return);
    key(g, Qt::Key_Return);
    key(g, Qt::Key_Right);
    const QRect cell(g.ui().imgsel_2->mapTo(g.form.get(), QPoint(0, 0)), g.ui().imgsel_2->size());
    // Negative offsets move the left and top edges out and positive ones the right and bottom, so
    // the ring is wider and higher than the cell by twice kMargin.
    EXPECT_EQ(ring->geometry(), cell.adjusted(-FocusRing::kMargin, -FocusRing::kMargin,
                                              FocusRing::kMargin, FocusRing::kMargin));

    g.clickName("imgsel_1");
    EXPECT_FALSE(ring->isVisible());
    // The click only hides the ring; the next key brings it back.
    key(g, Qt::Key_Left);
    EXPECT_TRUE(ring->isVisible());
}

TEST_F(Keyboard, TheSettingsWindowReachesOnlyUnlockedWallpapers) {
    QDir().mkpath(QStringLiteral("GameData/Data"));
    // The 1 on the second line unlocks wallpaper 3, while wallpaper 1 can be reached without a
    // purchase.
    writeFile("GameData/Data/shpdata.dat", "\r\n1\r\n\r\n\r\n\r\n\r\n\r\n");
    Game g;
    g.form->openSettings();
    g.form->pollState(); // the poll takes the padlock of a bought wallpaper away
    QWidget* settings = g.settings.get();
    key(settings, Qt::Key_Tab);
    EXPECT_EQ(focused(settings), "wallpaper_1");
    key(settings, Qt::Key_Right);
    EXPECT_EQ(focused(settings), "wallpaper_3") << "wallpaper 2 lies under its padlock";
    // No unlocked wallpaper follows the third, so the focus stays there and Enter saves 3.
    key(settings, Qt::Key_Right);
    EXPECT_EQ(focused(settings), "wallpaper_3");
    key(settings, Qt::Key_Return);
    EXPECT_EQ(readFile("GameData/Data/wlpset.dat"), "3\r\n");
    key(settings, Qt::Key_Escape);
    EXPECT_FALSE(settings->isVisible());
}

// The voice list and the speed slider take their own arrows; Tab goes on.
TEST_F(Keyboard, TheSettingsWindowReachesTheVoiceControls) {
    Game g;
    g.form->openSettings();
    QWidget* settings = g.settings.get();
    key(settings, Qt::Key_Tab);
    EXPECT_EQ(focused(settings), "wallpaper_1");
    key(settings, Qt::Key_Tab);
    EXPECT_EQ(focused(settings), "voicechoice");
    // Down belongs to the voice list here, so it must not carry the focus to another control.
    key(settings, Qt::Key_Down);
    EXPECT_EQ(focused(settings), "voicechoice");
    key(settings, Qt::Key_Tab);
    EXPECT_EQ(focused(settings), "voicespeed");
    key(settings, Qt::Key_Left);
    // The settings are read back while the window is still open, so a change by key has to be
    // saved at once.
    EXPECT_EQ(game::readVoiceSettings().settings, (game::VoiceSettings{"gmw/en-US", 170}));
    key(settings, Qt::Key_Tab);
    EXPECT_EQ(focused(settings), "tryvoice");
    key(settings, Qt::Key_Return);
    // A count of one also shows that moving through the voice list and the slider said nothing
    // aloud.
    EXPECT_EQ(g.voices.spoken.size(), 1u);
    // "tryvoice" is the last stop, so Tab goes round to the wallpapers.
    key(settings, Qt::Key_Tab);
    EXPECT_EQ(focused(settings), "wallpaper_1");
}

} // namespace

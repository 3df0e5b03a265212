// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says and when, with the mute switch on and off.
#include "speech/speaker.h"
#include "support/fixture.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct Trigger {
    const char* name;
    std::function<void(Game&)> act;
    std::string text;
    bool respectsMute;
};

TEST(Speech, EveryTriggerAgainstTheMuteSwitch) {
    const std::vector<Trigger> triggers = {
        {"open a level",
         [](Game& g) {
             g.clickName("levelselect");
             g.clickName("level_button_1");
         },
         "Level 1", true},
        {"next level",
         [](Game& g) {
             g.controller->openLevel("1");
             g.controller->goToNextLevel();
         },
         "Great Job!", true},
        {"no next level",
         [](Game& g) {
             g.controller->openLevel("2");
             g.controller->goToNextLevel();
         },
         "There is no next level. Returning home...", true},
        {"wrong verify",
         [](Game& g) {
             g.controller->openLevel("1");
             g.controller->verify();
         },
         "Sorry, but thats not right.", true},
        {"refused purchase", [](Game& g) { g.controller->buy(1); },
         "Sorry, you dont have enugh tokens.", true},
        {"coins", [](Game& g) { g.form->speakTokenCount(); }, "You have 0 Tokens", true},
        {"token label",
         [](Game& g) {
             g.clickName("tokenshop");
             g.clickName("tokenstxt");
         },
         "You have 0 Tokens", true},
        {"title", [](Game& g) { g.clickName("titletxt"); }, "Welcome!", true},
        {"greeting", [](Game& g) { g.form->greet(); }, "Welcome Back, Pal!", true},
        {"sound button",
         [](Game& g) {
             g.controller->openLevel("1");
             g.controller->speakLevelText();
         },
         "cat", false},
    };
    for (bool muted : {false, true}) {
        for (const auto& t : triggers) {
            SCOPED_TRACE(std::string(t.name) + (muted ? " (muted)" : ""));
            TempCwd cwd;
            makePictureLevel(1, 1);
            makePictureLevel(2, 1);
            Game g;
            if (muted)
                g.controller->mute();
            t.act(g);
            const bool spoken = std::find(g.voices.spoken.begin(), g.voices.spoken.end(), t.text) !=
                                g.voices.spoken.end();
            EXPECT_EQ(spoken, !muted || !t.respectsMute);
            if (muted && t.respectsMute) {
                EXPECT_TRUE(g.voices.spoken.empty());
            }
            EXPECT_TRUE(g.errors.messages.empty());
        }
    }
}

TEST(Speech, TheMuteButtonsShowAndHideTheStroke) {
    TempCwd cwd;
    Game g;
    EXPECT_FALSE(g.ui().enablesound->isVisible());
    g.clickName("disablesoundbt");
    EXPECT_TRUE(g.controller->muted());
    EXPECT_TRUE(g.ui().enablesound->isVisible());
    g.clickName("enablesound");
    EXPECT_FALSE(g.controller->muted());
    EXPECT_FALSE(g.ui().enablesound->isVisible());
}

const std::string kNoSoundBox =
    "Sound could not be played (Class not registered). The game goes on without sound. "
    "Check the computer's sound output.";

TEST(Speech, TheGreetingTimerStopsItselfEvenWhenSpeechFails) {
    TempCwd cwd;
    Game g;
    g.voices.fail = true;
    g.form->greetingTimer()->start();
    rt::guarded([&] { g.form->greet(); });
    EXPECT_FALSE(g.form->greetingTimer()->isActive());
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{kNoSoundBox});
}

// Without sound every action still does its work, and the failure is
// reported once until speech has worked again.
TEST(NoSound, OneBoxAcrossTheGameAndAnotherOnlyAfterSpeechWorkedAgain) {
    TempCwd cwd;
    makePictureLevel(1, 2);
    makePictureLevel(2, 2);
    makeSentenceLevel(3, "2", "The cat sits", "the mat.",
                      {"in", "on", "at", "by", "up", "to", "of", "as"});
    Game g;
    g.voices.fail = true;
    g.form->greet(); // the greeting
    for (const char* level : {"level_button_1", "level_button_2", "level_button_3"}) {
        if (g.ui().gamepn->isVisible())
            g.clickName("returnhome");
        g.clickName("levelselect");
        g.clickName(level);
        EXPECT_TRUE(g.ui().gamepn->isVisible()) << level;
    }
    EXPECT_TRUE(g.ui().game2words->isVisible());
    g.clickName("verify_bt");
    EXPECT_EQ(g.ui().Scoretxt->text(), "Try Again!");
    EXPECT_TRUE(g.ui().Scoretxt->isVisible());
    g.clickName("sound");
    g.clickName("returnhome");
    g.clickName("tokenshop");
    g.clickName("buy1"); // refused: no tokens
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{kNoSoundBox});

    g.voices.fail = false;
    g.clickName("titletxt");
    EXPECT_EQ(g.voices.spoken, std::vector<std::string>{"Token Shop"});
    g.voices.fail = true;
    g.clickName("titletxt");
    g.clickName("titletxt");
    EXPECT_EQ(g.errors.messages, (std::vector<std::string>{kNoSoundBox, kNoSoundBox}));
}

TEST(NoSound, TheWordIsWrittenOnlyWhileSpeechFails) {
    TempCwd cwd;
    makePictureLevel(1, 2, "apple");
    makePictureLevel(2, 2, "pear");
    Game g;
    g.clickName("levelselect");
    g.clickName("level_button_1");
    EXPECT_EQ(g.ui().Label1->text(), "Word: ");
    g.voices.fail = true;
    g.clickName("sound");
    EXPECT_EQ(g.ui().Label1->text(), "Word: apple");
    g.clickName("imgsel_2");
    g.clickName("nextlv");
    EXPECT_EQ(g.ui().Label1->text(), "Word: pear");
    EXPECT_GE(g.ui().Label1->width(), g.ui().Label1->sizeHint().width());
    g.voices.fail = false;
    g.clickName("sound");
    EXPECT_EQ(g.ui().Label1->text(), "Word: ");
}

TEST(NoSound, TheMuteControlFollowsMuteAndFailure) {
    TempCwd cwd;
    Game g;
    auto shown = [&] {
        return g.ui().enablesound->isVisible() ? g.ui().enablesound->toolTip() + " (struck out)"
                                               : g.ui().disablesoundbt->toolTip();
    };
    const QString noSound = "No sound: the sound output cannot be opened (struck out)";
    EXPECT_EQ(shown(), "Sound on");
    g.clickName("disablesoundbt");
    EXPECT_EQ(shown(), "Sound off (struck out)");
    g.clickName("enablesound");
    EXPECT_EQ(shown(), "Sound on");

    g.voices.fail = true;
    g.clickName("titletxt");
    EXPECT_EQ(shown(), noSound);
    EXPECT_EQ(g.ui().enablesound->accessibleName(), "No sound: the sound output cannot be opened");
    g.clickName("enablesound"); // tries once more, quietly
    EXPECT_EQ(shown(), noSound);
    EXPECT_EQ(g.errors.messages.size(), 1u);

    g.voices.fail = false;
    g.clickName("enablesound"); // back to row one, then muted while failing
    g.clickName("disablesoundbt");
    g.voices.fail = true;
    g.controller->speakLevelText(); // the sound button speaks even when muted
    EXPECT_EQ(g.errors.messages.size(), 2u);
    EXPECT_EQ(shown(), "Sound off (struck out)");
    g.clickName("enablesound"); // unmutes; still failing
    EXPECT_EQ(shown(), noSound);

    g.voices.fail = false;
    g.clickName("enablesound"); // "Hello!" works: sound is back
    EXPECT_EQ(g.voices.spoken, (std::vector<std::string>{"Hello!", "Hello!"}));
    EXPECT_EQ(shown(), "Sound on");
    EXPECT_EQ(g.errors.messages.size(), 2u);
}

TEST(NoSound, TheReportSaysWhetherARestartIsNeeded) {
    EXPECT_EQ(speech::Speaker::failureReport("Audio error", true),
              "Sound could not be played (Audio error). The game goes on without sound. "
              "Check the computer's sound output, then start the game again.");
}

} // namespace

// What the game says and when, with the mute switch on and off.
#include "support/fixture.h"
#include "ui/widgets.h"
#include "ui_Quillory_u.h"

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
        {"open a level", [](Game& g) { g.clickName("levelselect"); g.clickName("level_button_1"); },
         "Level 1", true},
        {"next level", [](Game& g) { g.form->openfolder = "1"; g.form->nextlvClick(); }, "Great Job!", true},
        {"no next level", [](Game& g) { g.form->openfolder = "2"; g.form->nextlvClick(); },
         "There is no next level. Returning home...", true},
        {"wrong verify", [](Game& g) { g.form->verify_btClick(); }, "Sorry, but thats not right.", true},
        {"refused purchase", [](Game& g) { g.form->buyitem(g.find("buy1")); },
         "Sorry, you dont have enugh tokens.", true},
        {"coins", [](Game& g) { g.form->tokensiconClick(); }, "You have 0 Tokens", true},
        {"token label", [](Game& g) { g.clickName("tokenshop"); g.clickName("tokenstxt"); }, "You have 0 Tokens", true},
        {"title", [](Game& g) { g.clickName("titletxt"); }, "Welcome!", true},
        {"greeting", [](Game& g) { g.form->late5msdelayTimer(); }, "Welcome Back, Pal!", true},
        {"sound button", [](Game& g) { g.form->currentsound = "apple"; g.form->soundClick(); }, "apple", false},
    };
    for (bool muted : {false, true}) {
        for (const auto& t : triggers) {
            SCOPED_TRACE(std::string(t.name) + (muted ? " (muted)" : ""));
            TempCwd cwd;
            makePictureLevel(1, 1);
            makePictureLevel(2, 1);
            Game g;
            g.form->correctbutton = 3;
            if (muted)
                g.form->disablesoundbtClick();
            t.act(g);
            const bool spoken = std::find(g.voices.spoken.begin(), g.voices.spoken.end(), t.text) != g.voices.spoken.end();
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
    EXPECT_TRUE(g.form->sounddisable);
    EXPECT_TRUE(g.ui().enablesound->isVisible());
    g.clickName("enablesound");
    EXPECT_FALSE(g.form->sounddisable);
    EXPECT_FALSE(g.ui().enablesound->isVisible());
}

TEST(Speech, TheGreetingTimerStopsItselfEvenWhenSpeechFails) {
    TempCwd cwd;
    Game g;
    g.voices.fail = true;
    g.form->late5msdelay->start();
    rt::guarded([&] { g.form->late5msdelayTimer(); });
    EXPECT_FALSE(g.form->late5msdelay->isActive());
    EXPECT_EQ(g.errors.messages, std::vector<std::string>{"Class not registered, ProgID: \"SAPI.SpVoice\""});
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The level's own recording on the sound button, and the voice settings in
// the Settings window: saved at once, per player, read back at the next start,
// and a damaged file reported once with the usual voice in its place.
#include "game/voicesettings.h"
#include "support/fixture.h"
#include "support/tone.h"
#include "ui_mainwindow.h"
#include "ui_settingsdialog.h"

#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <gtest/gtest.h>

namespace {

const std::string kDamaged = "The voice settings in ./GameData/Data/voice.txt cannot be read, so "
                             "the usual voice and speed are used. Choosing them again in Settings "
                             "saves them anew.";

// A recording plays in place of the engine for the level's text only; one
// that cannot be played leaves the engine to speak, with no box.
TEST(Recording, TheSoundButtonPlaysTheLevelsRecordingAndTheEngineOtherwise) {
    TempCwd cwd;
    makePictureLevel(1, 2, "apple");
    makePictureLevel(2, 2, "pear");
    makePictureLevel(3, 2, "plum");
    writeTone("GameData/Levels/1/sound.ogg", kVorbisFormat, 0.5, 440);
    writeFile("GameData/Levels/3/sound.wav", "RIFF, but nothing of a sound");
    Game g;
    for (const char* level : {"level_button_1", "level_button_2", "level_button_3"}) {
        if (g.ui().gamepn->isVisible())
            g.clickName("returnhome");
        g.clickName("levelselect");
        g.clickName(level);
        g.clickName("sound");
    }
    EXPECT_EQ(g.voices.played, std::vector<std::string>{"./GameData/Levels/1/sound.ogg"});
    EXPECT_EQ(g.voices.spoken,
              (std::vector<std::string>{"Level 1", "Level 2", "pear", "Level 3", "plum"}));
    EXPECT_TRUE(g.errors.messages.empty());
}

TEST(VoiceSettings, TheSettingsWindowChangesVoiceAndSpeedForTheNextStart) {
    TempCwd cwd;
    {
        Game g;
        EXPECT_EQ(g.voices.choices.back(), (speech::VoiceChoice{"gmw/en", 175}));
        g.form->openSettings();
        Ui::SettingsDialog* form = g.settings->ui();
        ASSERT_EQ(form->voicechoice->count(), 2);
        EXPECT_EQ(form->voicechoice->currentText(), "English (Great Britain)");
        EXPECT_EQ(form->voicespeed->value(), 175);
        EXPECT_EQ(form->voicespeed->minimum(), 80);
        EXPECT_EQ(form->voicespeed->maximum(), 175);
        form->voicechoice->setCurrentIndex(1);
        form->voicespeed->setValue(100);
        EXPECT_EQ(g.voices.choices.back(), (speech::VoiceChoice{"gmw/en-US", 100}));
        g.click(form->tryvoice);
        EXPECT_EQ(g.voices.spoken,
                  std::vector<std::string>{"Hello! This is how I read your words and sentences."});
    }
    Game again;
    EXPECT_EQ(again.voices.choices.back(), (speech::VoiceChoice{"gmw/en-US", 100}));
    again.form->openSettings();
    EXPECT_EQ(again.settings->ui()->voicechoice->currentText(), "English (America)");
    EXPECT_EQ(again.settings->ui()->voicespeed->value(), 100);
    EXPECT_TRUE(again.errors.messages.empty());

    // Another player hears their own settings, and the window shows them.
    game::writeVoiceSettings({"gmw/en", 90}, 2);
    again.controller->switchToPlayer(2);
    EXPECT_EQ(again.voices.choices.back(), (speech::VoiceChoice{"gmw/en", 90}));
    EXPECT_EQ(again.settings->ui()->voicespeed->value(), 90);
    EXPECT_EQ(game::readVoiceSettings().settings, (game::VoiceSettings{"gmw/en-US", 100}));
}

TEST(VoiceSettings, ADamagedFileOrAVoiceNotOfferedGivesTheDefaultsAndOneMessage) {
    for (const char* content : {"voice=gmw/en-US\r\nwords-per-minute=500\r\n",
                                "voice=mb/mb-en1\r\nwords-per-minute=100\r\n",
                                "voice=gmw/de\r\nwords-per-minute=100\r\n"}) {
        TempCwd cwd;
        makeLevelFolder(1);
        writeFile("GameData/Data/voice.txt", content);
        Game g;
        EXPECT_EQ(g.voices.choices.back(), (speech::VoiceChoice{"gmw/en", 175})) << content;
        EXPECT_EQ(g.errors.messages, std::vector<std::string>{kDamaged}) << content;
    }
}

} // namespace

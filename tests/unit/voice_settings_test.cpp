// SPDX-License-Identifier: GPL-3.0-or-later
// The voice settings file: written and read back per player, defaults when
// it is missing, and defaults with one message when it is damaged.
#include "game/voicesettings.h"
#include "support/tempcwd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <fstream>

namespace {

// Checks that voice settings survive a round trip through their file and that unusable content
// falls back to the defaults. The reader returns the settings together with a problem text, and
// the tests look at both: the text is empty for a missing file and a full message for a damaged
// one. A temporary working directory keeps the relative GameData paths apart from one case to the
// next.
TEST(VoiceSettings, AreWrittenAndReadBackPerPlayer) {
    TempCwd cwd;
    QDir().mkpath("GameData/Data");
    EXPECT_EQ(game::readVoiceSettings().settings, game::VoiceSettings{});
    EXPECT_EQ(game::readVoiceSettings().problem, "");

    const game::VoiceSettings slowAmerican{"gmw/en-US", 80};
    const game::VoiceSettings scottish{"gmw/en-GB-scotland", 175};
    game::writeVoiceSettings(slowAmerican);
    // No line here makes a folder for player 2, so the writer is relied on for it.
    game::writeVoiceSettings(scottish, 2);
    std::ifstream file("GameData/Data/voice.txt", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}),
              "voice=gmw/en-US\r\nwords-per-minute=80\r\n");
    EXPECT_EQ(game::readVoiceSettings().settings, slowAmerican);
    EXPECT_EQ(game::readVoiceSettings(2).settings, scottish);
    EXPECT_EQ(game::voiceSettingsFile(2), "./GameData/Players/2/voice.txt");
    // Nothing was written for player 3, so the defaults come back and not the settings saved
    // without a player number.
    EXPECT_EQ(game::readVoiceSettings(3).settings, game::VoiceSettings{});
}

TEST(VoiceSettings, ADamagedFileGivesTheDefaultsAndOneMessage) {
    // An empty file counts as damaged, though a missing one does not. The speeds 79 and 176 lie
    // one step outside 80 and 175, which the test above reads back as good.
    const char* const damaged[] = {
        "",
        "garbage",
        "voice=gmw/en-US\r\n",
        "voice=gmw/en-US\r\nwords-per-minute=79\r\n",
        "voice=gmw/en-US\r\nwords-per-minute=176\r\n",
        "voice=gmw/en-US\r\nwords-per-minute=fast\r\n",
        "voice=gmw/en-US\r\nwords-per-minute=-100\r\n",
        "voice=\r\nwords-per-minute=100\r\n",
        "voice=../../etc/passwd\r\nwords-per-minute=100\r\n",
        "words-per-minute=100\r\nvoice=gmw/en-US\r\n",
        "voice=gmw/en-US\r\nwords-per-minute=100\r\nvoice=gmw/en\r\n",
        "voice=gmw/en-US\r\nwords-per-minute=100000000000000000000\r\n",
        "\xFF\xFE v\0o\0i\0c\0e\0",
    };
    for (const char* content : damaged) {
        TempCwd cwd;
        QDir().mkpath("GameData/Data");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is read.
        std::ofstream("GameData/Data/voice.txt", std::ios::binary) << content;
        const game::VoiceSettingsRead read = game::readVoiceSettings();
        EXPECT_EQ(read.settings, game::VoiceSettings{}) << content;
        EXPECT_EQ(read.problem, "The voice settings in ./GameData/Data/voice.txt cannot be read, "
                                "so the usual voice and speed are used. Choosing them again in "
                                "Settings saves them anew.")
            << content;
    }
}

} // namespace

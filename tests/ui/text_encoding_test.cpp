// SPDX-License-Identifier: GPL-3.0-or-later
// Level files in UTF-8 and in Windows-1252: which one a file is read as, where
// its columns fall, how a value is cut, what the level tool writes, and what
// check says about a file that mixes them.
#include "game/level.h"
#include "game/levelcheck.h"
#include "game/newlevel.h"
#include "game/paths.h"
#include "runtime/textencoding.h"
#include "support/fixture.h"
#include "support/tempcwd.h"

#include <gtest/gtest.h>

namespace {

const std::string kBom = "\xEF\xBB\xBF";

TEST(LevelEncoding, ReadsUtf8AsCharactersAndAnythingElseAsWindows1252Bytes) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string word; // as UTF-8 text
    };
    const std::string picture = "Type:     select picture\r\nAnswer number: 3\r\n";
    const Case cases[] = {
        {"ASCII", picture + "Sound text: cafe\r\n", "cafe"},
        {"UTF-8", picture + "Sound text: caf\xC3\xA9\r\n", "caf\xC3\xA9"},
        // The mark is no part of line 1: the type is still found at column 11.
        {"UTF-8 with a byte-order mark", kBom + picture + "Sound text: caf\xC3\xA9\r\n",
         "caf\xC3\xA9"},
        {"Windows-1252", picture + "Sound text: caf\xE9\r\n", "caf\xC3\xA9"},
        {"Windows-1252 with a byte-order mark", kBom + picture + "Sound text: caf\xE9\r\n",
         "caf\xC3\xA9"},
        // One invalid byte anywhere makes the whole file Windows-1252.
        {"mixed", picture + "Sound text: caf\xC3\xA9\r\nNote: \xE9t\xE9\r\n",
         "caf\xC3\x83\xC2\xA9"},
        // Overlong forms and surrogates are not UTF-8.
        {"overlong", picture + "Sound text: \xC0\xAF\r\n", "\xC3\x80\xC2\xAF"},
        {"surrogate", picture + "Sound text: \xED\xA0\x80\r\n", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempCwd cwd;
        makeLevelFolder(1);
        writeFile("GameData/Levels/1/datelevel.txt", c.bytes);
        const auto level = game::readLevel("1");
        EXPECT_EQ(level.type, game::ExerciseType::Picture);
        EXPECT_EQ(level.answerText, "3");
        EXPECT_EQ(level.sound, c.word);
    }
}

TEST(LevelEncoding, Utf8ColumnsAndLengthsCountCharactersAndNeverSplitOne) {
    TempCwd cwd;
    makeLevelFolder(1);
    makeLevelFolder(2);
    // Labels of "é" characters: two bytes each, one column each.
    const std::string e = "\xC3\xA9";
    std::string label;
    for (int i = 0; i < 12; ++i)
        label += e;
    std::string longWord;
    for (int i = 0; i < 61; ++i)
        longWord += e;
    writeFile("GameData/Levels/1/datelevel.txt",
              "Type:     select picture\r\nAnswer number: 7\r\n" + label + longWord + "\r\n");
    const auto level = game::readLevel("1");
    EXPECT_EQ(level.sound, longWord.substr(0, 120)) << "60 characters, 120 bytes";

    // In Windows-1252 the same byte counts are columns: "\xE9" is one byte.
    writeFile("GameData/Levels/2/datelevel.txt",
              "Type:     select picture\r\nAnswer number: 7\r\n" + std::string(12, '\xE9') +
                  std::string(61, '\xE9') + "\r\n");
    std::string expected;
    for (int i = 0; i < 60; ++i)
        expected += e;
    EXPECT_EQ(game::readLevel("2").sound, expected);
}

TEST(LevelEncoding, TheToolWritesWindows1252WhenTheTextFitsAndUtf8Otherwise) {
    struct Case {
        const char* name;
        std::string word;
        std::string stored;
    };
    const Case cases[] = {
        {"ASCII", "cat", "cat"},
        {"fits Windows-1252", "caf\xC3\xA9", "caf\xE9"},
        {"outside Windows-1252", "\xE7\x8C\xAB", "\xE7\x8C\xAB"},
        // Its Windows-1252 bytes would be valid UTF-8 and read back as "é".
        {"Windows-1252 that looks like UTF-8", "\xC3\x83\xC2\xA9", "\xC3\x83\xC2\xA9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = game::levelFileBytes(game::pictureLevelLines(c.word, 1));
        EXPECT_NE(bytes.find("Sound text: " + c.stored + "\r\n"), std::string::npos) << bytes;
        TempCwd cwd;
        makeLevelFolder(1);
        writeFile("GameData/Levels/1/datelevel.txt", bytes);
        EXPECT_EQ(game::readLevel("1").sound, c.word) << "reads back as written";
    }
    // Sixty characters fit, whatever their bytes.
    std::string sixty;
    for (int i = 0; i < 60; ++i)
        sixty += "\xE7\x8C\xAB";
    EXPECT_NO_THROW(game::pictureLevelLines(sixty, 1));
    EXPECT_THROW(game::pictureLevelLines(sixty + "a", 1), std::invalid_argument);
}

TEST(LevelEncoding, CheckNamesTheEncodingOfAFileThatMixesThem) {
    TempCwd cwd;
    makePictureLevel(1, 3, "caf\xC3\xA9");
    makePictureLevel(2, 3, "caf\xE9");
    makePictureLevel(3, 3, "cafe");
    writeFile("GameData/Levels/3/datelevel.txt",
              readFile("GameData/Levels/3/datelevel.txt") + "Note: caf\xC3\xA9 or caf\xE9\r\n");
    const auto result = game::checkLevels();
    ASSERT_EQ(result.findings.size(), 1u);
    EXPECT_EQ(result.findings[0].level, "3");
    EXPECT_NE(result.findings[0].reason.find("mixes UTF-8 and Windows-1252"), std::string::npos)
        << result.findings[0].reason;
}

} // namespace

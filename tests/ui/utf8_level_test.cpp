// SPDX-License-Identifier: GPL-3.0-or-later
// A level that today's editors save: UTF-8 with a byte-order mark. The player
// sees and hears "café", not mojibake, and the mark shifts no column.
#include "support/fixture.h"
#include "ui_mainwindow.h"

#include <gtest/gtest.h>

namespace {

// Kept apart from the text after it: in one literal, the E of "Exercise" is a hex digit and would
// be read as part of the last escape.
const std::string kBom = "\xEF\xBB\xBF";
// Written as bytes, so the test does not depend on the encoding of this source; the last letter
// takes two bytes.
const std::string kCafe = "caf\xC3\xA9";

TEST(Utf8Level, APictureLevelWithAByteOrderMarkShowsAndSpeaksItsWord) {
    TempCwd cwd;
    makePictureLevel(1, 4, kCafe);
    // Written over the level file that makePictureLevel() made, this time with the mark in front
    // of the first keyword. Taken as text, the mark would keep that line from beginning with
    // "Exercise:".
    writeFile("GameData/Levels/1/datelevel.txt",
              kBom + "Exercise: select picture\r\nRight picture: 4\r\nSound text: " + kCafe +
                  "\r\n");
    Game g;
    g.clickName("levelselect");
    g.clickName("level_button_1");
    EXPECT_TRUE(g.errors.messages.empty());
    EXPECT_EQ(g.ui().titletxt->text(), "Select the right Image!");
    EXPECT_EQ(g.session().answer(), 4);
    g.clickName("sound");
    // The voice receives the word as UTF-8 bytes, the same ones that stand in the file.
    EXPECT_EQ(g.voices.spoken.back(), kCafe);
}

TEST(Utf8Level, ASentenceLevelWithAByteOrderMarkShowsAndSpeaksCafe) {
    TempCwd cwd;
    makeLevelFolder(1);
    // Words of two and three bytes per character stand among plain ones: word 3 ends in a two-byte
    // letter, word 8 is one three-byte character.
    writeFile("GameData/Levels/1/datelevel.txt",
              kBom + "Exercise: make propositions\r\nSound text: We drink tea in the " + kCafe +
                  ".\r\nRight word: 3\r\nBefore: We drink tea in the\r\nAfter:  .\r\n"
                  "Word 1: bus\r\nWord 2: sea\r\nWord 3: " +
                  kCafe +
                  "\r\nWord 4: sky\r\nWord 5: box\r\nWord 6: cup\r\nWord 7: hat\r\nWord 8: "
                  "\xE2\x82\xAC\r\n");
    Game g;
    g.clickName("levelselect");
    g.clickName("level_button_1");
    EXPECT_TRUE(g.errors.messages.empty());
    EXPECT_EQ(g.ui().textbefore->text(), "We drink tea in the");
    EXPECT_EQ(g.find<QLabel>("wordoption_3")->text(), QString::fromUtf8("caf\xC3\xA9"));
    EXPECT_EQ(g.find<QLabel>("wordoption_8")->text(), QString::fromUtf8("\xE2\x82\xAC"));
    EXPECT_EQ(g.session().answer(), 3);
    g.clickName("sound");
    // The spoken sentence comes from the "Sound text" line, full stop included.
    EXPECT_EQ(g.voices.spoken.back(), "We drink tea in the " + kCafe + ".");
}

} // namespace

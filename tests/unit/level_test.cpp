// SPDX-License-Identifier: GPL-3.0-or-later
// The game data tree and the level description file.
#include "game/level.h"
#include "game/paths.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textfile.h"
#include "support/levels.h"
#include "support/tempcwd.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

namespace {

void writeLevel(const std::string& n, const std::string& bytes) {
    writeBytes("./GameData/Levels/" + n + "/datelevel.txt", bytes);
}

TEST(GamePaths, AreBuiltRelativeToTheWorkingDirectory) {
    EXPECT_EQ(game::descriptionPath("12"), "./GameData/Levels/12/datelevel.txt");
    EXPECT_EQ(game::picturePath("3", 15), "./GameData/Levels/3/image15.png");
    EXPECT_EQ(game::tokenFile(), "./GameData/Data/tks.dat");
    EXPECT_EQ(game::shopFile(), "./GameData/Data/shpdata.dat");
    EXPECT_EQ(game::wallpaperFile(), "./GameData/Data/wlpset.dat");
}

TEST(GamePaths, RefuseLevelNamesThatAreNotDigits) {
    for (const char* name : {"", "../3", "3/..", "-1", " 3", "3a", "/etc"}) {
        try {
            game::levelFolder(name);
            ADD_FAILURE() << '"' << name << '"';
        } catch (const rt::FileError& e) {
            EXPECT_EQ(e.code(), rt::FileErrorCode::InvalidName) << name;
        }
    }
}

TEST(LevelExists, OnlyAnUnpaddedFolderCounts) {
    TempCwd cwd;
    QDir().mkpath("GameData/Levels/07");
    QDir().mkpath("GameData/Levels/2");
    QDir().mkpath("elsewhere");
    QFile::link(QDir::current().absoluteFilePath("elsewhere"), "GameData/Levels/3");
    writeBytes("./GameData/Levels/4", "a file, not a folder");

    EXPECT_FALSE(game::levelExists(7));
    EXPECT_TRUE(game::levelExists(2));
    EXPECT_TRUE(game::levelExists(3)) << "a link to a folder is followed";
    EXPECT_FALSE(game::levelExists(4));
    EXPECT_FALSE(game::levelExists(0));
    EXPECT_FALSE(game::levelExists(-2));
}

TEST(CreateTree, MakesEachMissingFolderAndKeepsExistingOnes) {
    TempCwd cwd;
    game::createTree(false);
    EXPECT_TRUE(rt::directoryExists("./GameData/Levels"));
    EXPECT_FALSE(rt::directoryExists("./GameData/Data"));

    writeBytes("./GameData/Levels/1/datelevel.txt", "kept");
    game::createTree(true);
    EXPECT_TRUE(rt::directoryExists("./GameData/Data"));
    EXPECT_EQ(readBytes("./GameData/Levels/1/datelevel.txt"), "kept");
}

TEST(CreateTree, AFileInTheWayRaisesTheIoError) {
    TempCwd cwd;
    writeBytes("./GameData", "");
    try {
        game::createTree(true);
        FAIL();
    } catch (const rt::FileError& e) {
        EXPECT_EQ(e.message(), "File access denied");
    }
}

TEST(ExerciseType, MatchesTheTwoTypesExactly) {
    EXPECT_EQ(game::typeOf("select picture"), game::ExerciseType::Picture);
    EXPECT_EQ(game::typeOf("make propositions"), game::ExerciseType::Sentence);
    for (const char* other : {"select picture ", " select picture", "Select picture",
                              "make propositions\t", "", "select"})
        EXPECT_EQ(game::typeOf(other), game::ExerciseType::Other) << '"' << other << '"';
}

TEST(LevelReader, AMissingDescriptionIsFileNotFound) {
    TempCwd cwd;
    QDir().mkpath("GameData/Levels/5");
    try {
        game::LevelReader reader("5");
        FAIL();
    } catch (const rt::FileError& e) {
        EXPECT_EQ(e.message(), "File not found");
    }
}

TEST(LevelReader, ReadsThePictureAnswerFromColumns16And17Only) {
    TempCwd cwd;
    writeLevel("1", "Type:     select picture\r\n"
                    "Answer number: 123\r\n"
                    "Sound text: apple\r\n");
    game::LevelReader reader("1");
    EXPECT_EQ(reader.nextValue(game::kTypeColumn), "select picture");
    const std::string answer = reader.nextValue(game::kPictureAnswerColumn);
    EXPECT_EQ(answer, "12");
    EXPECT_EQ(rt::strToInt(answer), 12);
    EXPECT_EQ(reader.nextValue(game::kPictureWordColumn), "apple");
}

TEST(LevelReader, ReadsCrLfAndLfFilesAlikeWithoutTrimming) {
    TempCwd cwd;
    const std::string lines[] = {"Type:     make propositions", "Sound text:  The cat sleeps ",
                                 "Right word: 3", "Before: The", "After:  sleeps."};
    std::string crlf, lf;
    for (const auto& line : lines) {
        crlf += line + "\r\n";
        lf += line + "\n";
    }
    writeLevel("1", crlf);
    writeLevel("2", lf);
    for (const char* n : {"1", "2"}) {
        const auto level = game::readLevel(n);
        EXPECT_EQ(level.type, game::ExerciseType::Sentence) << n;
        EXPECT_EQ(level.sound, " The cat sleeps ") << n;
        EXPECT_EQ(level.answerText, "3") << n;
        EXPECT_EQ(level.before, "The") << n;
        EXPECT_EQ(level.after, "sleeps.") << n;
    }
}

TEST(LevelReader, ShortAndMissingLinesGiveEmptyValues) {
    TempCwd cwd;
    // Line 4 ends right where its label ends; lines 5 onwards are missing.
    writeLevel("1", "Type:     make propositions\nSay:\nRight word: 1\nBefore: ");
    const auto level = game::readLevel("1");
    EXPECT_EQ(level.sound, "");
    EXPECT_EQ(level.answerText, "1");
    EXPECT_EQ(level.before, "");
    EXPECT_EQ(level.after, "");
    for (const auto& option : level.options)
        EXPECT_EQ(option, "");
}

TEST(LevelReader, AnUnknownTypeReadsNothingMore) {
    TempCwd cwd;
    writeLevel("1", "Type:     select picture \nAnswer number: 4\nSound text: apple\n");
    const auto level = game::readLevel("1");
    EXPECT_EQ(level.typeText, "select picture ");
    EXPECT_EQ(level.type, game::ExerciseType::Other);
    EXPECT_EQ(level.answerText, "");
    EXPECT_EQ(level.sound, "");
}

TEST(LevelReader, AnswerThatIsNotANumberFailsWithTheConversionMessage) {
    TempCwd cwd;
    const std::pair<const char*, const char*> cases[] = {
        {"Answer number: x5", "'x5' is not a valid integer value"},
        {"Answer number: ", "'' is not a valid integer value"},
        {"Answer", "'' is not a valid integer value"},
        {"Answer number: 1.", "'1.' is not a valid integer value"},
    };
    for (const auto& [line, message] : cases) {
        writeLevel("1", std::string("Type:     select picture\r\n") + line + "\r\n");
        const auto level = game::readLevel("1");
        try {
            rt::strToInt(level.answerText);
            ADD_FAILURE() << line;
        } catch (const rt::NotANumberError& e) {
            EXPECT_EQ(e.message(), message);
        }
    }
}

TEST(LevelReader, KeepsOnlyTheValueOfAHugeLine) {
    TempCwd cwd;
    writeLevel("1", "Type:     select picture\nAnswer number: 7" + std::string(1 << 20, '9') +
                        "\nSound text: " + std::string(100, 'w') + "\n");
    const auto level = game::readLevel("1");
    EXPECT_EQ(level.answerText, "79");
    EXPECT_EQ(level.sound, std::string(60, 'w'));
}

TEST(LevelReader, EveryReadTakesOneLineWhateverItsColumnAndLength) {
    TempCwd cwd;
    // Found by fuzzing: a read at column 0 returned without taking its line,
    // and a length near the top of size_t wrapped the bytes kept to almost none.
    writeLevel("1", "first\nsecond line\nthird line\nfourth\n");
    game::LevelReader reader("1");
    EXPECT_EQ(reader.nextValue(0, 10), "");
    EXPECT_EQ(reader.nextValue(1, 6), "second");
    EXPECT_EQ(reader.nextValue(6, SIZE_MAX), " line");
    EXPECT_EQ(reader.nextValue(2, SIZE_MAX - 1), "ourth");
}

TEST(LevelWriter, WritesLinesTheReaderReadsBack) {
    TempCwd cwd;
    QDir().mkpath("GameData/Levels/1");
    QDir().mkpath("GameData/Levels/2");
    rt::writeTextFile(game::descriptionPath("1"), game::pictureLevelLines("bird \xE9", 15));
    const std::array<std::string, 8> options{"is",  "are",  "am",   "be",
                                             "was", "were", "been", std::string(60, 'x')};
    rt::writeTextFile(game::descriptionPath("2"),
                      game::sentenceLevelLines("The sky is blue", 1, "The sky", "blue.", options));

    const auto picture = game::readLevel("1");
    EXPECT_EQ(picture.type, game::ExerciseType::Picture);
    EXPECT_EQ(picture.answerText, "15");
    EXPECT_EQ(picture.sound, "bird \xC3\xA9") << "Windows-1252 bytes read back as UTF-8 text";

    expectSentenceLevel(game::readLevel("2"), "The sky is blue", "1", "The sky", "blue.", options);
}

TEST(LevelWriter, RefusesValuesTheGameWouldReadDifferently) {
    const std::array<std::string, 8> options{};
    EXPECT_THROW(game::pictureLevelLines("apple", 100), std::invalid_argument);
    EXPECT_THROW(game::pictureLevelLines(std::string(61, 'a'), 1), std::invalid_argument);
    EXPECT_THROW(game::pictureLevelLines("two\nlines", 1), std::invalid_argument);
    EXPECT_THROW(game::sentenceLevelLines("say", 1, "a\r", "b", options), std::invalid_argument);
}

} // namespace

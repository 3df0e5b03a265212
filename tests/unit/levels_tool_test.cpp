// SPDX-License-Identifier: GPL-3.0-or-later
// The level authors' tool: the checker finds each way a level can be lost to
// a player, the writers make levels the game reads back as meant, and the
// program answers with the right exit status.
#include "game/level.h"
#include "game/levelcheck.h"
#include "game/newlevel.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "support/levels.h"
#include "support/tempcwd.h"
#include "support/tool.h"
#include "tools/levels_cli.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>

#include <functional>
#include <sstream>
#include <unistd.h>

namespace {

std::string encoded(const char* format, QColor colour = Qt::red) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

std::string levelPath(const std::string& n, const std::string& file = "") {
    return "./GameData/Levels/" + n + (file.empty() ? "" : "/" + file);
}

void writePictureLevel(const std::string& n, const std::string& type = "select picture",
                       const std::string& answer = "3") {
    writeBytes(levelPath(n, "datelevel.txt"),
               "Type:     " + type + "\r\nAnswer number: " + answer + "\r\nSound text: apple\r\n");
    const std::string png = encoded("PNG");
    for (int k = 1; k <= 15; ++k)
        writeBytes(levelPath(n, "image" + std::to_string(k) + ".png"), png);
}

void writeSentenceLevel(const std::string& n, const std::string& answer = "2") {
    std::string text = "Type:     make propositions\nSound text: I am here\nRight word: " + answer +
                       "\nBefore: I\nAfter:  here.\n";
    for (const char* word : {"is", "am", "are", "be", "was", "were", "been", "being"})
        text += std::string("Word x: ") + word + "\n";
    writeBytes(levelPath(n, "datelevel.txt"), text);
}

// Levels 1-3 with nothing wrong: two picture levels around a sentence level.
void writeGoodTree() {
    writePictureLevel("1");
    writeSentenceLevel("2");
    writePictureLevel("3");
}

void writeSentenceLevels(int from, int to) {
    for (int n = from; n <= to; ++n)
        writeSentenceLevel(std::to_string(n));
}

std::string describe(const std::vector<game::LevelFinding>& findings) {
    std::string text;
    for (const auto& f : findings)
        text += "level " + f.level + ": " + f.reason + "\n";
    return text;
}

// Level n as a symbolic link to `target`.
void makeLink(const std::string& target, const std::string& n) {
    if (::symlink(target.c_str(), levelPath(n).c_str()) != 0)
        throw std::runtime_error("cannot make the link " + levelPath(n));
}

// A good sentence level n kept in ./elsewhere/n, and level n a link to it.
void linkLevelOutside(const std::string& n) {
    writeSentenceLevel(n);
    QDir().mkpath("elsewhere");
    QDir().rename(QString::fromStdString(levelPath(n)), QString::fromStdString("elsewhere/" + n));
    makeLink("../../elsewhere/" + n, n);
}

struct BrokenTree {
    const char* fault;
    std::function<void()> breakIt;
    const char* level;
    const char* reason;
};

TEST(LevelCheck, FindsTheOneFaultOfEachBrokenTree) {
    const BrokenTree cases[] = {
        {"no description", [] { QFile::remove("GameData/Levels/2/datelevel.txt"); }, "2",
         "missing description: its folder has no datelevel.txt"},
        {"type with a trailing space", [] { writePictureLevel("3", "select picture "); }, "3",
         "unknown exercise type \"select picture \"; the trailing space after it is the problem"},
        {"type label too short",
         [] { writeBytes(levelPath("3", "datelevel.txt"), "Type: select picture\n"); }, "3",
         "unknown exercise type \"ct picture\"; \"select picture\" starts at column 7 of line 1, "
         "but the game reads the type from column 11"},
        {"type in capitals", [] { writePictureLevel("3", "Select Picture"); }, "3",
         "unknown exercise type \"Select Picture\"; the type is case-sensitive: write \"select "
         "picture\""},
        {"unknown type", [] { writePictureLevel("3", "pick a picture"); }, "3",
         "unknown exercise type \"pick a picture\"; it must be \"select picture\" or \"make "
         "propositions\""},
        {"picture answer not a number", [] { writePictureLevel("1", "select picture", "x"); }, "1",
         "the answer \"x\" is not a number (line 2, read from columns 16-17); it must be a number "
         "from 1 to 15"},
        {"picture answer too big", [] { writePictureLevel("1", "select picture", "16"); }, "1",
         "the answer 16 is out of range; it must be a number from 1 to 15"},
        {"picture answer zero", [] { writePictureLevel("1", "select picture", "0"); }, "1",
         "the answer 0 is out of range; it must be a number from 1 to 15"},
        {"sentence answer too big", [] { writeSentenceLevel("2", "9"); }, "2",
         "the answer 9 is out of range; it must be a number from 1 to 8"},
        {"sentence answer with a trailing space", [] { writeSentenceLevel("2", "2 "); }, "2",
         "the answer \"2 \" is not a number (line 3, read from column 13 on); it must be a number "
         "from 1 to 8"},
        {"missing picture", [] { QFile::remove("GameData/Levels/3/image7.png"); }, "3",
         "missing picture image7.png"},
        {"JPEG named .png", [] { writeBytes(levelPath("1", "image4.png"), encoded("JPEG")); }, "1",
         "picture image4.png cannot be shown: The file is not a PNG picture"},
        {"padded folder name", [] { writeSentenceLevel("07"); }, "7",
         "folder '07' is never found; name it '7'"},
        {"folder of zeros", [] { writeSentenceLevel("00"); }, "0",
         "folder '00' is never found; levels are numbered from 1"},
        {"file for a level", [] { writeBytes(levelPath("4"), "not a folder"); }, "4",
         "'4' is not a folder, so the game does not see this level"},
        {"link that leads back to itself", [] { makeLink("4", "4"); }, "4",
         "the link '4' -> '4' leads back to itself, so there is no level there; remove the link"},
        {"link to the folder that holds it", [] { makeLink("..", "4"); }, "4",
         "the link '4' -> '..' leads back to a folder that holds it, so there is no level there; "
         "remove the link"},
        {"link to nothing", [] { makeLink("gone", "4"); }, "4",
         "the link '4' -> 'gone' leads nowhere (No such file or directory), so the game does not "
         "see this level"},
        {"link to a file", [] { makeLink("3/datelevel.txt", "4"); }, "4",
         "the link '4' -> '3/datelevel.txt' leads to a file, not a folder, so the game does not "
         "see this level"},
        {"link out of the levels folder", [] { linkLevelOutside("4"); }, "4",
         "the link '4' -> '../../elsewhere/4' leads outside GameData/Levels, so this level "
         "changes whenever that folder does and is left behind when the game folder is copied; "
         "put the level's own folder here"},
        {"number beyond the game", [] { writeSentenceLevel("2147483648"); }, "2147483648",
         "the number is too large for the game; levels go up to 2147483647"},
        {"level 25 without level 21", [] { writeSentenceLevel("25"); }, "25",
         "players can never reach it: the level selector stops at page 1 (levels 1-10), since "
         "it goes one page further for each of the levels 11, 21, 31, ... that exists, and there "
         "is no level 24 to lead to it with \"Next Level\""},
        // Levels 11 and 31 make two pages more: the selector shows page 3, an
        // empty one, and stops there.
        {"a page count that falls short",
         [] { writeSentenceLevel("11"), writeSentenceLevel("31"); }, "31",
         "players can never reach it: the level selector stops at page 3 (levels 21-30), since "
         "it goes one page further for each of the levels 11, 21, 31, ... that exists, and there "
         "is no level 30 to lead to it with \"Next Level\""},
        {"level past the pages", [] { writeSentenceLevel("501"); }, "501",
         "players can never reach it: the level selector shows levels 1-500 only, and there is no "
         "level 500 to lead to it with \"Next Level\""},
    };
    for (const auto& c : cases) {
        TempCwd cwd;
        writeGoodTree();
        c.breakIt();
        const auto check = game::checkLevels();
        ASSERT_EQ(check.findings.size(), 1u) << c.fault << "\n" << describe(check.findings);
        EXPECT_EQ(check.findings[0].level, c.level) << c.fault;
        EXPECT_EQ(check.findings[0].reason, c.reason) << c.fault;
    }
}

TEST(LevelCheck, FindsNothingInTreesAPlayerCanFinish) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"levels 1-3", [] {}},
        {"a second page", [] { writeSentenceLevels(4, 12); }},
        // Level 21 is on a page the selector never shows, but "Next Level"
        // leads there from level 20.
        {"the pages stop, the levels go on",
         [] { writeSentenceLevels(4, 10), writeSentenceLevels(12, 22); }},
        {"past level 500 through Next Level",
         [] {
             for (int n = 11; n < 491; n += 10)
                 writeSentenceLevel(std::to_string(n));
             writeSentenceLevels(491, 502);
         }},
        {"a level that is a link to another", [] { makeLink("3", "4"); }},
        {"other names beside the levels",
         [] { QDir().mkpath("GameData/Levels/drafts"), writeBytes(levelPath("notes.txt"), ""); }},
    };
    for (const auto& [tree, fill] : cases) {
        TempCwd cwd;
        writeGoodTree();
        fill();
        const auto check = game::checkLevels();
        EXPECT_TRUE(check.findings.empty()) << tree << "\n" << describe(check.findings);
    }
}

TEST(LevelCheck, ListsEveryProblemOfALevelAndNotesIgnoredNames) {
    TempCwd cwd;
    writeGoodTree();
    writePictureLevel("3", "select picture", "99");
    QFile::remove("GameData/Levels/3/image1.png");
    QFile::remove("GameData/Levels/3/image15.png");
    writeBytes(levelPath("3", "image9.png"), encoded("PNG").substr(0, 40));
    QDir().mkpath("GameData/Levels/level 4");

    const auto check = game::checkLevels();
    EXPECT_EQ(check.levelCount, 3);
    ASSERT_EQ(check.findings.size(), 3u) << describe(check.findings);
    EXPECT_EQ(check.findings[0].reason,
              "the answer 99 is out of range; it must be a number from 1 to 15");
    EXPECT_EQ(check.findings[1].reason.rfind("picture image9.png cannot be shown: ", 0), 0u)
        << check.findings[1].reason;
    EXPECT_EQ(check.findings[2].reason, "missing pictures image1.png, image15.png");
    EXPECT_EQ(check.ignoredNames, std::vector<std::string>{"level 4"});
}

using Outcome = support::ToolOutcome;
using support::runTool;

// Fifteen pictures of mixed formats, written to the working directory.
std::vector<std::string> pictureFiles() {
    std::vector<std::string> files;
    for (int k = 1; k <= 15; ++k) {
        const char* format = k % 3 == 0 ? "JPEG" : k % 3 == 1 ? "PNG" : "BMP";
        files.push_back("in/picture" + std::to_string(k) + "." +
                        QByteArray(format).toLower().toStdString());
        writeBytes(files.back(), encoded(format, QColor::fromHsv(k * 20, 255, 255)));
    }
    return files;
}

TEST(NewLevel, APictureLevelReadsBackThroughTheGame) {
    TempCwd cwd;
    const auto files = pictureFiles();
    std::vector<std::string> args{"new-picture", "12", "--word", "caf\xC3\xA9 au lait",
                                  "--answer=15"};
    args.insert(args.end(), files.begin(), files.end());
    const Outcome result = runTool(args);
    ASSERT_EQ(result.status, tools::kOk) << result.err;

    const auto level = game::readLevel("12");
    EXPECT_EQ(level.type, game::ExerciseType::Picture);
    EXPECT_EQ(level.sound, "caf\xC3\xA9 au lait");
    EXPECT_NE(readBytes(game::descriptionPath("12")).find("caf\xE9 au lait"), std::string::npos)
        << "stored as Windows-1252, since it fits";
    EXPECT_EQ(level.answerText, "15");
    for (int k = 1; k <= 15; ++k) {
        const QImage image = game::loadCellPicture(game::picturePath("12", k), {97, 89});
        EXPECT_NEAR(image.pixelColor(1, 1).hue(), k * 20, 8) << "picture " << k << " in its place";
    }
    EXPECT_EQ(readBytes(game::picturePath("12", 1)), readBytes(files[0]))
        << "a PNG is kept as it is";
    EXPECT_EQ(
        QDir("GameData/Levels").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"12"});
}

TEST(NewLevel, ASentenceLevelReadsBackThroughTheGame) {
    TempCwd cwd;
    QDir().mkpath("play");
    const std::string longest(60, 'w');
    const Outcome result =
        runTool({"new-sentence", "3",    "--dir",   "play",      "--say",    "She is reading.",
                 "--before",     "",     "--after", " reading.", "--answer", "8",
                 "--",           "-is",  "am",      "are",       "be",       "was",
                 "were",         "been", longest});
    ASSERT_EQ(result.status, tools::kOk) << result.err;
    EXPECT_EQ(result.out, "Wrote sentence level 3 in play/GameData/Levels/3.\n");

    QDir::setCurrent("play");
    expectSentenceLevel(game::readLevel("3"), "She is reading.", "8", "", " reading.",
                        {"-is", "am", "are", "be", "was", "were", "been", longest});
    EXPECT_TRUE(game::checkLevels().findings.empty());
}

TEST(NewLevel, RefusesWhatALevelCannotHoldAndLeavesNothingBehind) {
    const std::string tooLong(61, 'a');
    struct Refusal {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    const auto picture = [](std::vector<std::string> head, std::size_t count = 15) {
        for (std::size_t k = 1; k <= count; ++k)
            head.push_back(k == 5 ? "in/five.png" : "in/good.png");
        return head;
    };
    const auto sentence = [](std::vector<std::string> head) {
        for (const char* w : {"a", "b", "c", "d", "e", "f", "g", "h"})
            head.push_back(w);
        return head;
    };
    const Refusal cases[] = {
        {picture({"new-picture", "07", "--word", "cat", "--answer", "1"}), tools::kUsage,
         "the level number must be a whole number from 1 to 2147483647 without leading zeros, not "
         "'07'"},
        {picture({"new-picture", "0", "--word", "cat", "--answer", "1"}), tools::kUsage, "not '0'"},
        {picture({"new-picture", "../../x", "--word", "cat", "--answer", "1"}), tools::kUsage,
         "not '../../x'"},
        {picture({"new-picture", "2147483648", "--word", "cat", "--answer", "1"}), tools::kUsage,
         "not '2147483648'"},
        {picture({"new-picture", "5", "--word", "cat", "--answer", "16"}), tools::kUsage,
         "--answer must be a number from 1 to 15, not '16'"},
        {picture({"new-picture", "5", "--word", "cat", "--answer", "x"}), tools::kUsage, "not 'x'"},
        {picture({"new-picture", "5", "--answer", "1"}), tools::kUsage, "--word is missing"},
        {picture({"new-picture", "5", "--word", "cat", "--answer", "1"}, 14), tools::kUsage,
         "new-picture needs the level number and 15 pictures, got 15 arguments"},
        {picture({"new-picture", "5", "--word", "cat", "--answer", "1", "--colour", "red"}),
         tools::kUsage, "unknown option '--colour'"},
        {picture({"new-picture", "5", "--word", "cat", "--word", "dog", "--answer", "1"}),
         tools::kUsage, "--word is given twice"},
        {picture({"new-picture", "5", "--word", "cat", "--answer", "1", "--dir", "nowhere"}),
         tools::kUsage, "'nowhere' is not a folder"},
        {picture({"new-picture", "5", "--word", tooLong, "--answer", "1"}), tools::kProblems,
         "the word is 61 characters long; a level file keeps at most 60"},
        {picture({"new-picture", "5", "--word", "two\nlines", "--answer", "1"}), tools::kProblems,
         "the word holds a line break"},
        {picture({"new-picture", "5", "--word", "\xE7\x8C", "--answer", "1"}), tools::kProblems,
         "the word is not UTF-8 text"},
        {picture({"new-picture", "5", "--word", "", "--answer", "1"}), tools::kProblems,
         "the word is empty"},
        {picture({"new-picture", "1", "--word", "cat", "--answer", "1"}), tools::kProblems,
         "level 1 exists already"},
        {picture({"new-picture", "5", "--word", "cat", "--answer", "1"}), tools::kProblems,
         "picture 5 ("},
        {sentence(
             {"new-sentence", "5", "--say", "x\r", "--before", "", "--after", "", "--answer", "1"}),
         tools::kProblems, "the sound text holds a line break"},
        {sentence({"new-sentence", "5", "--say", "x", "--before", tooLong, "--after", "",
                   "--answer", "1"}),
         tools::kProblems, "the text before the blank is 61 characters long"},
        {sentence({"new-sentence", "5", "--say", "x", "--after", "", "--answer", "1"}),
         tools::kUsage, "--before is missing"},
        {sentence(
             {"new-sentence", "5", "--say", "x", "--before", "", "--after", "", "--answer", "9"}),
         tools::kUsage, "--answer must be a number from 1 to 8, not '9'"},
    };
    for (const auto& c : cases) {
        TempCwd cwd;
        writeSentenceLevel("1");
        writeBytes("in/good.png", encoded("PNG"));
        writeBytes("in/five.png", encoded("PNG").substr(0, 50));
        const Outcome result = runTool(c.args);
        const std::string label = c.args[0] + " " + c.args[1] + " / " + c.message;
        EXPECT_EQ(result.status, c.status) << label << "\n" << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << label << "\n" << result.err;
        EXPECT_EQ(QDir("GameData/Levels")
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"1"})
            << label;
        EXPECT_EQ(game::readLevel("1").type, game::ExerciseType::Sentence) << label;
    }
}

TEST(NewLevel, MakesTheLevelsFolderWhenItIsMissing) {
    TempCwd cwd;
    game::NewSentenceLevel level{"Go", 1, "", "!", {"Go", "b", "c", "d", "e", "f", "g", "h"}};
    game::writeSentenceLevel("1", level);
    EXPECT_EQ(game::readLevel("1").after, "!");
}

// The program as an author runs it.
Outcome runProgram(const QStringList& args) {
    QProcess process;
    process.start(QUILLORY_LEVELS_BIN, args);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, "", "timed out"};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(LevelsProgram, HelpsOnEveryCommandAndRefusesAWrongOne) {
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"check", "--help"},
          QStringList{"new-picture", "--help"}, QStringList{"new-sentence", "-h"}}) {
        const Outcome result = runProgram(args);
        EXPECT_EQ(result.status, 0) << args.join(' ').toStdString();
        EXPECT_EQ(result.out.rfind("Usage: quillory-levels", 0), 0u) << result.out;
    }
    EXPECT_EQ(runProgram({}).status, 2);
    const Outcome wrong = runProgram({"chek"});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_EQ(wrong.err,
              "quillory-levels: unknown command 'chek'\nTry 'quillory-levels --help'.\n");
}

TEST(LevelsProgram, ExitsOneOnProblemsAndZeroOnAGoodTree) {
    TempCwd cwd;
    writeGoodTree();
    const QString dir = QString::fromStdString(cwd.path());
    Outcome result = runProgram({"check", dir});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "All 3 levels look fine.\n");

    writeSentenceLevel("07");
    result = runProgram({"check", dir});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.out,
              "level 7: folder '07' is never found; name it '7'\n1 problem in 1 level.\n");

    EXPECT_EQ(runProgram({"check", dir + "/GameData"}).status, 2) << "no GameData in that folder";
}

// A damaged glosses.txt costs only the meanings the game cannot read: the
// check names each problem with its level and file, and the game still sees
// a level it can play.
TEST(LevelsProgram, NamesEachProblemOfAGlossesFileAndTheLevelStillPlays) {
    TempCwd cwd;
    writeGoodTree();
    writeBytes(levelPath("3", "glosses.txt"), "es\tmanzana\nfr pomme\n\nde\t\n");
    writeBytes(levelPath("1", "glosses.txt"), "es\tmanzana\r\n");
    writeBytes(levelPath("2", "glosses.txt"), "es\tmanzan\xE1\n");
    const Outcome result = runProgram({"check", QString::fromStdString(cwd.path())});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.out,
              "level 2: GameData/Levels/2/glosses.txt: it is not UTF-8 text (the level still "
              "plays, without these meanings)\n"
              "level 3: GameData/Levels/3/glosses.txt: line 2: it is not a language, a tab and "
              "the meaning (the level still plays, without these meanings)\n"
              "level 3: GameData/Levels/3/glosses.txt: line 4: the meaning is empty (the level "
              "still plays, without these meanings)\n"
              "3 problems in 2 levels.\n");

    const auto check = game::checkLevels();
    EXPECT_EQ(check.levelCount, 3);
    EXPECT_TRUE(check.findings.empty()) << describe(check.findings);
    EXPECT_EQ(game::readLevel("3").type, game::ExerciseType::Picture);
}

TEST(LevelsProgram, NamesALoopAndALinkOutOnceAndChecksEveryOtherLevel) {
    TempCwd cwd;
    writeGoodTree();
    makeLink("4", "4");
    linkLevelOutside("5");
    writePictureLevel("6", "select picture", "16");
    const Outcome result = runProgram({"check", QString::fromStdString(cwd.path())});
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out,
              "level 4: the link '4' -> '4' leads back to itself, so there is no level there; "
              "remove the link\n"
              "level 5: the link '5' -> '../../elsewhere/5' leads outside GameData/Levels, so this "
              "level changes whenever that folder does and is left behind when the game folder "
              "is copied; put the level's own folder here\n"
              "level 6: the answer 16 is out of range; it must be a number from 1 to 15\n"
              "3 problems in 3 levels.\n");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The level authors' tool: the checker finds each way a level can be lost to
// a player, the writers make levels the game reads back as meant, and the
// program answers with the right exit status.
#include "game/exercisekinds.h"
#include "game/level.h"
#include "game/levelcheck.h"
#include "game/newlevel.h"
#include "game/paths.h"
#include "game/pictures.h"
#include "support/levels.h"
#include "support/tempcwd.h"
#include "support/tool.h"
#include "tools/arguments.h"
#include "tools/levels_cli.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <unistd.h>

namespace {

// Paints a 4x4 picture in one flat colour and saves it to memory in the format Qt knows by the
// given name, such as "PNG", "JPEG" or "BMP". Because the whole picture is one colour, its hue
// comes through lossy JPEG nearly unchanged, so tests can tell pictures apart by the hue of a
// single pixel.
std::string encoded(const char* format, QColor colour = Qt::red) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// Without a file name this gives the level's folder itself, with no slash at the end, which is the
// form the links, the rename and the plain file named "4" need. The path is relative, so a test
// must have its TempCwd in place before anything is written through it.
std::string levelPath(const std::string& n, const std::string& file = "") {
    return "./GameData/Levels/" + n + (file.empty() ? "" : "/" + file);
}

// The type and the answer go in unchecked, so a caller can pass a wrong one to make a broken
// level. The padding matters: "Type:" and five spaces take ten characters, so the type starts at
// column 11, and "Answer number: " takes fifteen, so the answer starts at column 16, the columns
// the checker's messages name.
void writePictureLevel(const std::string& n, const std::string& type = "select picture",
                       const std::string& answer = "3") {
    writeBytes(levelPath(n, "datelevel.txt"),
               "Type:     " + type + "\r\nAnswer number: " + answer + "\r\nSound text: apple\r\n");
    // One picture is encoded once and serves for all fifteen files, since a good level need not
    // have pictures that differ. Tests that care which picture is where bring their own coloured
    // ones.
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

// Both ends are included: from 4 to 12 writes nine levels.
void writeSentenceLevels(int from, int to) {
    for (int n = from; n <= to; ++n)
        writeSentenceLevel(std::to_string(n));
}

// Gives one line for each finding, for the failure messages. A count that is off then shows at
// once which findings were made; an empty list gives an empty text.
std::string describe(const std::vector<game::LevelFinding>& findings) {
    std::string text;
    for (const auto& f : findings)
        text += "level " + f.level + ": " + f.reason + "\n";
    return text;
}

// Level n as a symbolic link to `target`.
void makeLink(const std::string& target, const std::string& n) {
    // The system stores the target as written and resolves it from the folder that holds the link,
    // so "3" means the neighbouring level 3. The call fails when the name is already taken;
    // throwing then ends the test during set-up rather than letting a check run on a tree without
    // the link.
    if (::symlink(target.c_str(), levelPath(n).c_str()) != 0)
        throw std::runtime_error("cannot make the link " + levelPath(n));
}

// A good sentence level n kept in ./elsewhere/n, and level n a link to it.
void linkLevelOutside(const std::string& n) {
    writeSentenceLevel(n);
    QDir().mkpath("elsewhere");
    // The order counts: the level must exist before it can be moved, the folder "elsewhere" must
    // exist to receive it, and the move frees the name that the link then takes. Seen from
    // GameData/Levels, "../.." is the working directory, so the link leads to ./elsewhere/n.
    QDir().rename(QString::fromStdString(levelPath(n)), QString::fromStdString("elsewhere/" + n));
    makeLink("../../elsewhere/" + n, n);
}

// One row of the table below: a single change to a good tree and the one finding it must cause.
struct BrokenTree {
    const char* fault;
    // Runs in the working directory of its own round, after writeGoodTree, so it may remove,
    // overwrite or add to levels 1 to 3.
    std::function<void()> breakIt;
    // The number as the finding gives it, without leading zeros: folder "07" is reported as level
    // "7" and "00" as level "0".
    const char* level;
    // The whole text of the reason, compared word for word, so a change to the checker's wording
    // has to be made here too.
    const char* reason;
};

TEST(LevelCheck, FindsTheOneFaultOfEachBrokenTree) {
    // The reasons follow from how the files are laid out. In "Type: select picture" the type
    // starts at column 7, but reading starts at column 11, so "sele" is lost and "ct picture" is
    // what the checker quotes. For level 25 the tree has none of the levels 11, 21 and so on, so
    // the selector stays at page 1, and without level 24 there is no other way in.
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
        // Each round gets a folder of its own, so the fault of one case cannot add a finding to
        // the next.
        TempCwd cwd;
        writeGoodTree();
        c.breakIt();
        const auto check = game::checkLevels();
        // This has to be an ASSERT: the next lines read findings[0], which does not exist when the
        // checker found nothing. It also holds the checker to one finding per fault, with no
        // follow-up complaints about the same level.
        ASSERT_EQ(check.findings.size(), 1u) << c.fault << "\n" << describe(check.findings);
        EXPECT_EQ(check.findings[0].level, c.level) << c.fault;
        EXPECT_EQ(check.findings[0].reason, c.reason) << c.fault;
    }
}

TEST(LevelCheck, FindsNothingInTreesAPlayerCanFinish) {
    // Each entry adds to the good levels 1 to 3. Reaching a level takes either a selector page
    // that shows it or the level just before it, so these trees have gaps that look bad but still
    // leave a way to every level.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"levels 1-3", [] {}},
        {"a second page", [] { writeSentenceLevels(4, 12); }},
        // Level 21 is on a page the selector never shows, but "Next Level"
        // leads there from level 20.
        {"the pages stop, the levels go on",
         [] { writeSentenceLevels(4, 10), writeSentenceLevels(12, 22); }},
        {"past level 500 through Next Level",
         [] {
             // Writes the first level of each further page, 11, 21 and so on up to 481, which is
             // 48 levels. Level 491 from the next call is the 49th, so with page 1 the selector
             // shows 50 pages, up to level 500. From there "Next Level" leads on to 501 and 502.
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

// Several faults in one level must all be reported in a single run, so that an author can mend
// them together. The test also fixes their order: the answer first, then pictures that cannot be
// shown, then the missing ones.
TEST(LevelCheck, ListsEveryProblemOfALevelAndNotesIgnoredNames) {
    TempCwd cwd;
    writeGoodTree();
    // This writes all fifteen pictures again, so it has to come before the removals and the
    // damaged picture below; afterwards it would undo them.
    writePictureLevel("3", "select picture", "99");
    QFile::remove("GameData/Levels/3/image1.png");
    QFile::remove("GameData/Levels/3/image15.png");
    // Forty bytes hold the PNG signature and the header chunk, 8 + 25 = 33 bytes, but no room for
    // another whole chunk. The file therefore looks like a PNG from its start and fails only when
    // the picture is decoded.
    writeBytes(levelPath("3", "image9.png"), encoded("PNG").substr(0, 40));
    QDir().mkpath("GameData/Levels/level 4");

    const auto check = game::checkLevels();
    // The folder "level 4" is not a number, so it does not count as a level; it turns up in
    // ignoredNames instead and causes no finding.
    EXPECT_EQ(check.levelCount, 3);
    ASSERT_EQ(check.findings.size(), 3u) << describe(check.findings);
    EXPECT_EQ(check.findings[0].reason,
              "the answer 99 is out of range; it must be a number from 1 to 15");
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the reason begins with that text. What follows the colon is left open and printed on
    // failure.
    EXPECT_EQ(check.findings[1].reason.rfind("picture image9.png cannot be shown: ", 0), 0u)
        << check.findings[1].reason;
    // Missing pictures share one finding, listed in the order of their numbers, which is why three
    // damaged pictures and a bad answer make three findings and not four.
    EXPECT_EQ(check.findings[2].reason, "missing pictures image1.png, image15.png");
    EXPECT_EQ(check.ignoredNames, std::vector<std::string>{"level 4"});
}

using Outcome = support::ToolOutcome;
using support::runTool;

// Fifteen pictures of mixed formats, written to the working directory.
std::vector<std::string> pictureFiles() {
    std::vector<std::string> files;
    for (int k = 1; k <= 15; ++k) {
        // The remainder of k by 3 picks the format: 1 gives PNG, 2 gives BMP and 0 gives JPEG, so
        // picture 1 is a PNG, picture 2 a BMP and picture 3 a JPEG, five of each in all. The first
        // being a PNG is relied on by the test that compares its bytes.
        const char* format = k % 3 == 0 ? "JPEG" : k % 3 == 1 ? "PNG" : "BMP";
        files.push_back("in/picture" + std::to_string(k) + "." +
                        QByteArray(format).toLower().toStdString());
        // Hues run from 20 to 300 in steps of 20, inside Qt's range of 0 to 359, so each picture
        // can be recognised by its colour after it has been converted.
        writeBytes(files.back(), encoded(format, QColor::fromHsv(k * 20, 255, 255)));
    }
    return files;
}

TEST(NewLevel, APictureLevelReadsBackThroughTheGame) {
    TempCwd cwd;
    const auto files = pictureFiles();
    // The word goes in as UTF-8 with spaces in it, and the answer uses the "--answer=15" form
    // where the word uses two separate arguments, so both ways of giving an option are tried.
    std::vector<std::string> args{"new-picture", "12", "--word", "caf\xC3\xA9 au lait",
                                  "--answer=15"};
    args.insert(args.end(), files.begin(), files.end());
    const Outcome result = runTool(args);
    ASSERT_EQ(result.status, tools::kOk) << result.err;

    const auto level = game::readLevel("12");
    EXPECT_EQ(level.type, game::ExerciseType::Picture);
    EXPECT_EQ(level.sound, "caf\xC3\xA9 au lait");
    // In Windows-1252 the accented letter is the single byte E9, while the UTF-8 given above has
    // two bytes. The check on level.sound before this shows that reading turns it back into UTF-8.
    EXPECT_NE(readBytes(game::descriptionPath("12")).find("caf\xE9 au lait"), std::string::npos)
        << "stored as Windows-1252, since it fits";
    EXPECT_EQ(level.answerText, "15");
    for (int k = 1; k <= 15; ++k) {
        // The tolerance of 8 leaves room for JPEG's small colour shift but is less than half the
        // step of 20 between pictures, so a neighbour in the wrong place cannot pass.
        const QImage image = game::loadCellPicture(game::picturePath("12", k), {97, 89});
        EXPECT_NEAR(image.pixelColor(1, 1).hue(), k * 20, 8) << "picture " << k << " in its place";
    }
    EXPECT_EQ(readBytes(game::picturePath("12", 1)), readBytes(files[0]))
        << "a PNG is kept as it is";
    // Hidden entries are listed as well, so a temporary folder left beside the finished level
    // would fail this.
    EXPECT_EQ(
        QDir("GameData/Levels").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{"12"});
}

TEST(NewLevel, ASentenceLevelReadsBackThroughTheGame) {
    TempCwd cwd;
    QDir().mkpath("play");
    // Sixty characters is the most a level file keeps, so this word is the longest one that must
    // still be accepted. The refusal test uses 61.
    const std::string longest(60, 'w');
    // The "--" ends the options, so "-is" after it is taken as a word and not as an unknown
    // option. The text before the blank is given but empty, which is allowed, while leaving out
    // --before is an error. The folder "play" is made first because --dir refuses a folder that
    // does not exist.
    const Outcome result =
        runTool({"new-sentence", "3",    "--dir",   "play",      "--say",    "She is reading.",
                 "--before",     "",     "--after", " reading.", "--answer", "8",
                 "--",           "-is",  "am",      "are",       "be",       "was",
                 "were",         "been", longest});
    ASSERT_EQ(result.status, tools::kOk) << result.err;
    EXPECT_EQ(result.out, "Wrote sentence level 3 in play/GameData/Levels/3.\n");

    // The game looks for GameData below the working directory, so the test moves to where --dir
    // put the level before reading it back.
    QDir::setCurrent("play");
    expectSentenceLevel(game::readLevel("3"), "She is reading.", "8", "", " reading.",
                        {"-is", "am", "are", "be", "was", "were", "been", longest});
    EXPECT_TRUE(game::checkLevels().findings.empty());
}

TEST(NewLevel, RefusesWhatALevelCannotHoldAndLeavesNothingBehind) {
    const std::string tooLong(61, 'a');
    // The status tells two sorts of refusal apart: kUsage for arguments that are wrong in
    // themselves, kProblems for well-formed arguments whose text, pictures or level number cannot
    // be used. The message is a part of the error output, not the whole of it.
    struct Refusal {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Appends the pictures after the options, with the damaged in/five.png in fifth place. Every
    // picture case therefore has a bad picture in it, and a case that expects another message
    // shows that its fault is reported ahead of the picture. With a count of 14 the level number
    // makes the 15 arguments the message speaks of.
    const auto picture = [](std::vector<std::string> head, std::size_t count = 15) {
        for (std::size_t k = 1; k <= count; ++k)
            head.push_back(k == 5 ? "in/five.png" : "in/good.png");
        return head;
    };
    // Appends eight valid words, so the fault of a sentence case lies in its options alone.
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
        // Level 1 is there before the tool runs. It is what the "exists already" case runs into,
        // and it gives the check for leftovers something that must survive.
        writeSentenceLevel("1");
        writeBytes("in/good.png", encoded("PNG"));
        // Cut after 50 bytes, this file still starts like a PNG but does not hold a whole picture.
        writeBytes("in/five.png", encoded("PNG").substr(0, 50));
        const Outcome result = runTool(c.args);
        const std::string label = c.args[0] + " " + c.args[1] + " / " + c.message;
        EXPECT_EQ(result.status, c.status) << label << "\n" << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << label << "\n" << result.err;
        // After a refusal the folder must hold level 1 and nothing else, hidden names included.
        // This catches both a half-written level 5 and a temporary folder that was not cleared
        // away.
        EXPECT_EQ(QDir("GameData/Levels")
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"1"})
            << label;
        // Level 1 is a sentence level, so a picture level written over it would show here by its
        // type, even though the list of names would look the same.
        EXPECT_EQ(game::readLevel("1").type, game::ExerciseType::Sentence) << label;
    }
}

TEST(NewLevel, MakesTheLevelsFolderWhenItIsMissing) {
    TempCwd cwd;
    // This goes to the writer directly and not through the tool, so the folders GameData and
    // Levels have to come from the writer itself.
    game::NewSentenceLevel level{"Go", 1, "", "!", {"Go", "b", "c", "d", "e", "f", "g", "h"}};
    game::writeSentenceLevel("1", level);
    EXPECT_EQ(game::readLevel("1").after, "!");
}

// The program as an author runs it.
Outcome runProgram(const QStringList& args) {
    // Starts the built program as a process of its own, so its real exit status and its two output
    // streams are tested, which runTool does not cover. The program inherits the working
    // directory, so tests can set that up with TempCwd first.
    QProcess process;
    process.start(QUILLORY_LEVELS_BIN, args);
    // The limit is 30 seconds. After the kill a second wait lets the process end before the
    // QProcess object goes away.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {-1, "", "timed out"};
    }
    // A crash gives -1, the same as a timeout, so neither can be mistaken for the statuses 0, 1
    // and 2 that the tests expect. An exit code means something only after a normal exit.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput().toStdString(),
            process.readAllStandardError().toStdString()};
}

TEST(LevelsProgram, HelpsOnEveryCommandAndRefusesAWrongOne) {
    // Help is an answer and not an error: it must go to standard output with status 0, even though
    // a command such as new-picture is given none of the arguments it otherwise insists on.
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"check", "--help"},
          QStringList{"new-picture", "--help"}, QStringList{"new-sentence", "-h"},
          QStringList{"new-spelling", "--help"}, QStringList{"new-order", "--help"},
          QStringList{"new-choice", "-h"}}) {
        const Outcome result = runProgram(args);
        EXPECT_EQ(result.status, 0) << args.join(' ').toStdString();
        EXPECT_EQ(result.out.rfind("Usage: quillory-levels", 0), 0u) << result.out;
    }
    EXPECT_EQ(runProgram({}).status, 2);
    const Outcome wrong = runProgram({"chek"});
    EXPECT_EQ(wrong.status, 2);
    // The whole error text is compared. For an unknown command the hint names the program's
    // general help; in the new-order case further down the command is known, so the hint leads to
    // that command's own help.
    EXPECT_EQ(wrong.err,
              "quillory-levels: unknown command 'chek'\nTry 'quillory-levels --help'.\n");
    EXPECT_EQ(runProgram({"new-order", "5"}).err,
              "quillory-levels: --sentence is missing\nTry 'quillory-levels new-order --help'.\n");
}

// Shows the three statuses a script can rely on: 0 for a good tree, 1 when problems were found and
// 2 when the folder given is not one that can be checked.
TEST(LevelsProgram, ExitsOneOnProblemsAndZeroOnAGoodTree) {
    TempCwd cwd;
    writeGoodTree();
    const QString dir = QString::fromStdString(cwd.path());
    Outcome result = runProgram({"check", dir});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "All 3 levels look fine.\n");

    // Added to the same tree, so levels 1 to 3 stay good and the closing line counts one problem
    // in one level.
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
    // A line ending with a carriage return is accepted: level 1 must not appear in the report at
    // all.
    writeBytes(levelPath("1", "glosses.txt"), "es\tmanzana\r\n");
    // The byte E1 followed by a line feed cannot occur in UTF-8, so the file is refused as a whole
    // and reported once, with no line number.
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

    // The checker proper does not count glosses among its findings, so it calls this tree good
    // although the program exited with 1. A change that moved the glosses into checkLevels would
    // break this on purpose.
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
    // This faulty level stands after the two links, so its line in the report proves that the
    // check went on past the loop and the link that leads out.
    writePictureLevel("6", "select picture", "16");
    const Outcome result = runProgram({"check", QString::fromStdString(cwd.path())});
    EXPECT_EQ(result.status, 1) << result.err;
    // Findings are the result of the check and belong on standard output; the error stream stays
    // empty even when the status is 1.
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

// ---- The further kinds -------------------------------------------------------------

std::vector<std::string> levelNames(const char* folder = "GameData/Levels") {
    // Lists hidden names too, so leftovers cannot escape the tests that compare the list. QDir
    // returns the entries sorted by name, and an empty list for a folder that does not exist.
    std::vector<std::string> names;
    for (const QString& name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        names.push_back(name.toStdString());
    return names;
}

game::KindLevel kindLevel(const std::string& n) {
    // Two things can be absent: the read itself, and the level inside it. Either one throws, which
    // fails the test with the level's number instead of reading an empty optional.
    const std::optional<game::KindRead> read = game::readKindLevel(n);
    if (!read || !read->level)
        throw std::runtime_error("level " + n + " is not a level of the further kinds");
    return *read->level;
}

TEST(NewKindLevel, EachKindReadsBackAsWrittenAndPassesTheCheck) {
    TempCwd cwd;
    writeBytes("in/giraffe.jpg", encoded("JPEG", Qt::blue));
    writeBytes("in/dog.png", encoded("PNG", Qt::green));
    QDir().mkpath("play");
    // Each row holds the command, the exact line it must print and the level that must be read
    // back. The rows write levels 1, 2 and 3 in this order, since the loop below works out the
    // number from the row's place.
    const struct {
        std::vector<std::string> args;
        const char* said;
        game::KindLevel level;
    } cases[] = {
        {{"new-spelling", "1", "--word", "giraffe", "--extra", "qz", "--picture", "in/giraffe.jpg",
          "--dir", "play"},
         "Wrote spelling level 1 (\"giraffe\") in play/GameData/Levels/1.\n",
         game::SpellingLevel{"giraffe", "qz"}},
        {{"new-order", "2", "--sentence", "Is the caf\xC3\xA9 open?", "--dir", "play"},
         "Wrote word-order level 2 in play/GameData/Levels/2.\n",
         game::OrderLevel{"Is the caf\xC3\xA9 open?", {"Is", "the", "caf\xC3\xA9", "open?"}}},
        // The right word's place comes from where the word stands.
        {{"new-choice", "3", "--word", "dog", "--picture", "in/dog.png", "--dir", "play", "dig",
          "dot", "dog", "log"},
         "Wrote word-choice level 3 (\"dog\" among \"dig\", \"dot\", \"dog\", \"log\") in "
         "play/GameData/Levels/3.\n",
         game::ChoiceLevel{"dog", 3, {"dig", "dot", "dog", "log"}}},
    };
    for (const auto& c : cases) {
        const Outcome result = runTool(c.args);
        ASSERT_EQ(result.status, tools::kOk) << c.args[0] << "\n" << result.err;
        EXPECT_EQ(result.out, c.said);
    }

    // Only now, after the last writing command: "in/..." and "--dir play" are meant from the outer
    // folder. From here on the source pictures are reached through "../in".
    QDir::setCurrent("play");
    // Row k holds level k + 1. The comparison covers the kind as well as its fields, so a spelling
    // level read back as another kind would fail.
    for (std::size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(kindLevel(std::to_string(k + 1)), cases[k].level) << cases[k].args[0];
    EXPECT_NE(readBytes(game::descriptionPath("2")).find("caf\xE9"), std::string::npos)
        << "stored as Windows-1252, since it fits";
    EXPECT_NEAR(game::loadCellPicture(game::picturePath("1", 1), {97, 89}).pixelColor(1, 1).hue(),
                QColor(Qt::blue).hue(), 8)
        << "the JPEG is stored as PNG";
    // Level 3 was given a PNG, which is copied byte for byte, whereas the JPEG of level 1 had to
    // be converted and is compared by its hue.
    EXPECT_EQ(readBytes(game::picturePath("3", 1)), readBytes("../in/dog.png"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(game::picturePath("2", 1))))
        << "an order level shows no picture";
    // Without a folder argument the check looks at the working directory, which is "play" at this
    // point.
    const Outcome check = runTool({"check"});
    EXPECT_EQ(check.status, tools::kOk);
    EXPECT_EQ(check.out, "All 3 levels look fine.\n");
}

TEST(NewKindLevel, RefusesWhatTheGameWouldRefuseForTheCheckReasonAndLeavesNothingBehind) {
    struct Refusal {
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Builds a spelling command for level 5 and adds a good picture unless the case brings its
    // own, since the same option given twice would be refused for that instead. The match is on
    // "--picture" exactly, so the case with "--pictures" still gets the good picture and meets the
    // refusal for using both.
    const auto spelling = [](const std::string& word, std::vector<std::string> rest = {}) {
        std::vector<std::string> args{"new-spelling", "5", "--word", word};
        args.insert(args.end(), rest.begin(), rest.end());
        if (std::find(rest.begin(), rest.end(), "--picture") == rest.end())
            args.insert(args.end(), {"--picture", "in/good.png"});
        return args;
    };
    const auto order = [](const std::string& sentence) {
        return std::vector<std::string>{"new-order", "5", "--sentence", sentence};
    };
    // The word is "cat" throughout and stands second in the usual four. A case changes either the
    // options or the words: with "--answer 1" the right word would be "cot", which is not the
    // level's word, and the refusal says so.
    const auto choice = [](std::vector<std::string> rest,
                           std::vector<std::string> words = {"cot", "cat", "cut", "cap"}) {
        std::vector<std::string> args{"new-choice", "5",         "--word",
                                      "cat",        "--picture", "in/good.png"};
        args.insert(args.end(), rest.begin(), rest.end());
        args.insert(args.end(), words.begin(), words.end());
        return args;
    };
    const Refusal cases[] = {
        {spelling("Cat"), tools::kProblems, "the word to spell may hold only the letters a-z"},
        {spelling("at"), tools::kProblems, "the word to spell must have 3 to 10 letters"},
        {spelling("cat", {"--extra", "wxyz"}), tools::kProblems,
         "the extra letters on line 3 must be at most 3 of the letters a-z"},
        {spelling(""), tools::kProblems, "the word is empty"},
        {spelling("cat", {"--picture", "in/broken.png"}), tools::kProblems, "picture 1 ("},
        {spelling("cat", {"--pictures", "link"}), tools::kUsage,
         "--pictures is for a picture from the library; it is not used with --picture"},
        {{"new-spelling", "5", "--word", "cat", "--library", "nowhere"},
         tools::kProblems,
         "cannot read the picture library's index"},
        {{"new-spelling", "07", "--word", "cat"},
         tools::kUsage,
         "the level number must be a whole number from 1 to 2147483647 without leading zeros, "
         "not '07'"},
        {{"new-spelling", "5", "cat"}, tools::kUsage, "new-spelling takes the level number only"},
        {order("Cats sleep."), tools::kProblems, "the sentence must have at least 3 words"},
        {order("The  cat sits."), tools::kProblems,
         "the sentence's words must be separated by single spaces"},
        {order(std::string(61, 'a')), tools::kProblems,
         "the sentence is 61 characters long; a level file keeps at most 60"},
        {order("The cat\nsits."), tools::kProblems, "the sentence holds a line break"},
        {{"new-order", "5", "The", "cat", "sits."},
         tools::kUsage,
         "new-order takes the level number only"},
        {choice({"--answer", "1"}), tools::kProblems,
         "the right word must be the level's word, as line 2 writes it"},
        {choice({}, {"cot", "cut", "cap", "cup"}), tools::kUsage,
         "\"cat\" is not one of the four words"},
        {choice({}, {"cot", "cat", "cut", "cat"}), tools::kProblems,
         "words 2 and 4 are both \"cat\"; the four words must differ"},
        {choice({}, {"cot", "cat", "c\tt", "cap"}), tools::kProblems,
         "a value holds a control character, such as a tab"},
        {choice({}, {"cot", "cat", "cut"}), tools::kUsage,
         "new-choice needs the level number and four words, or the level number alone for "
         "words from the picture library; got 3 words"},
        {choice({"--seed", "4"}), tools::kUsage, "--seed is for words from the picture library"},
        {choice({"--answer", "5"}), tools::kUsage,
         "--answer must be a number from 1 to 4, not '5'"},
        {{"new-choice", "1", "--word", "cat", "--picture", "in/good.png", "cot", "cat", "cut",
          "cap"},
         tools::kProblems,
         "level 1 exists already"},
    };
    for (const auto& c : cases) {
        TempCwd cwd;
        writeSentenceLevel("1");
        writeBytes("in/good.png", encoded("PNG"));
        // Half a picture, for the case where the word is fine and the picture is not; the other
        // cases use the whole one.
        writeBytes("in/broken.png", encoded("PNG").substr(0, 50));
        const Outcome result = runTool(c.args);
        const std::string label = c.args[0] + " / " + c.message;
        EXPECT_EQ(result.status, c.status) << label << "\n" << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << label << "\n" << result.err;
        // The list must be exactly level 1, so a refused command may leave neither a level 5 nor a
        // temporary name behind.
        EXPECT_EQ(levelNames(), std::vector<std::string>{"1"}) << label;
    }
}

// Levels 1-3: a spelling, an order and a choosing level with nothing wrong.
void writeKindTree() {
    // The extra letters "xz" are optional, at most three, and do not occur in "cat". Level 2 gets
    // no picture, as order levels show none, while levels 1 and 3 each need image1.png.
    writeBytes(levelPath("1", "datelevel.txt"),
               "Exercise: spell word\r\nSound text: cat\r\nExtra letters: xz\r\n");
    writeBytes(levelPath("1", "image1.png"), encoded("PNG"));
    writeBytes(levelPath("2", "datelevel.txt"),
               "Exercise: order words\r\nSound text: The cat sits on the mat.\r\n");
    writeBytes(levelPath("3", "datelevel.txt"),
               "Exercise: choose word\r\nSound text: cat\r\nRight word: 2\r\n"
               "Word:   cot\r\nWord:   cat\r\nWord:   cut\r\nWord:   cap\r\n");
    writeBytes(levelPath("3", "image1.png"), encoded("PNG"));
}

TEST(LevelCheck, NamesWhatIsWrongWithEachBrokenLevelOfTheFurtherKinds) {
    const struct {
        const char* fault;
        std::function<void()> breakIt;
        // The complete output of the check, closing count included, so a second finding that
        // nobody expected would fail the case too.
        const char* report;
    } cases[] = {
        {"spelling word in capitals",
         [] {
             writeBytes(levelPath("1", "datelevel.txt"),
                        "Exercise: spell word\r\nSound text: Cat\r\n");
         },
         "level 1: the word to spell may hold only the letters a-z\n1 problem in 1 level.\n"},
        {"spelling without its picture", [] { QFile::remove("GameData/Levels/1/image1.png"); },
         "level 1: missing picture image1.png\n1 problem in 1 level.\n"},
        {"order words two spaces apart",
         [] {
             writeBytes(levelPath("2", "datelevel.txt"),
                        "Exercise: order words\r\nSound text: The cat  sits.\r\n");
         },
         "level 2: the sentence's words must be separated by single spaces\n"
         "1 problem in 1 level.\n"},
        {"order words all alike",
         [] {
             writeBytes(levelPath("2", "datelevel.txt"),
                        "Exercise: order words\r\nSound text: la la la\r\n");
         },
         "level 2: the sentence's words are all alike, so they cannot be put out of order\n"
         "1 problem in 1 level.\n"},
        {"choice answer out of range",
         [] {
             writeBytes(levelPath("3", "datelevel.txt"),
                        "Exercise: choose word\r\nSound text: cat\r\nRight word: 5\r\n"
                        "Word:   cot\r\nWord:   cat\r\nWord:   cut\r\nWord:   cap\r\n");
         },
         "level 3: the right word on line 3 must be a number from 1 to 4\n1 problem in 1 level.\n"},
        {"choice picture that is a JPEG",
         [] { writeBytes(levelPath("3", "image1.png"), encoded("JPEG")); },
         "level 3: picture image1.png cannot be shown: The file is not a PNG picture\n"
         "1 problem in 1 level.\n"},
        {"choice without its last word or its picture",
         [] {
             writeBytes(levelPath("3", "datelevel.txt"),
                        "Exercise: choose word\r\nSound text: cat\r\nRight word: 2\r\n"
                        "Word:   cot\r\nWord:   cat\r\nWord:   cut\r\n");
             QFile::remove("GameData/Levels/3/image1.png");
         },
         "level 3: each of the four words on lines 4 to 7 must be written\n"
         "level 3: missing picture image1.png\n2 problems in 1 level.\n"},
    };
    for (const auto& c : cases) {
        TempCwd cwd;
        writeKindTree();
        c.breakIt();
        const Outcome result = runTool({"check"});
        EXPECT_EQ(result.status, tools::kProblems) << c.fault;
        EXPECT_EQ(result.out, c.report) << c.fault;
    }
    // The same tree left unbroken must pass; otherwise the findings above might come from
    // writeKindTree and not from the change each case makes.
    TempCwd cwd;
    writeKindTree();
    const Outcome result = runTool({"check"});
    EXPECT_EQ(result.status, tools::kOk);
    EXPECT_EQ(result.out, "All 3 levels look fine.\n");
}

// One row of the test library. The fields become columns of index.tsv, and a row's place in the
// table also names its picture file.
struct LibraryWord {
    const char* word;
    const char* theme;
    int grade;
    // Words with the same text here count as sounding alike: pear and pair both have "pee", so
    // neither may be offered as a wrong choice for the other.
    const char* sounds;
    // A word that must not be offered beside this one, or "-" for none. The table names such pairs
    // from both sides, as with cat and kitten.
    const char* avoid;
};

// Enough pictures for picture levels; cat and kitten, hat and cap are easy to
// take for each other, pear and pair sound alike, and two first words are no
// words to spell (too long, a space).
const LibraryWord kLibraryWords[] = {
    {"cat", "animals", 1, "kat", "kitten"},
    {"kitten", "animals", 2, "kitn", "cat"},
    {"bat", "animals", 2, "bat", "-"},
    {"rat", "animals", 2, "rat", "-"},
    {"dog", "animals", 1, "dog", "-"},
    {"frog", "animals", 2, "frog", "-"},
    {"pig", "animals", 1, "pig", "-"},
    {"horse", "animals", 1, "hoos", "-"},
    {"elephant", "animals", 1, "elifnt", "-"},
    {"hippopotamus", "animals", 1, "hipopotamas", "-"},
    {"polar bear", "animals", 1, "poula bea", "-"},
    {"bear", "animals", 2, "bea", "-"},
    {"pear", "fruit and vegetables", 1, "pee", "-"},
    {"pair", "clothes", 2, "pee", "-"},
    {"hat", "clothes", 1, "hat", "cap"},
    {"cap", "clothes", 2, "kap", "hat"},
    {"coat", "clothes", 1, "kout", "-"},
    {"car", "transport", 1, "kaa", "-"},
    {"bus", "transport", 1, "bas", "-"},
    {"cake", "food", 1, "keik", "-"},
    {"egg", "food", 1, "eg", "-"},
};

// Writes the library into ./lib, each picture a 4x4 PNG of its own colour;
// returns its absolute path.
std::string writeLibrary() {
    std::string index = "# word\ttheme\tsource\tlicence\tfile\tgrade\tsounds\tavoid\n";
    int k = 0;
    for (const auto& w : kLibraryWords) {
        const std::string file = "emoji/" + std::to_string(k) + ".png";
        // The row number k gives both the file name and the hue, so no two pictures are alike.
        // Hues go up by 17, which makes 340 for the last row, k = 20. Qt takes hues up to 359, so
        // a row at k = 22 would ask for 374 and need a smaller step.
        writeBytes("lib/" + file, encoded("PNG", QColor::fromHsv(k * 17, 200, 200)));
        index += std::string(w.word) + "\t" + w.theme + "\tNoto Color Emoji\tApache-2.0\t" + file +
                 "\t" + std::to_string(w.grade) + "\t" + w.sounds + "\t" + w.avoid + "\n";
        ++k;
    }
    writeBytes("lib/index.tsv", index);
    // The path is absolute because some tests change to another folder between writing the library
    // and using it.
    return QDir("lib").absolutePath().toStdString();
}

// The picture of `word` in the library at `library`, as bytes.
std::string libraryPicture(const std::string& library, const std::string& word) {
    // Finds the picture by the word's place in the table, the same number writeLibrary used for
    // the file name, so the two must change together. A word that is not in the table gives an
    // empty string.
    for (std::size_t k = 0; k < std::size(kLibraryWords); ++k)
        if (kLibraryWords[k].word == word)
            return readBytes(library + "/emoji/" + std::to_string(k) + ".png");
    return {};
}

// A picture level that teaches `word`.
void teach(const std::string& n, const std::string& word) {
    // The sound text is what counts as the taught word when a pack is made. This description uses
    // the "Exercise:" and "Right picture:" labels, where writePictureLevel uses "Type:" and
    // "Answer number:".
    writeBytes(levelPath(n, "datelevel.txt"),
               "Exercise: select picture\r\nRight picture: 1\r\nSound text: " + word + "\r\n");
    for (int k = 1; k <= 15; ++k)
        writeBytes(levelPath(n, "image" + std::to_string(k) + ".png"), encoded("PNG"));
}

TEST(KindPack, SpellingTakesTaughtWordsFirstShortOnesFirstWithSpareLettersNotInTheWord) {
    TempCwd cwd;
    const std::string library = writeLibrary();
    teach("1", "horse");
    teach("2", "elephant");
    // Only the first number and the count vary. The theme, the seed and the library stay the same,
    // so a second call differs from the first just by the levels already in the folder.
    const auto pack = [&](const char* from, const char* count) {
        return runTool({"make-pack", "--kind", "spelling", "--theme", "animals", "--from", from,
                        "--count", count, "--seed", "7", "--library", library});
    };
    Outcome result = pack("3", "4");
    ASSERT_EQ(result.status, tools::kOk) << result.err;
    EXPECT_EQ(result.out, "Wrote spelling levels 3 to 6 (animals) in GameData/Levels.\n");
    // A second run goes on with the words no spelling level asks for yet.
    ASSERT_EQ(pack("7", "2").status, tools::kOk);
    // The taught words horse and elephant come first, the shorter ahead of the longer. Then come
    // the grade 1 words cat, dog and pig, and then bat, which stands before dog in the library but
    // has grade 2. The second number is how many spare letters the level gets: none for three
    // letters, one for horse, two for elephant.
    const std::pair<const char*, std::size_t> expected[] = {
        {"horse", 1}, {"elephant", 2}, {"cat", 0}, {"dog", 0}, {"pig", 0}, {"bat", 0}};
    // Levels start at 3, so row k is level k + 3: the first pack fills rows 0 to 3 and the second
    // rows 4 and 5.
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const std::string n = std::to_string(k + 3);
        const auto level = std::get<game::SpellingLevel>(kindLevel(n));
        const auto [word, extra] = expected[k];
        EXPECT_EQ(level.word, word) << "level " << n;
        EXPECT_EQ(level.extraLetters.size(), extra) << word;
        // Searches the extra letters for any letter of the word. A spare letter that also belongs
        // to the word would fit into it, so none may be found.
        EXPECT_EQ(level.extraLetters.find_first_of(word), std::string::npos)
            << word << " / " << level.extraLetters;
        EXPECT_EQ(readBytes(game::picturePath(n, 1)), libraryPicture(library, word)) << word;
    }
    EXPECT_TRUE(game::checkLevels().findings.empty()) << describe(game::checkLevels().findings);

    // Of the animals ten have 3 to 8 letters a-z; hippopotamus is too long and polar bear has a
    // space. Six are used by now, which leaves kitten, rat, frog and bear, the 4 the message
    // reports.
    result = pack("9", "50");
    EXPECT_EQ(result.status, tools::kProblems);
    EXPECT_EQ(result.err, "quillory-levels: the theme \"animals\" has 4 words of 3 to 8 letters "
                          "a-z that no spelling level in this folder asks for yet, not 50\n");
    // The same seed makes the same levels.
    QDir().mkpath("again");
    {
        // Works inside "again" until the end of the block, after which paths are meant from the
        // outer folder once more. The two taught levels have to be repeated there, since they
        // decide which words come first.
        tools::InFolder in("again");
        teach("1", "horse");
        teach("2", "elephant");
    }
    ASSERT_EQ(runTool({"make-pack", "--kind", "spelling", "--theme", "animals", "--from", "3",
                       "--count", "4", "--seed", "7", "--library", library, "--dir", "again"})
                  .status,
              tools::kOk);
    for (const char* n : {"3", "4", "5", "6"})
        EXPECT_EQ(readBytes("again/" + game::descriptionPath(n)),
                  readBytes(game::descriptionPath(n)))
            << "level " << n;
}

TEST(KindPack, AWordIsChosenAmongLookAlikesNeverOneAChildCouldTakeForItsPicture) {
    TempCwd cwd;
    const std::string library = writeLibrary();
    // Words one letter apart from "cat" and of its theme first: bat and rat,
    // then one of hat, car, cap and coat, of other themes; never kitten. Pear
    // goes with bear, never with pair, which sounds like it.
    const struct {
        const char* word;
        // From each set at least one word must be among the choices. Bat and rat have a set each,
        // so both are required beside cat, while any one of hat, car, cap and coat will do for the
        // last place.
        std::vector<std::set<std::string>> others;
    } cases[] = {
        {"cat", {{"bat"}, {"rat"}, {"hat", "car", "cap", "coat"}}},
        {"pear", {{"bear"}}},
    };
    // The seed changes what is picked, so several are tried: the rules must hold whichever way the
    // choice falls, not just for one lucky seed.
    for (std::uint32_t seed = 1; seed <= 6; ++seed) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.word) + ", seed " + std::to_string(seed));
            // A new folder for each run, so that level 1 is free again. The library is still found
            // because its path is absolute.
            TempCwd level;
            const Outcome result = runTool({"new-choice", "1", "--word", c.word, "--seed",
                                            std::to_string(seed), "--library", library});
            ASSERT_EQ(result.status, tools::kOk) << result.err;
            const auto choice = std::get<game::ChoiceLevel>(kindLevel("1"));
            // The place of the right word counts from 1 and the list from 0, hence the step back
            // by one.
            EXPECT_EQ(choice.words[static_cast<std::size_t>(choice.right - 1)], c.word);
            // A set drops repeated words, so having as many entries as there are choices proves
            // that the words all differ.
            const std::set<std::string> words(choice.words.begin(), choice.words.end());
            EXPECT_EQ(words.size(), game::kChoiceCount);
            for (const auto& oneOf : c.others)
                EXPECT_TRUE(std::any_of(oneOf.begin(), oneOf.end(), [&](const std::string& w) {
                    return words.count(w);
                })) << result.out;
            // Checked for both words alike: kitten could be taken for cat and pair sounds like
            // pear, while the other two cannot be choices at all, one being too long and one
            // holding a space.
            for (const char* never : {"kitten", "pair", "hippopotamus", "polar bear"})
                EXPECT_EQ(words.count(never), 0u) << never;
            EXPECT_EQ(readBytes(game::picturePath("1", 1)), libraryPicture(library, c.word));
        }
    }
    // The place of the word, when given, is kept.
    ASSERT_EQ(
        runTool({"new-choice", "2", "--word", "dog", "--answer", "4", "--library", library}).status,
        tools::kOk);
    EXPECT_EQ(std::get<game::ChoiceLevel>(kindLevel("2")).words[3], "dog");
    // A pack asks for each word once.
    ASSERT_EQ(runTool({"make-pack", "--kind", "choice", "--theme", "clothes", "--from", "3",
                       "--count", "2", "--seed", "1", "--library", library})
                  .status,
              tools::kOk);
    // The clothes theme has four usable words: pair, hat, cap and coat. The pack before took two
    // of them, so asking for three more must fail and name the two that are left.
    const Outcome tooMany = runTool({"make-pack", "--kind", "choice", "--theme", "clothes",
                                     "--from", "5", "--count", "3", "--library", library});
    EXPECT_EQ(tooMany.status, tools::kProblems);
    EXPECT_NE(tooMany.err.find("has 2 words of 3 to 8 letters a-z that no word-choice level"),
              std::string::npos)
        << tooMany.err;
}

TEST(KindPack, OrderLevelsTakeEachSentenceOfTheFileOnceTheFewestWordsFirst) {
    TempCwd cwd;
    writeBytes("s.tsv", "# topic\tbefore\tright\tafter\twrong\n"
                        "is\tThe cat\tis\ton the big red mat in the sun.\ta,b\n"
                        "am\tI\tam\thappy.\tis,are\n"
                        "he\tTom is my brother.\tHe\tis ten.\tShe,It\n"
                        "runs\tThe dog\truns\tfast.\trun,ran\r\n"
                        "can\tBirds\tcan\tsing.\tcans\n"
                        "are\tWe\tare\tat school.\tis,am\n"
                        "am\tI\tam\thappy.\tis,are\n");
    const auto pack = [](const char* from, const char* count) {
        return runTool({"make-pack", "--kind", "order", "--sentences", "s.tsv", "--from", from,
                        "--count", count});
    };
    Outcome result = pack("1", "2");
    ASSERT_EQ(result.status, tools::kOk) << result.err;
    EXPECT_EQ(result.out, "Wrote word-order levels 1 to 2 in GameData/Levels.\n");
    ASSERT_EQ(pack("3", "2").status, tools::kOk);
    // The two sentences of three words come before the two of four, and those of equal length keep
    // the order of the file. The first call takes the first two, and the second goes on from there
    // because it passes over sentences the folder's order levels already have.
    const char* const expected[] = {"I am happy.", "Birds can sing.", "The dog runs fast.",
                                    "We are at school."};
    for (std::size_t k = 0; k < std::size(expected); ++k)
        EXPECT_EQ(std::get<game::OrderLevel>(kindLevel(std::to_string(k + 1))).sentence,
                  expected[k]);
    // Eleven words, and two sentences on one line, make no order level.
    result = pack("5", "1");
    EXPECT_EQ(result.status, tools::kProblems);
    EXPECT_NE(result.err.find("has 0 sentences of 3 to 8 words that no word-order level in "
                              "this folder has yet, not 1"),
              std::string::npos)
        << result.err;

    // Options that belong to another kind of pack are refused as wrong usage and not quietly
    // passed over, so an author learns that the option would have had no effect.
    const std::pair<std::vector<std::string>, const char*> refusals[] = {
        {{"--theme", "animals"}, "--theme is not used for order levels"},
        {{"--seed", "1"}, "--seed is not used for order levels"},
        {{"--kind", "spelling", "--theme", "animals", "--sentences", "s.tsv"},
         "--sentences is not used for spelling levels"},
        {{"--kind", "sentence"},
         "--kind must be picture, spelling, choice or order, not "
         "'sentence'"},
    };
    for (const auto& [extra, message] : refusals) {
        std::vector<std::string> args{
            "make-pack", "--kind", "order", "--sentences", "s.tsv", "--from", "9", "--count", "1"};
        // One that names its own kind stands in for the order pack's.
        if (extra.front() == "--kind")
            args.erase(args.begin() + 1, args.begin() + 5);
        // For a row that names its own kind, the arguments "--kind", "order", "--sentences" and
        // "s.tsv" are gone by now, leaving the first level and the count. Without that removal
        // "--kind" would be there twice, and that would be refused first.
        args.insert(args.end(), extra.begin(), extra.end());
        result = runTool(args);
        EXPECT_EQ(result.status, tools::kUsage) << message;
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
    // The four levels of the two good packs are still all there is: neither the request for a
    // fifth nor any of the refused commands wrote a level.
    EXPECT_EQ(levelNames().size(), 4u);
}

} // namespace

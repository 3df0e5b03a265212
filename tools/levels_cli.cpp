// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/levels_cli.h"

#include "tools/arguments.h"
#include "tools/classroom_cli.h"
#include "tools/kinds_cli.h"
#include "tools/library_cli.h"
#include "tools/picture_library.h"

#include "game/glosses.h"
#include "game/levelcheck.h"
#include "game/newlevel.h"
#include "game/paths.h"
#include "runtime/errors.h"
#include "runtime/textfile.h"
#include "runtime/translate.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

namespace tools {

namespace {

// The tool prints bytes as it was given them (paths, level texts), so its
// templates are filled by the runtime, not by QString.
using rt::translate;
using rt::withArgs;

// Runs the quillory-levels tool: it picks the command from the first argument, hands the rest on
// and turns what goes wrong into a message and an exit status. Checking a folder and writing
// picture and sentence levels are done here, while the other commands go to functions of their
// own. Commands write their results to out and report trouble by throwing, so runLevelsTool alone
// writes to err. Those that write a level resolve file names first, then move to DIR with InFolder
// and work from there.
const char* const kMainHelp =
    QT_TRANSLATE_NOOP("LevelsTool", R"(Usage: quillory-levels COMMAND [ARGUMENTS]

Helps level authors write Quillory levels without counting columns by hand.

Commands:
  check [DIR]          list every level a player could not open or never solve
  new-picture N ...    write picture level N: a spoken word and fifteen pictures
  new-sentence N ...   write sentence level N: a sentence with a blank and eight words
  new-spelling N ...   write spelling level N: a word to build from its letters
  new-order N ...      write word-order level N: a sentence to put in order
  new-choice N ...     write word-choice level N: a picture and four words
  library search WORD  list the picture library's pictures of a word
  make-picture N ...   write picture level N from the picture library
  make-pack ...        write a run of levels of one kind from the library
  add-pack [DIR]       append the starter pack after the last level in DIR
  seed DIR             give a new data folder DIR the starter pack
  classroom-setup ...  set up a classroom's server: a login for each computer

DIR is the folder that holds GameData, the folder the game is started in; it
is the current folder unless given. Run 'quillory-levels COMMAND --help' for
the arguments of a command.
)");

// The statuses promised at the end have to match the code: check returns kOk or kProblems, and
// runLevelsTool returns kUsage for a UsageError.
const char* const kCheckHelp = QT_TRANSLATE_NOOP("LevelsTool", R"(Usage: quillory-levels check [DIR]

Reads every level in DIR/GameData/Levels the way the game does (DIR is the
current folder unless given) and prints one line for each problem that keeps
a player from opening or solving a level:

  level <n>: <what is wrong>

It finds missing descriptions, unknown exercise types (a trailing space
included), answers that are not numbers or out of range, missing or
unreadable pictures, folders the game never finds (such as '07' for level 7),
links in GameData/Levels that lead back to themselves, nowhere, or out of
the folder, and levels that players cannot reach: the level selector only
pages on while levels 11, 21, 31, ... exist, and "Next Level" only leads
from the level just before.

Exit status: 0 when every level looks fine, 1 when problems were found,
2 on a usage error.
)");

// Fifteen is written out here, while newPicture counts with game::kPictureCount, so the two have
// to be changed together.
const char* const kPictureHelp = QT_TRANSLATE_NOOP(
    "LevelsTool",
    R"(Usage: quillory-levels new-picture N --word WORD --answer K [--dir DIR] IMAGE1 ... IMAGE15

Writes picture level N into DIR/GameData/Levels/N: the sound button speaks
WORD and the player finds it among the fifteen pictures. Picture K is the
right one.

  --word WORD   what the sound button speaks, at most 60 characters
  --answer K    the number of the right picture, 1 to 15
  --dir DIR     the folder that holds GameData (default: the current folder);
                GameData/Levels is made when it is missing

IMAGE1 ... IMAGE15 are the fifteen pictures in order, in any format the
system can read (PNG, JPEG, BMP, GIF, ...); each is stored as PNG.

N is written as the game names level folders: 7, not 07. An existing level
is never overwritten. Texts stay on one line; the level file is written in
Windows-1252 when they fit it and in UTF-8 otherwise. Nothing is left behind
when a level is refused.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
)");

// The three texts are all fetched with required, so a sentence that begins with the blank still
// needs --before "" on the command line.
const char* const kSentenceHelp = QT_TRANSLATE_NOOP(
    "LevelsTool",
    R"(Usage: quillory-levels new-sentence N --say TEXT --before TEXT --after TEXT --answer K [--dir DIR] WORD1 ... WORD8

Writes sentence level N into DIR/GameData/Levels/N: the sentence shows the
text before the blank, the blank and the text after it; the player drags the
right word of eight into the blank.

  --say TEXT     what the sound button speaks, usually the whole sentence
  --before TEXT  the sentence before the blank (may be empty: "")
  --after TEXT   the sentence after the blank (may be empty: "")
  --answer K     the number of the right word, 1 to 8
  --dir DIR      the folder that holds GameData (default: the current folder);
                 GameData/Levels is made when it is missing

Each text and each word holds at most 60 characters on one line; the level
file is written in Windows-1252 when they fit it and in UTF-8 otherwise. N is
written as the game names level folders: 7, not 07. An existing level is
never overwritten.

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
)");

// Used by new-picture and new-sentence before anything else is read from the arguments. It tests
// whether levelNumber finds a number at all and throws away the value, because the level is
// written under the text as typed.
void checkLevelNumber(const std::string& n) {
    if (!game::levelNumber(n))
        //: %1 is the value given.
        throw UsageError(
            withArgs(translate("LevelsTool", "the level number must be a whole number from 1 to "
                                             "2147483647 without leading zeros, not '%1'"),
                     {n}));
}

// A level number in decimal as the findings give it ("0" too), before another.
bool numericallyBefore(const game::LevelFinding& a, const game::LevelFinding& b) {
    // A shorter number is a smaller one, and numbers of equal length sort as text: 9 comes before
    // 10 by length, 11 before 21 by its digits. This holds for digits without leading zeros, and
    // nothing is converted, so no length can overflow.
    return a.level.size() != b.level.size() ? a.level.size() < b.level.size() : a.level < b.level;
}

// The glosses.txt files the game cannot read, each problem a finding of its
// level. The game plays such a level without the meanings it cannot read, so
// a finding here never stops a level from counting.
void addGlossFindings(std::vector<game::LevelFinding>& findings) {
    bool added = false;
    // kLevels is a relative path, so check must have entered DIR already. Only folders are listed,
    // and in the order of their names, where 10 comes before 9.
    for (const QString& name : QDir(QString::fromStdString(std::string(game::kLevels)))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const std::string level = name.toStdString();
        const std::optional<int> n = game::levelNumber(level);
        // Names that are not level numbers, and folders the game does not count as a level, are
        // passed over here; checkLevels has its own findings and notes for the levels folder.
        if (!n || !game::levelExists(*n))
            continue;
        const std::string file = "GameData/Levels/" + level + "/" + game::kGlossesFile;
        // One file can have several problems, and each becomes a finding of its own under the same
        // level number.
        for (const std::string& problem : game::readGlosses(game::levelFolder(level)).problems) {
            //: %1 is a level's glosses file, %2 what is wrong with it.
            findings.push_back(
                {level, withArgs(translate("LevelsTool", "%1: %2 (the level still plays, "
                                                         "without these meanings)"),
                                 {file, problem})});
            added = true;
        }
    }
    // The new findings stand at the end and must move to their levels: 3 and 12 from checkLevels
    // with an added 9 become 3, 9, 12. The sort is stable, so within a level the findings of
    // checkLevels stay ahead of those about glosses. With nothing added, their order is left
    // alone.
    if (added)
        std::stable_sort(findings.begin(), findings.end(), numericallyBefore);
}

int check(const std::vector<std::string>& args, std::ostream& out) {
    // The empty list means that check knows no options that take a value; the folder is a plain
    // argument.
    const Arguments parsed = parseArguments(args, {});
    if (parsed.help) {
        out << translate("LevelsTool", kCheckHelp);
        return kOk;
    }
    if (parsed.positional.size() > 1)
        throw UsageError(translate("LevelsTool", "check takes one folder at most"));
    const std::string dir = parsed.positional.empty() ? "." : parsed.positional.front();

    InFolder in(dir);
    // Tested after the move, so the path is relative to DIR. A missing folder is a usage error,
    // most likely a wrong DIR, and is kept apart from an existing folder without levels, which is
    // reported as fine below.
    if (!rt::directoryExists("./GameData/Levels"))
        //: %1 is a folder.
        throw UsageError(withArgs(translate("LevelsTool", "there is no GameData/Levels folder in "
                                                          "'%1'; name the folder that holds "
                                                          "GameData"),
                                  {dir}));
    game::LevelCheck result = game::checkLevels();
    // Has to come before the findings are printed and counted, because the report, the totals and
    // the exit status all read this one list.
    addGlossFindings(result.findings);
    for (const auto& finding : result.findings)
        //: One line of the check's report: %1 is a level's number, %2 what is wrong with it.
        out << withArgs(translate("LevelsTool", "level %1: %2"), {finding.level, finding.reason})
            << '\n';
    // Ignored names are printed as notes only; they are not findings and leave the exit status as
    // it is.
    for (const auto& name : result.ignoredNames)
        //: %1 is a name in the levels folder.
        out << withArgs(translate("LevelsTool", "note: '%1' in GameData/Levels is not a level "
                                                "number; the game ignores it"),
                        {name})
            << '\n';

    // A finding about glosses counts like any other, so a level that still plays without its
    // meanings also makes the check end with kProblems.
    if (!result.findings.empty()) {
        // The set counts each level once: two findings in level 3 and one in level 9 are reported
        // as 3 problems in 2 levels.
        std::set<std::string> levels;
        for (const auto& finding : result.findings)
            levels.insert(finding.level);
        const std::string problems = std::to_string(result.findings.size());
        const std::string where = std::to_string(levels.size());
        // One problem is in one level.
        if (result.findings.size() == 1)
            out << withArgs(translate("LevelsTool", "%1 problem in %2 level."), {problems, where});
        else if (levels.size() == 1)
            out << withArgs(translate("LevelsTool", "%1 problems in %2 level."), {problems, where});
        else
            out << withArgs(translate("LevelsTool", "%1 problems in %2 levels."),
                            {problems, where});
        out << '\n';
        return kProblems;
    }
    // None, one and several each have a whole sentence of their own, so a translation need not
    // build a plural from parts. A folder without levels also ends with kOk.
    if (result.levelCount == 0)
        out << translate("LevelsTool", "There are no levels in GameData/Levels yet.");
    else if (result.levelCount == 1)
        out << translate("LevelsTool", "The one level looks fine.");
    else
        out << withArgs(translate("LevelsTool", "All %1 levels look fine."),
                        {std::to_string(result.levelCount)});
    out << '\n';
    return kOk;
}

int newPicture(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(args, {"--word", "--answer", "--dir"});
    if (parsed.help) {
        out << translate("LevelsTool", kPictureHelp);
        return kOk;
    }
    // The level number and fifteen pictures make sixteen arguments. The test is for the exact
    // number, which makes front() and the index k + 1 below valid.
    if (parsed.positional.size() != 1 + game::kPictureCount)
        //: %1 is the number of pictures a level needs, %2 the number of arguments given.
        throw UsageError(withArgs(
            translate("LevelsTool", "new-picture needs the level number "
                                    "and %1 pictures, got %2 arguments"),
            {std::to_string(game::kPictureCount), std::to_string(parsed.positional.size())}));
    // Refers into parsed, which lives to the end of the function, so the number can still be used
    // in the message after the level has been written.
    const std::string& n = parsed.positional.front();
    checkLevelNumber(n);
    game::NewPictureLevel level;
    level.word = required(parsed, "--word");
    // The answer stays a number counted from 1: picture K is the argument K places after the level
    // number, and it ends up at pictures[K - 1].
    level.answer =
        answerNumber(required(parsed, "--answer"), static_cast<int>(game::kPictureCount));
    // The pictures are named from here; the level is written from DIR.
    for (std::size_t k = 0; k < game::kPictureCount; ++k)
        level.pictures[k] = absolute(parsed.positional[k + 1]);

    const std::string dir = option(parsed, "--dir", ".");
    // Comes after the loop that makes the pictures absolute; moved ahead of it, relative names
    // would be looked for in DIR.
    InFolder in(dir);
    game::writePictureLevel(n, level);
    if (dir == ".")
        //: %1 is the level's number.
        out << withArgs(translate("LevelsTool", "Wrote picture level %1 in GameData/Levels/%1."),
                        {n});
    else
        //: %1 is the level's number, %2 the folder that holds GameData.
        out << withArgs(translate("LevelsTool", "Wrote picture level %1 in %2/GameData/Levels/%1."),
                        {n, dir});
    out << '\n';
    return kOk;
}

int newSentence(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed =
        parseArguments(args, {"--say", "--before", "--after", "--answer", "--dir"});
    if (parsed.help) {
        out << translate("LevelsTool", kSentenceHelp);
        return kOk;
    }
    // One number and eight words make nine arguments. A word of the sentence left outside its
    // quotes also ends up among them, and the message then shows a count that is too high.
    if (parsed.positional.size() != 1 + game::kWordOptionCount)
        //: %1 is the number of words a level needs, %2 the number of arguments given.
        throw UsageError(withArgs(
            translate("LevelsTool", "new-sentence needs the level number "
                                    "and %1 words, got %2 arguments"),
            {std::to_string(game::kWordOptionCount), std::to_string(parsed.positional.size())}));
    const std::string& n = parsed.positional.front();
    checkLevelNumber(n);
    game::NewSentenceLevel level;
    level.say = required(parsed, "--say");
    level.before = required(parsed, "--before");
    level.after = required(parsed, "--after");
    level.answer =
        answerNumber(required(parsed, "--answer"), static_cast<int>(game::kWordOptionCount));
    // Word K goes to words[K - 1] while answer keeps the K that was typed, so --answer 3 means
    // words[2].
    for (std::size_t k = 0; k < game::kWordOptionCount; ++k)
        level.words[k] = parsed.positional[k + 1];

    const std::string dir = option(parsed, "--dir", ".");
    InFolder in(dir);
    game::writeSentenceLevel(n, level);
    if (dir == ".")
        //: %1 is the level's number.
        out << withArgs(translate("LevelsTool", "Wrote sentence level %1 in GameData/Levels/%1."),
                        {n});
    else
        //: %1 is the level's number, %2 the folder that holds GameData.
        out << withArgs(
            translate("LevelsTool", "Wrote sentence level %1 in %2/GameData/Levels/%1."), {n, dir});
    out << '\n';
    return kOk;
}

// Where a usage error points: the command's own --help when the command is
// known, the tool's otherwise.
std::string helpTopic(const std::string& command, const std::vector<std::string>& rest) {
    // Only "library search" has a topic of two words. The result starts with a space because it is
    // joined directly to kProgram in the hint.
    if (command == "library" && !rest.empty() && rest.front() == "search")
        return " library search";
    // These names have to follow the commands that runLevelsTool accepts. One that is absent, or a
    // typing error such as "chek", gives an empty topic, and the hint then leads to the tool's
    // general help.
    const bool known = command == "check" || command == "new-picture" ||
                       command == "new-sentence" || command == "classroom-setup" ||
                       isKindCommand(command) || isLibraryCommand(command);
    return known ? " " + command : "";
}

} // namespace

int runLevelsTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Without a command the help goes to err and the status is kUsage; help that was asked for
    // goes to out with kOk. This test also makes front() and begin() + 1 below valid.
    if (args.empty()) {
        err << translate("LevelsTool", kMainHelp);
        return kUsage;
    }
    const std::string& command = args.front();
    // Declared outside the try block, like command, because the handler for UsageError needs both
    // to find the help topic.
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    try {
        if (command == "--help" || command == "-h" || command == "help") {
            out << translate("LevelsTool", kMainHelp);
            return kOk;
        }
        if (command == "check")
            return check(rest, out);
        if (command == "new-picture")
            return newPicture(rest, out);
        if (command == "new-sentence")
            return newSentence(rest, out);
        // This question must be asked before runKindCommand, which takes any name it does not
        // recognise for new-choice.
        if (isKindCommand(command))
            return runKindCommand(command, rest, out);
        if (isLibraryCommand(command))
            return runLibraryCommand(command, rest, out);
        if (command == "classroom-setup")
            return classroomSetup(rest, out);
        // Thrown inside the try block, so an unknown command gets the same message, hint and
        // status as any other usage error.
        throw UsageError(withArgs(translate("LevelsTool", "unknown command '%1'"), {command}));
    } catch (const UsageError& e) {
        //: %1 is a command line to run, such as "quillory-levels check --help".
        err << kProgram << ": " << e.what() << "\n"
            << withArgs(translate("LevelsTool", "Try '%1'."),
                        {kProgram + helpTopic(command, rest) + " --help"})
            << '\n';
        // Usage errors alone get the hint about --help and the status kUsage. The handlers below
        // are for requests that were well formed but could not be carried out, where the help
        // would not explain the failure.
        return kUsage;
    } catch (const game::LevelRefused& e) {
        err << kProgram << ": " << e.what() << '\n';
        return kProblems;
    } catch (const LibraryError& e) {
        err << kProgram << ": " << e.what() << '\n';
        return kProblems;
    } catch (const rt::Exception& e) {
        // Catches errors raised by the runtime. A command has to use one of these four types for
        // its failure to become a message and a status; an exception of another type leaves the
        // function.
        err << kProgram << ": " << e.what() << '\n';
        return kProblems;
    }
}

} // namespace tools

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/library_cli.h"

#include "game/glosses.h"
#include "game/level.h"
#include "game/levelcheck.h"
#include "game/newlevel.h"
#include "game/paths.h"
#include "runtime/errors.h"
#include "runtime/translate.h"
#include "tools/arguments.h"
#include "tools/kinds_cli.h"
#include "tools/levels_cli.h"
#include "tools/library_support.h"
#include "tools/picture_library.h"
#include "tools/seeding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace tools {

namespace {

using rt::translate;
using rt::withArgs;

// Implements the quillory-levels commands that draw on the picture library or the starter pack.
// runLibraryCommand picks a handler by the command's name; the handler parses its arguments,
// prints its help if asked, does its work and returns an exit status, while wrong usage and
// refusals leave as UsageError and game::LevelRefused for the caller. make-picture and make-pack
// choose pictures from the library and hand them to writeLevel inside the target folder. add-pack
// compares the pack with the levels already there and copies in what is new, and seed leaves its
// work to seedDataFolder. Numbers are checked before the first level is written.
constexpr int kSelectorLevels = 500;

// QT_TRANSLATE_NOOP marks the text for the translators but leaves it in English; the lookup
// happens when search prints it. The context "LevelsTool" has to be the same in both places, or
// the translation is not found.
const char* const kSearchHelp = QT_TRANSLATE_NOOP(
    "LevelsTool", R"(Usage: quillory-levels library search WORD [--library DIR] [--stamps DIR]

Lists the pictures of the picture library for WORD, one a line:

  word<TAB>theme<TAB>source<TAB>licence<TAB>file

The library is drawn from Noto Color Emoji when Quillory is built. When
Debian's tuxpaint-stamps-default is installed, its stamps of the library's
words are listed too; they are indexed the first time they are needed.

  --library DIR  the picture library (default: the one installed with the tool)
  --stamps DIR   the stamps folder (default: /usr/share/tuxpaint/stamps)

Exit status: 0 when pictures were found, 1 when none were, 2 on a usage error.
)");

const char* const kMakePictureHelp = QT_TRANSLATE_NOOP(
    "LevelsTool",
    R"(Usage: quillory-levels make-picture N --word WORD [--distractors same|near|far] [--seed S] [--dir DIR]

Writes picture level N from the picture library: the sound button speaks WORD,
one cell shows its picture and the other fourteen show other words, from
WORD's own theme (same), from related themes (near) or from themes far apart
(far, the default). A level never shows two pictures of one word, two words
that sound alike (pear, pair) or two words a child could take for each other
(cat, kitten).

  --seed S       the same S gives the same level every time (default: the clock)
  --dir DIR      the folder that holds GameData (default: the current folder)
  --library DIR  the picture library (default: the one installed with the tool)
  --source emoji|any   pictures from the emoji only (default) or the stamps too
  --pictures copy|link copy the library's pictures into the level (default),
                 or hard-link them where the file system allows: only for a
                 pack being built, whose files nobody opens; a player's level
                 must not share a picture that an image editor could change
                 in the library and in every level at once

Exit status: 0 when the level was written, 1 when it was refused or could
not be written, 2 on a usage error.
)");

// The first usage line is served by makePack itself, the other two by makeKindPack. The defaults
// and grade rules described here are coded separately below, so a change to one needs the same
// change to the other.
const char* const kMakePackHelp = QT_TRANSLATE_NOOP(
    "LevelsTool",
    R"(Usage: quillory-levels make-pack --theme THEME --from N --count K [--distractors same|near|far] [--seed S] [--dir DIR]
       quillory-levels make-pack --kind spelling|choice --theme THEME --from N --count K [--seed S] [--dir DIR]
       quillory-levels make-pack --kind order --sentences FILE --from N --count K [--dir DIR]

Writes picture levels N, N+1, ... N+K-1, one for each of K words of THEME that
no picture level in DIR asks for yet, the words young learners meet first
coming first. Without --distractors the other pictures follow the word's
grade: far apart for the first words, near themes for common ones, the same
theme for rarer ones.

With --kind spelling or choice it writes spelling or word-choice levels of K
words of THEME, 3 to 8 letters a-z, that no level of that kind in DIR asks
for yet: words that DIR's picture levels teach first, then the first words,
the shortest first. A spelling word of 4 or 5 letters gets one extra letter,
a longer word two; a word-choice level shows its word among three that look
like it or share its theme.

With --kind order it writes word-order levels of K sentences of FILE that no
word-order level in DIR has yet, the fewest words first. FILE is in the
format of the starter pack's sentences.tsv: a topic, the text before the
blank, the right word, the text after it and the wrong words, separated by
tabs; a line gives its sentence with the blank filled when that is one
sentence of 3 to 8 words.

  --kind KIND    picture (default), spelling, choice or order
  --sentences FILE  the sentences of word-order levels
  --seed S       the same S gives the same levels every time (default: the clock)
  --dir DIR      the folder that holds GameData (default: the current folder)
  --library DIR  the picture library (default: the one installed with the tool)
  --source emoji|any   pictures from the emoji only (default) or the stamps too
  --pictures copy|link copy the library's pictures into the levels (default),
                 or hard-link them where the file system allows: only for a
                 pack being built, whose files nobody opens

Themes: animals, food, fruit and vegetables, clothes, home, school, transport,
weather and nature, body, jobs, sport and play, music, colours and shapes,
numbers, feelings, family, places.

Exit status: 0 when every level was written, 1 when a level was refused or
could not be written, 2 on a usage error.
)");

const char* const kSeedHelp =
    QT_TRANSLATE_NOOP("LevelsTool", R"(Usage: quillory-levels seed DIR [--pack PACKDIR]

Gives a new player's data folder DIR (made when missing) the starter pack,
as the launcher does on the first start and the level editor does when it
opens an empty folder. Nothing happens when DIR/GameData/Levels exists. The
pack is copied beside the tree first and then moved in, so an interrupted
seeding never looks like a seeded folder, and nothing DIR has already (the
player's tokens, purchases and answers) is replaced.

  --pack PACKDIR  the folder that holds the pack's GameData (default: the one
                  installed with the tool)

Exit status: 0 when DIR was seeded or had levels already, 1 when there is no
starter pack or DIR could not be seeded, 2 on a usage error.
)");

const char* const kAddPackHelp =
    QT_TRANSLATE_NOOP("LevelsTool", R"(Usage: quillory-levels add-pack [DIR] [--pack PACKDIR]

Appends the starter pack's levels after the last level in DIR/GameData/Levels
(DIR is the current folder unless given), numbered on from there. Existing
levels, tokens, purchases and the wallpaper stay as they are. Levels that DIR
already has under the same number, from an older starter pack, are not added
again; when the whole pack is there, nothing is added. Such a level that has
no glosses.txt (its word's meanings in other languages) gets the pack's; no
other file of it is touched.

  --pack PACKDIR  the folder that holds the pack's GameData (default: the one
                  installed with the tool)
  --pictures copy|link  copy the pack's files (default), or hard-link them
                  where the file system allows: only for a game data tree
                  being built, whose files nobody opens

Exit status: 0 when the pack was added or was there already, 1 when it could
not be added, 2 on a usage error.
)");

// Turns the option's text into a mode, or throws a UsageError that quotes the text. It has no
// default of its own: makePicture passes "far" when the option is absent, and makePack calls it
// just when the option was given.
Distractors distractorsOf(const std::string& text) {
    const auto mode = distractorsFrom(text);
    if (!mode)
        //: %1 is the value given; same, near and far are the values to write.
        throw UsageError(withArgs(
            translate("LevelsTool", "--distractors must be same, near or far, not '%1'"), {text}));
    return *mode;
}

// Turns a choice of cells into a level and has the game's own writer store it. No folder is
// passed, so the caller must have entered the target folder through InFolder first.
void writeLevel(const std::string& n, const PictureLevelChoice& choice, bool link) {
    game::NewPictureLevel level;
    // The answer counts cells from 1 and the vector from 0: answer 3 means cells[2]. An answer of
    // 0 would wrap round to a huge index, so the choice must hold a number from 1 to the number of
    // cells.
    level.word = choice.cells[static_cast<std::size_t>(choice.answer - 1)]->word;
    level.answer = choice.answer;
    level.linkPictures = link;
    // What the word means in every language the library knows, for the game
    // to show after a right answer.
    level.glosses = choice.cells[static_cast<std::size_t>(choice.answer - 1)]->glosses;
    // Picture k comes from cell k, so the answer number means the same place in the level as in
    // the choice.
    for (std::size_t k = 0; k < choice.cells.size(); ++k)
        level.pictures[k] = choice.cells[k]->file;
    game::writePictureLevel(n, level);
}

// Prints one tab-separated line for each match. With no match it prints a sentence instead, naming
// similar words if there are some, and returns kProblems so that scripts can tell the two apart
// without reading the text.
int search(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(args, {"--library", "--stamps"});
    if (parsed.help) {
        out << translate("LevelsTool", kSearchHelp);
        return kOk;
    }
    // The word "search" was dropped by runLibraryCommand, so the one positional left is the word
    // to look up.
    if (parsed.positional.size() != 1)
        throw UsageError(translate("LevelsTool", "library search needs one word"));
    // The true stands where make-picture and make-pack pass stampsWanted(parsed): a search takes
    // in the stamps without being asked to.
    const PictureLibrary library = openLibrary(parsed, true);
    const auto found = library.find(parsed.positional.front());
    // The order of the fields is the one promised in the help text. These lines are not
    // translated, so their form stays the same in every language.
    for (const auto* picture : found)
        out << picture->word << '\t' << picture->theme << '\t' << picture->source << '\t'
            << picture->licence << '\t' << picture->file << '\n';
    if (!found.empty())
        return kOk;
    // Reached just when nothing was found, so suggestions never mix with the tab-separated lines
    // above.
    const auto similar = library.similarWords(parsed.positional.front());
    if (similar.empty()) {
        //: %1 is the word searched for.
        out << withArgs(translate("LevelsTool", "No pictures of \"%1\"."),
                        {parsed.positional.front()});
    } else {
        // Joins the words with a separator before each but the first: "catfish" and "cathedral"
        // become "catfish, cathedral".
        std::string list;
        for (std::size_t i = 0; i < similar.size(); ++i)
            list += (i == 0 ? "" : ", ") + similar[i];
        //: %1 is the word searched for, %2 a list of words that hold it, joined by ", ".
        out << withArgs(translate("LevelsTool", "No pictures of \"%1\". Words with it: %2"),
                        {parsed.positional.front(), list});
    }
    out << '\n';
    return kProblems;
}

// Writes one level under a number the user gives. The arguments are read and the pictures chosen
// before the target folder is entered, so a mistake in the options ends the command with that
// folder untouched.
int makePicture(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed =
        parseArguments(args, {"--word", "--distractors", "--seed", "--dir", "--library", "--source",
                              "--stamps", "--pictures"});
    if (parsed.help) {
        out << translate("LevelsTool", kMakePictureHelp);
        return kOk;
    }
    if (parsed.positional.size() != 1)
        throw UsageError(translate("LevelsTool", "make-picture needs the level number"));
    const std::string n = parsed.positional.front();
    // Called for its check against kLastLevel; the returned number is dropped, because writeLevel
    // takes the level's name as text.
    wholeNumber(n, translate("LevelsTool", "the level number"), kLastLevel);
    const std::string word = required(parsed, "--word");
    const Distractors distractors = distractorsOf(option(parsed, "--distractors", "far"));
    const bool link = linksWanted(parsed);
    // One generator feeds the whole choice. A given seed therefore repeats a level only with the
    // same word, mode and library contents.
    SeededRandom random(seedOf(parsed));
    const PictureLibrary library = openLibrary(parsed, stampsWanted(parsed));
    // A reference, used again in the closing message, so library has to live until the end of the
    // function.
    const LibraryPicture& target = pictureFor(library, word);
    const PictureLevelChoice choice = choosePictures(library, target, distractors, random);

    const std::string dir = option(parsed, "--dir", ".");
    // Holds the working directory in DIR for the rest of this scope and gives the old one back on
    // return or on an exception, as runLevelsTool promises. It needs a name: an unnamed temporary
    // would be destroyed at the end of this line, before the level is written.
    InFolder in(dir);
    writeLevel(n, choice, link);
    // Two sentences, so that the default folder is not shown as "./GameData". With --dir kids,
    // level 12 is reported in kids/GameData/Levels/12; without it, in GameData/Levels/12.
    if (dir == ".")
        //: %1 is the level's number, %2 its word.
        out << withArgs(
            translate("LevelsTool", "Wrote picture level %1 (\"%2\") in GameData/Levels/%1."),
            {n, target.word});
    else
        //: %1 is the level's number, %2 its word, %3 the folder that holds GameData.
        out << withArgs(
            translate("LevelsTool", "Wrote picture level %1 (\"%2\") in %3/GameData/Levels/%1."),
            {n, target.word, dir});
    out << '\n';
    return kOk;
}

// Writes a run of picture levels, or passes the parsed options on for the other kinds. Words are
// collected and the whole range of numbers is checked first; the levels are written after that, so
// a refusal by those checks leaves no part of a pack behind.
int makePack(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(
        args, {"--theme", "--from", "--count", "--distractors", "--seed", "--dir", "--library",
               "--source", "--stamps", "--pictures", "--kind", "--sentences"});
    if (parsed.help) {
        out << translate("LevelsTool", kMakePackHelp);
        return kOk;
    }
    if (!parsed.positional.empty())
        throw UsageError(
            translate("LevelsTool", "make-pack takes no level numbers; use --from and --count"));
    const std::string kind = option(parsed, "--kind", "picture");
    // Branches off before --theme is required, because word-order levels take a file of sentences
    // and have no theme.
    if (kind != "picture")
        return makeKindPack(parsed, kind, out);
    // Picture levels make no use of --sentences, so the option is turned down here instead of
    // being silently ignored.
    refuseOptions(parsed, {"--sentences"}, kind);
    const std::string theme = required(parsed, "--theme");
    const long long from = wholeNumber(required(parsed, "--from"), "--from", kLastLevel);
    const long long count = wholeNumber(required(parsed, "--count"), "--count", 1000);
    // The last number is from + count - 1, since from itself is the first level: --from 8 --count
    // 3 ends at 10. A pack that ends exactly at kLastLevel is accepted.
    if (from + count - 1 > kLastLevel)
        throw UsageError(withArgs(translate("LevelsTool", "the last level would be past %1"),
                                  {std::to_string(kLastLevel)}));
    // Stays empty when --distractors is absent, which tells the writing loop to choose a mode by
    // each word's grade. A default value here would hide that difference.
    std::optional<Distractors> fixed;
    if (parsed.options.count("--distractors") != 0)
        fixed = distractorsOf(parsed.options.at("--distractors"));
    const bool link = linksWanted(parsed);
    SeededRandom random(seedOf(parsed));
    const PictureLibrary library = openLibrary(parsed, stampsWanted(parsed));
    // Checked apart from the word count below, so that a misspelt theme is a usage error and not a
    // refusal about a theme with 0 words left.
    const auto themes = library.themes();
    if (std::find(themes.begin(), themes.end(), theme) == themes.end())
        //: %1 is a theme's name.
        throw UsageError(
            withArgs(translate("LevelsTool", "the picture library has no theme \"%1\""), {theme}));

    const std::string dir = option(parsed, "--dir", ".");
    InFolder in(dir);
    // The theme's words that no level asks for yet, first words first.
    const std::set<std::string> asked = askedWords(game::ExerciseType::Picture);
    // Holds pointers into the library's own list, so library must stay alive and unchanged until
    // the last level is written.
    std::vector<const LibraryPicture*> words;
    // Words in lower case that have a place in the list already. A word with several pictures in
    // the theme gets one level, not one for each picture.
    std::set<std::string> taken;
    // Three passes over the library put grade 1 before 2 before 3 and keep the library's order
    // within a grade. The insert comes last in the condition, so a word is marked as taken only
    // when its picture has passed the other tests. If "Cat" has grade 1 and "cat" grade 2, the
    // first gives the level and the second is skipped.
    for (int grade = 1; grade <= 3; ++grade)
        for (const auto& picture : library.pictures())
            if (picture.theme == theme && picture.grade == grade &&
                asked.count(lower(picture.word)) == 0 && taken.insert(lower(picture.word)).second)
                words.push_back(&picture);
    // Too few words refuse the whole pack instead of shortening it. This check also keeps words[i]
    // in range in the writing loop, where i stays below count.
    if (static_cast<long long>(words.size()) < count)
        //: %1 is a theme's name, %2 and %3 numbers of words.
        throw game::LevelRefused(
            withArgs(translate("LevelsTool", "the theme \"%1\" has %2 words that no level in this "
                                             "folder asks for yet, not %3"),
                     {theme, std::to_string(words.size()), std::to_string(count)}));
    // Looks at every number in the range before the first level is written: --from 8 --count 3
    // tests 8, 9 and 10. If 10 is taken, 8 and 9 are not written either.
    for (long long n = from; n < from + count; ++n)
        if (const auto taken = inTheWay(std::string(game::kLevels), n))
            //: %1 says what is in the way, such as "level 8 exists already"; %2 and %3 are
            //: level numbers.
            throw game::LevelRefused(
                withArgs(translate("LevelsTool", "%1; the pack would need levels %2 to %3"),
                         {*taken, std::to_string(from), std::to_string(from + count - 1)}));

    for (long long i = 0; i < count; ++i) {
        const LibraryPicture& target = *words[static_cast<std::size_t>(i)];
        // A mode from the command line wins for every word. Otherwise grade 1 gives far, grade 2
        // near, and the last branch can only mean grade 3, as the list above holds grades 1 to 3.
        const Distractors mode = fixed               ? *fixed
                                 : target.grade == 1 ? Distractors::Far
                                 : target.grade == 2 ? Distractors::Near
                                                     : Distractors::Same;
        // The one generator runs on from level to level, so a level's pictures depend on the draws
        // made before it. The same seed repeats a pack only when the list of words is the same
        // too, and that list shrinks as the folder gains levels.
        writeLevel(std::to_string(from + i), choosePictures(library, target, mode, random), link);
    }
    if (dir == ".")
        //: %1 and %2 are level numbers, %3 the theme's name.
        out << withArgs(
            translate("LevelsTool", "Wrote picture levels %1 to %2 (%3) in GameData/Levels."),
            {std::to_string(from), std::to_string(from + count - 1), theme});
    else
        //: %1 and %2 are level numbers, %3 the theme's name, %4 the folder that holds GameData.
        out << withArgs(
            translate("LevelsTool", "Wrote picture levels %1 to %2 (%3) in %4/GameData/Levels."),
            {std::to_string(from), std::to_string(from + count - 1), theme, dir});
    out << '\n';
    return kOk;
}

// Reads the whole file into memory. A file that cannot be opened gives an empty array and no
// error, the same result as an empty file.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The files of a level that make it the level it is: all but its glosses,
// which a tree seeded before glosses existed lacks.
QStringList levelFiles(const QString& folder) {
    // Sorted by name, so that two folders' lists can be compared directly. Without QDir::Hidden,
    // names that begin with a dot are left out, and subfolders are not listed.
    QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
    names.removeAll(QString::fromLatin1(game::kGlossesFile));
    return names;
}

// The same level: the same description and the same files, glosses aside.
bool sameLevel(const QString& a, const QString& b) {
    // A missing folder lists no files, just like an empty one, so addPack tests that the level's
    // folder exists before it calls this.
    const QStringList names = levelFiles(a);
    if (names != levelFiles(b))
        return false;
    for (const QString& name : names) {
        // QFileInfo follows symbolic links, so a picture that the pack links to the library equals
        // a plain copy of it in the tree. Sizes are compared first, which spares reading files
        // that cannot match.
        const QFileInfo left(a + "/" + name), right(b + "/" + name);
        if (left.size() != right.size() || bytesOf(left.filePath()) != bytesOf(right.filePath()))
            return false;
    }
    return true;
}

// Copies one level folder beside the levels and renames it into place, so an
// interruption never leaves half a level where the game looks. With `link`,
// files are hard-linked where the file system allows it, for a tree being
// built that nobody edits.
void copyLevel(const QString& from, const QString& levels, long long n, bool link) {
    // Made inside the levels folder so that the final rename stays on one file system, where it is
    // a single step. Until then the destructor removes the folder with its contents, so each throw
    // below also clears away the partial copy.
    QTemporaryDir temp(levels + "/.new-level-XXXXXX");
    if (!temp.isValid())
        //: %1 is a folder.
        throw game::LevelRefused(withArgs(translate("LevelsTool", "cannot make a folder in %1"),
                                          {levels.toStdString()}));
    // Takes the glosses too, unlike levelFiles: a level added here is complete and needs no
    // addGlosses afterwards.
    for (const QString& name : QDir(from).entryList(QDir::Files)) {
        const QString source = from + "/" + name;
        const QString target = temp.path() + "/" + name;
        // Following a symbolic link: the installed levels link to the library.
        const bool linked =
            link && ::linkat(AT_FDCWD, QFile::encodeName(source).constData(), AT_FDCWD,
                             QFile::encodeName(target).constData(), AT_SYMLINK_FOLLOW) == 0;
        // A hard link that fails for whatever reason, such as a library on another file system,
        // falls back to a copy. The error_code form of copy_file reports failure by its result, so
        // it reaches the user as a LevelRefused with the file's name and not as a filesystem
        // exception.
        std::error_code copyError;
        if (!linked &&
            !std::filesystem::copy_file(QFile::encodeName(source).toStdString(),
                                        QFile::encodeName(target).toStdString(), copyError))
            //: %1 is a file.
            throw game::LevelRefused(
                withArgs(translate("LevelsTool", "cannot copy %1"), {source.toStdString()}));
    }
    // Kept in a variable because both system calls below use its bytes. QTemporaryDir makes its
    // folder for the owner alone; the mode is widened before the rename, so the level can be read
    // by other users from the moment it appears.
    const QByteArray tempPath = QFile::encodeName(temp.path());
    ::chmod(tempPath.constData(), 0755);
    // RENAME_NOREPLACE makes the move fail if the number has been taken since addPack looked. A
    // plain rename would replace an empty folder of that name.
    const QByteArray to = QFile::encodeName(levels + "/" + QString::number(n));
    if (::renameat2(AT_FDCWD, tempPath.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) !=
        0)
        //: %1 is a level's number, %2 the system's reason.
        throw game::LevelRefused(
            withArgs(translate("LevelsTool", "cannot move level %1 into place: %2"),
                     {std::to_string(n), std::strerror(errno)}));
    // The folder now lives under its level number, so the temporary name no longer needs removing.
    // This comes after the successful rename, because a failed one still relies on the clean-up.
    temp.setAutoRemove(false);
}

// Gives level folder `level` the pack level's glosses when it has none, a
// copy of the pack's file put in place whole; nothing else of the level is
// touched. Returns whether it did.
bool addGlosses(const QString& packLevel, const QString& level) {
    const QString from = packLevel + "/" + game::kGlossesFile;
    const QString to = level + "/" + game::kGlossesFile;
    // exists() follows links and is false for a link whose target is gone; the isSymLink test
    // catches that case, so a link the user put there is not replaced.
    if (!QFileInfo::exists(from) || QFileInfo(to).exists() || QFileInfo(to).isSymLink())
        return false;
    QFile source(from);
    // QSaveFile writes to a temporary file and puts it under the real name in commit(). If a step
    // fails before that, the level still has no glosses file, and a later run can try again.
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly) ||
        target.write(source.readAll()) < 0 || !target.commit())
        //: %1 is a file.
        throw game::LevelRefused(withArgs(translate("LevelsTool", "cannot write %1"),
                                          {QDir::toNativeSeparators(to).toStdString()}));
    return true;
}

// Says how many levels that were there got their glosses, when any did.
void tellGlosses(int count, std::ostream& out) {
    // A count of 0 prints nothing. One level has a sentence of its own because the wording differs
    // from the plural.
    if (count == 1)
        out << translate("LevelsTool", "1 level that was there already got its glosses.") << '\n';
    else if (count > 1)
        //: %1 is a number of levels, more than one.
        out << withArgs(
                   translate("LevelsTool", "%1 levels that were there already got their glosses."),
                   {std::to_string(count)})
            << '\n';
}

// Skips the pack's leading levels that the tree already has, looks for the remaining ones anywhere
// in the tree, and appends them if they are not found. Say the pack has levels 1 to 10 and the
// tree has the same 1 to 8 and its own level 9: pack levels 9 and 10 go in as 10 and 11. A second
// run finds them there and adds nothing.
int addPack(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(args, {"--pack", "--pictures"});
    if (parsed.help) {
        out << translate("LevelsTool", kAddPackHelp);
        return kOk;
    }
    const bool link = linksWanted(parsed);
    if (parsed.positional.size() > 1)
        throw UsageError(translate("LevelsTool", "add-pack takes one folder at most"));
    const std::string dir = parsed.positional.empty() ? "." : parsed.positional.front();
    // Absolute: the pack is read after moving into DIR.
    const QString packLevels =
        QFileInfo(QFile::decodeName(option(parsed, "--pack", defaultPackFolder()).c_str()))
            .absoluteFilePath() +
        "/GameData/Levels";
    const std::vector<long long> pack = levelsIn(packLevels);
    // Tested before DIR is entered and its tree created, so a wrong --pack leaves no new GameData
    // folder behind.
    if (pack.empty())
        //: %1 is a folder.
        throw game::LevelRefused(withArgs(translate("LevelsTool", "there is no starter pack in %1"),
                                          {packLevels.toStdString()}));

    InFolder in(dir);
    game::createTree(false);
    // Resolved against the current folder, so it has to come after InFolder.
    const QString levels = QDir(QString::fromStdString(std::string(game::kLevels))).absolutePath();
    const std::vector<long long> existing = levelsIn(levels);
    const auto packFolder = [&](long long n) { return packLevels + "/" + QString::number(n); };
    const auto levelFolder = [&](long long n) { return levels + "/" + QString::number(n); };

    // Levels the tree has already, as the same level under the same number,
    // are not added again: a tree seeded from an older pack gets only what is new.
    std::size_t skip = 0;
    // Stops at the first level that differs, is absent or breaks the run 1, 2, 3. With pack
    // numbers 1, 2, 3, 5, skip is 3 at most, because 5 is not 4. So the skipped levels are always
    // 1 to skip, which the glossLevels(0, skip, 1) calls below rely on.
    while (skip < pack.size() && pack[skip] == static_cast<long long>(skip) + 1 &&
           QFileInfo(levelFolder(pack[skip])).isDir() &&
           sameLevel(packFolder(pack[skip]), levelFolder(pack[skip])))
        ++skip;
    // The pack's levels the tree has get the glosses that a pack made before
    // glosses existed lacked; counted for the report.
    int glossed = 0;
    // Pairs pack entries from (included) to to (excluded) with the tree's levels counted up from
    // at. With from 8, to 10 and at 10, pack[8] goes with level 10 and pack[9] with level 11. An
    // empty range does nothing.
    const auto glossLevels = [&](std::size_t from, std::size_t to, long long at) {
        for (std::size_t i = from; i < to; ++i)
            glossed +=
                addGlosses(packFolder(pack[i]), levelFolder(at + static_cast<long long>(i - from)))
                    ? 1
                    : 0;
    };
    // Added before: the rest of the pack follows some level in order.
    for (long long start : existing) {
        // False when nothing of the pack is left over: an empty remainder would otherwise match at
        // the very first level. That case has its own branch after the loop.
        bool whole = skip < pack.size();
        for (std::size_t i = skip; whole && i < pack.size(); ++i) {
            // The remainder must stand in one unbroken run. With skip 8 and start 10, pack[8] is
            // compared with level 10 and pack[9] with level 11; one mismatch ends the try and the
            // next start is taken.
            const long long n = start + static_cast<long long>(i - skip);
            whole =
                QFileInfo(levelFolder(n)).isDir() && sameLevel(packFolder(pack[i]), levelFolder(n));
        }
        // The pack may lie in two pieces, the skipped levels from 1 and the remainder from start,
        // so glosses are filled in for both before returning.
        if (whole) {
            glossLevels(0, skip, 1);
            glossLevels(skip, pack.size(), start);
            out << translate("LevelsTool", "The starter pack is there already; nothing was added.")
                << '\n';
            tellGlosses(glossed, out);
            return kOk;
        }
    }
    // The whole pack stands under its own numbers, so there is one piece to give glosses to and
    // nothing to copy.
    if (skip == pack.size()) {
        glossLevels(0, skip, 1);
        out << translate("LevelsTool", "The starter pack is there already; nothing was added.")
            << '\n';
        tellGlosses(glossed, out);
        return kOk;
    }

    // Counts on from the last level listed and does not fill gaps: with levels 1, 2 and 7 the pack
    // begins at 8. An empty tree begins at 1; the test also keeps back() from being called on an
    // empty list.
    const long long first = existing.empty() ? 1 : existing.back() + 1;
    // At least one pack level is left at this point, so last is never below first. With first 10,
    // a pack of 10 and skip 8, last is 11.
    const long long last = first + static_cast<long long>(pack.size() - skip) - 1;
    if (last > kLastLevel)
        throw game::LevelRefused(
            withArgs(translate("LevelsTool", "the pack would end past level %1"),
                     {std::to_string(kLastLevel)}));
    // Goes through the whole range before the first copy, so a number in use stops the command
    // while the levels are still as they were.
    for (long long n = first; n <= last; ++n)
        if (const auto taken = inTheWay(levels.toStdString(), n))
            //: %1 says what is in the way, such as "level 8 exists already"; %2 and %3 are
            //: level numbers.
            throw game::LevelRefused(
                withArgs(translate("LevelsTool", "%1; the pack would go in as levels %2 to %3"),
                         {*taken, std::to_string(first), std::to_string(last)}));
    // Levels get new numbers here: pack[skip] becomes first and the others follow without gaps,
    // whatever their numbers in the pack.
    for (std::size_t i = skip; i < pack.size(); ++i)
        copyLevel(packFolder(pack[i]), levels, first + static_cast<long long>(i - skip), link);
    // Just the skipped levels need this; the ones copied above brought their glosses along.
    glossLevels(0, skip, 1);
    //: %1 and %2 are level numbers.
    out << withArgs(translate("LevelsTool", "Added the starter pack as levels %1 to %2."),
                    {std::to_string(first), std::to_string(last)})
        << '\n';
    tellGlosses(glossed, out);
    // Printed when the last level is 501 or more; a pack that ends at 500 is still wholly in the
    // selector.
    if (last > kSelectorLevels)
        //: %1 is a level number. "Next Level" is the game's button.
        out << withArgs(translate("LevelsTool", "note: the level selector shows levels 1-%1; the "
                                                "levels after it are reached with \"Next Level\"."),
                        {std::to_string(kSelectorLevels)})
            << '\n';
    return kOk;
}

// Passes DIR and the pack to seedDataFolder and turns the outcome into a message and a status. It
// does not enter DIR, which may not exist yet, so relative paths for both keep their meaning.
int seed(const std::vector<std::string>& args, std::ostream& out) {
    const Arguments parsed = parseArguments(args, {"--pack"});
    if (parsed.help) {
        out << translate("LevelsTool", kSeedHelp);
        return kOk;
    }
    if (parsed.positional.size() != 1)
        throw UsageError(translate("LevelsTool", "seed needs the data folder"));
    const std::string dir = parsed.positional.front();
    // Points at GameData itself, where add-pack points at the Levels folder inside it, since
    // seeding gives the whole tree.
    const std::string pack = option(parsed, "--pack", defaultPackFolder()) + "/GameData";
    SeedOutcome outcome{};
    // Turns a SeedError into the refusal type the other commands throw, so the caller of
    // runLibraryCommand has one kind of failure to report.
    try {
        outcome = seedDataFolder(dir, pack);
    } catch (const SeedError& e) {
        throw game::LevelRefused(e.what());
    }
    // A folder that has levels already counts as success, so the command can be run again without
    // harm to a script that checks the status. A missing pack leaves the switch and ends in the
    // throw below.
    switch (outcome) {
    case SeedOutcome::Seeded:
        //: %1 is a folder.
        out << withArgs(translate("LevelsTool", "Added the starter pack to %1."), {dir}) << '\n';
        return kOk;
    case SeedOutcome::AlreadyThere:
        //: %1 is a folder.
        out << withArgs(translate("LevelsTool", "%1 has its levels already; nothing was changed."),
                        {dir})
            << '\n';
        return kOk;
    case SeedOutcome::NoStarterPack:
        break;
    }
    //: %1 is a folder.
    throw game::LevelRefused(
        withArgs(translate("LevelsTool", "there is no starter pack in %1"), {pack}));
}

} // namespace

// Has to name the same commands as runLibraryCommand, which does not check again: a name accepted
// here but not handled there would run add-pack.
bool isLibraryCommand(const std::string& command) {
    return command == "library" || command == "make-picture" || command == "make-pack" ||
           command == "add-pack" || command == "seed";
}

// Expects a command that isLibraryCommand accepted, with args holding what follows its name. It
// catches nothing, so UsageError and LevelRefused pass through to the caller.
int runLibraryCommand(const std::string& command, const std::vector<std::string>& args,
                      std::ostream& out) {
    if (command == "library") {
        // The empty test must come first, because front() on an empty vector is undefined. The
        // same test then chooses between the message for a missing subcommand and the one for an
        // unknown one.
        if (args.empty() || args.front() != "search")
            throw UsageError(
                args.empty()
                    //: "search" is the subcommand to write.
                    ? translate("LevelsTool", "library needs a subcommand: search")
                    : withArgs(translate("LevelsTool", "unknown library subcommand '%1'"),
                               {args.front()}));
        // Drops "search" itself, so that the handler sees just the word and the options.
        return search({args.begin() + 1, args.end()}, out);
    }
    if (command == "make-picture")
        return makePicture(args, out);
    if (command == "make-pack")
        return makePack(args, out);
    if (command == "seed")
        return seed(args, out);
    // What is left is add-pack, the one accepted name not tested above.
    return addPack(args, out);
}

} // namespace tools

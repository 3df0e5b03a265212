// SPDX-License-Identifier: GPL-3.0-or-later
// Links in the levels folder and pictures shared between files: a link that
// leads back to itself or out of the folder is named once and the other
// levels go on changing as asked; a level the editor writes shares no
// picture with the library or with another level.
#include "editor/errors.h"
#include "editor/gamefolder.h"
#include "editor/levellist.h"
#include "editor/library.h"
#include "editor_fixture.h"
#include "game/level.h"
#include "game/paths.h"
#include "support/tempcwd.h"

#include <QDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using editor_test::sentenceDraft;
using Words = std::vector<std::string>;

// The text before the blank of levels 1 to 8 in order, "-" for a number
// without a level, up to the last level.
Words levelWords() {
    Words words;
    for (int n = 1; n <= 8; ++n)
        words.push_back(game::levelExists(n) ? game::readLevel(std::to_string(n)).before : "-");
    while (!words.empty() && words.back() == "-")
        words.pop_back();
    return words;
}

void writeLevels(editor::GameFolder& folder, const Words& names) {
    int n = 0;
    for (const auto& name : names)
        folder.saveLevel(++n, sentenceDraft(name, "is", "here."), editor::Overwrite::Refuse);
}

std::string linkTarget(const std::string& path) {
    std::string target(256, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    return length < 0 ? std::string() : target.substr(0, static_cast<std::size_t>(length));
}

std::string joined(const std::vector<std::string>& notes) {
    std::string text;
    for (const auto& note : notes)
        text += note + "\n";
    return text;
}

// Every file of a level with more than one name on the disk.
std::vector<std::string> sharedFiles(const std::string& folder) {
    std::vector<std::string> shared;
    for (const QString& name : QDir(QString::fromStdString(folder)).entryList(QDir::Files)) {
        const std::string path = folder + "/" + name.toStdString();
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || st.st_nlink != 1 || S_ISLNK(st.st_mode))
            shared.push_back(path);
    }
    return shared;
}

// Level 4 is the link 4 -> 4 and level 5 comes after it: deleting a level
// before the loop moves level 5 onto the loop's number (the gap moves down
// with the levels). The loop is put
// aside, named once, and comes back on undo.
TEST(LevelLinks, ALoopIsNamedAndSetAsideWhenALevelTakesItsNumber) {
    TempCwd cwd;
    editor::GameFolder folder;
    writeLevels(folder, {"one", "two", "three", "four", "five"});
    ASSERT_TRUE(QDir("GameData/Levels/4").removeRecursively());
    ASSERT_EQ(::symlink("4", "GameData/Levels/4"), 0);

    const auto overview = editor::listLevels();
    ASSERT_EQ(overview.otherFindings.size(), 1u);
    EXPECT_TRUE(overview.otherFindings[0].link);
    EXPECT_EQ(overview.otherFindings[0].reason,
              "the link '4' -> '4' leads back to itself, so there is no level there; remove the "
              "link");
    EXPECT_EQ(overview.levels.size(), 4u);

    const auto deleted = folder.deleteLevel(1);
    EXPECT_EQ(levelWords(), (Words{"two", "three", "-", "five"}));
    EXPECT_EQ(joined(deleted.notes()),
              "GameData/Levels/4 was the link 4 -> 4, which leads back to itself; level 4 takes "
              "its place, and Undo brings it back.\n");
    folder.undo(deleted);
    EXPECT_EQ(levelWords(), (Words{"one", "two", "three", "-", "five"}));
    EXPECT_EQ(linkTarget("GameData/Levels/4"), "4");
    folder.redo(deleted);
    EXPECT_EQ(levelWords(), (Words{"two", "three", "-", "five"}));
    folder.undo(deleted);

    // A change that needs no level at the loop's number leaves it alone.
    const auto after = folder.deleteLevel(5);
    EXPECT_TRUE(after.notes().empty());
    EXPECT_EQ(linkTarget("GameData/Levels/4"), "4");
    EXPECT_EQ(levelWords(), (Words{"one", "two", "three"}));

    // The new level after the last one goes where the loop is.
    const auto added =
        folder.saveLevel(4, sentenceDraft("new", "is", "here."), editor::Overwrite::Refuse);
    EXPECT_EQ(levelWords(), (Words{"one", "two", "three", "new"}));
    EXPECT_EQ(added.notes().size(), 1u) << joined(added.notes());
    folder.undo(added);
    EXPECT_EQ(linkTarget("GameData/Levels/4"), "4");
}

// Level 2 is a link to a level folder outside GameData/Levels. The list
// names it; levels move past it and it moves with them; deleting it or
// saving over it never reaches into the folder it leads to.
TEST(LevelLinks, ALinkOutOfTheFolderIsNamedAndNothingIsWrittenThroughIt) {
    TempCwd cwd;
    std::string description;
    {
        editor::GameFolder folder;
        writeLevels(folder, {"one", "two", "three", "four"});
        QDir().mkpath("shared");
        ASSERT_TRUE(QDir().rename("GameData/Levels/2", "shared/two"));
        ASSERT_EQ(::symlink("../../shared/two", "GameData/Levels/2"), 0);
        description = readBytes("shared/two/datelevel.txt");
        EXPECT_EQ(game::readLevel("2").before, "two");

        const auto overview = editor::listLevels();
        ASSERT_EQ(overview.levels.size(), 4u);
        ASSERT_EQ(overview.levels[1].problems.size(), 1u);
        EXPECT_EQ(overview.levels[1].problems[0],
                  "the link '2' -> '../../shared/two' leads outside GameData/Levels, so this "
                  "level changes whenever that folder does and is left behind when the game "
                  "folder is copied; put the level's own folder here");

        folder.moveLevel(2, 4);
        EXPECT_EQ(levelWords(), (Words{"one", "three", "four", "two"}));
        EXPECT_EQ(linkTarget("GameData/Levels/4"), "../../shared/two");
        folder.deleteLevel(4);
        EXPECT_EQ(levelWords(), (Words{"one", "three", "four"}));
        folder.saveLevel(4, sentenceDraft("again", "is", "here."), editor::Overwrite::Refuse);
        ASSERT_EQ(::symlink("../../shared/two", "GameData/Levels/5"), 0);
        folder.saveLevel(5, sentenceDraft("mine", "is", "here."), editor::Overwrite::Replace);
        EXPECT_EQ(levelWords(), (Words{"one", "three", "four", "again", "mine"}));
        struct stat st {};
        ASSERT_EQ(::lstat("GameData/Levels/5", &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << "the saved level is a folder of its own";
    }
    // The editor's hidden folder went with the deleted link in it; the
    // folder the link led to is as it was.
    EXPECT_EQ(readBytes("shared/two/datelevel.txt"), description);
    EXPECT_EQ(QDir("shared/two").entryList(QDir::Files), QStringList{"datelevel.txt"});
}

// A level filled from the library, and a duplicate of it, each hold their
// own pictures: opening one in an image editor that saves in place changes
// neither the library nor another level.
TEST(SharedPictures, ALevelFilledFromTheLibraryAndItsDuplicateHoldTheirOwnPictures) {
    TempCwd cwd;
    editor_test::writeLibrary("library");
    const auto library = tools::PictureLibrary::load("library");
    {
        editor::GameFolder folder;
        editor::PictureDraft draft;
        draft.word = "cat";
        // A cell chosen from a library search holds the library's own file,
        // as the cells the fill completes do.
        draft.pictures[0] = editor::searchLibrary(library, "apple").front()->file;
        editor::fillFromLibrary(library, draft, "", 3);
        folder.saveLevel(1, draft, editor::Overwrite::Refuse);
        EXPECT_EQ(sharedFiles("GameData/Levels/1"), Words{});
        folder.duplicateLevel(1, 2);
        EXPECT_EQ(game::readLevel("2").sound, "cat");
    }
    EXPECT_EQ(sharedFiles("GameData/Levels/1"), Words{});
    EXPECT_EQ(sharedFiles("GameData/Levels/2"), Words{});
    EXPECT_EQ(sharedFiles("library/emoji"), Words{});
}

} // namespace

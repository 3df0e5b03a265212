// SPDX-License-Identifier: GPL-3.0-or-later
// Seeding a data folder with the starter pack, as the launcher (through
// `quillory-levels seed`) and the editor both do: once, whole, with the
// pack's links followed, and never over what the player has.
#include "editor/seed.h"
#include "support/tempcwd.h"
#include "tools/levels_cli.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

namespace {

// A pack whose level links its picture into a library, as the installed one does.
void writePack() {
    writeBytes("library/apple.png", "apple picture");
    writeBytes("pack/GameData/Levels/1/datelevel.txt", "Type:     select picture\r\n");
    // A link's target is resolved from the folder that holds the link, so four steps up from
    // pack/GameData/Levels/1 reach the working directory, where library/ lies. The same link
    // copied to new/data/GameData/Levels/1 would lead to new/library/apple.png, which does not
    // exist.
    ASSERT_EQ(::symlink("../../../../library/apple.png", "pack/GameData/Levels/1/image1.png"), 0);
    writeBytes("pack/GameData/Data/tks.dat", "0\r\n");
}

// The names begin with a dot, so QDir lists them only with the Hidden flag. A missing folder gives
// an empty list too, and so counts as having nothing left.
bool noStagingLeft(const char* gameData) {
    return QDir(gameData).entryList({".seeding*"}, QDir::AllEntries | QDir::Hidden).isEmpty();
}

TEST(Seeding, ANewFolderGetsThePackWholeWithItsLinksFollowed) {
    TempCwd cwd;
    writePack();
    EXPECT_EQ(editor::seedDataFolder("new/data", "pack/GameData"), editor::SeedOutcome::Seeded);
    // Reading through a link would give the same bytes, so the check that this is a real file has
    // to stand apart from the check of its content.
    const QFileInfo picture("new/data/GameData/Levels/1/image1.png");
    EXPECT_FALSE(picture.isSymLink());
    EXPECT_EQ(readBytes("new/data/GameData/Levels/1/image1.png"), "apple picture");
    EXPECT_EQ(readBytes("new/data/GameData/Data/tks.dat"), "0\r\n");
    EXPECT_TRUE(noStagingLeft("new/data/GameData"));

    // Seeded once: the player's changes stay.
    writeBytes("new/data/GameData/Levels/1/datelevel.txt", "changed");
    EXPECT_EQ(editor::seedDataFolder("new/data", "pack/GameData"),
              editor::SeedOutcome::AlreadyThere);
    EXPECT_EQ(readBytes("new/data/GameData/Levels/1/datelevel.txt"), "changed");
}

TEST(Seeding, WhatThePlayerHasStaysAndAMissingPackChangesNothing) {
    TempCwd cwd;
    writePack();
    // The player has a token count but no levels, so seeding still has work to do: the levels
    // arrive while the count stays 12 and does not become the pack's 0.
    writeBytes("player/GameData/Data/tks.dat", "12\r\n");
    EXPECT_EQ(editor::seedDataFolder("player", "pack/GameData"), editor::SeedOutcome::Seeded);
    EXPECT_EQ(readBytes("player/GameData/Data/tks.dat"), "12\r\n");
    EXPECT_TRUE(QFileInfo("player/GameData/Levels/1/datelevel.txt").isFile());
    EXPECT_TRUE(noStagingLeft("player/GameData"));

    EXPECT_EQ(editor::seedDataFolder("other", "no pack/GameData"),
              editor::SeedOutcome::NoStarterPack);
    EXPECT_FALSE(QFileInfo::exists("other/GameData"));
}

TEST(Seeding, TheLevelToolSeedsAsTheLauncherCallsIt) {
    TempCwd cwd;
    writePack();
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* output;
    };
    // The cases share one working directory and depend on their order: the first fills -data, the
    // second stops at the option error, and the third finds the levels the first put there. The
    // "--" makes -data a folder name instead of an option.
    const Case cases[] = {
        {{"seed", "--pack", "pack", "--", "-data"}, tools::kOk, "Added the starter pack to -data."},
        {{"seed", "--pack", "pack", "-data"}, tools::kUsage, "unknown option '-data'"},
        {{"seed", "--pack", "pack", "--", "-data"}, tools::kOk, "has its levels already"},
        {{"seed", "--pack", "nowhere", "--", "fresh"},
         tools::kProblems,
         "there is no starter pack in nowhere/GameData"},
        {{"seed"}, tools::kUsage, "seed needs the data folder"},
    };
    for (const auto& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(tools::runLevelsTool(c.args, out, err), c.status);
        // Both streams are joined, so a case fixes the words of the message but not which stream
        // carries it.
        EXPECT_NE((out.str() + err.str()).find(c.output), std::string::npos)
            << out.str() << err.str();
    }
}

} // namespace

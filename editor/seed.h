// SPDX-License-Identifier: GPL-3.0-or-later
// Seeding a game data folder with the starter pack. The launcher (through
// `quillory-levels seed`) and the editor both call this, so a teacher who
// opens the editor before the child's first game leaves the child the same
// starter levels the game would have given.
#pragma once

#include <string>

namespace editor {

// The starter pack's GameData folder: <prefix>/share/quillory/GameData when
// installed beside the running program, <build>/game-data/GameData in a
// build tree. The installed path when neither exists.
std::string defaultStarterPack();

enum class SeedOutcome {
    Seeded,       // the pack's entries were moved in
    AlreadyThere, // the folder has GameData/Levels: nothing was touched
    NoStarterPack // the pack folder is missing: nothing was touched
};

// Seeds `dataFolder` (made when missing) from `starterGameData` (a folder
// holding Levels, and maybe more) when `dataFolder` has no
// GameData/Levels folder. The pack is copied whole into a hidden folder
// beside the tree first (links followed: installed levels link their
// pictures into the picture library), then moved in entry by entry, and no
// entry the folder already has (say, a player's Data) is replaced; so an
// interrupted seeding never looks like a seeded tree. Raises EditorError
// when the folder cannot be made or written.
SeedOutcome seedDataFolder(const std::string& dataFolder, const std::string& starterGameData);

} // namespace editor

// SPDX-License-Identifier: GPL-3.0-or-later
// Seeding a player's game data folder with the starter pack: what the
// launcher does on the first start (through `quillory-levels seed`) and what
// the level editor does when it opens an empty folder, by this one code.
#pragma once

#include <stdexcept>
#include <string>

namespace tools {

// A folder that cannot be made or written.
class SeedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The folder that holds the starter pack's GameData: <prefix>/share/quillory
// beside an installed program, <build>/game-data in a build tree; the
// installed path when neither has one.
std::string defaultPackFolder();

enum class SeedOutcome { Seeded, AlreadyThere, NoStarterPack };

// Seeds `dataFolder` (made when missing) from `packGameData`, the pack's
// GameData folder, when `dataFolder` has no GameData/Levels folder. The pack
// is copied whole into GameData/.seeding.XXXXXX first (links followed), then
// its entries are moved in one by one, none replacing an entry the folder
// has already; so an interrupted seeding never looks like a seeded tree and a
// player's Data stays. Raises SeedError when a folder cannot be made or a
// file cannot be copied; nothing half-seeded is left behind then.
SeedOutcome seedDataFolder(const std::string& dataFolder, const std::string& packGameData);

} // namespace tools

// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game data lives: everything is relative to the working directory,
// so starting the game elsewhere uses (and creates) another tree.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::string_view kGameData = "./GameData";
inline constexpr std::string_view kLevels = "./GameData/Levels";
inline constexpr std::string_view kData = "./GameData/Data";
// Every player but the first keeps the three state files in a folder of its
// own under this one, named by the player's number.
inline constexpr std::string_view kPlayers = "./GameData/Players";

// The player every installation starts with; keeps its files in kData, as a
// single-player game always has.
inline constexpr int kFirstPlayer = 1;

// Decimal digits only, at least one: all a level folder's name may hold.
bool isDigits(const std::string& text);
// The number of a level folder the game finds: digits without a leading zero,
// from 1 to the largest int. Nothing for any other name.
std::optional<int> levelNumber(const std::string& name);

// `n` is a level number as written in a folder name: decimal digits only.
// Anything else raises the "Invalid filename" I/O error, so no text can
// steer a path outside the level folders.
std::string levelFolder(const std::string& n);
std::string descriptionPath(const std::string& n);
// Picture k (1-15) of level n.
std::string picturePath(const std::string& n, int k);

// The folder of player `player`'s three state files: kData for the first
// player, kPlayers/<number> for every other. Built from the number alone, so
// a player's name can never steer it. A number below 1 raises the "Invalid
// filename" I/O error.
std::string playerFolder(int player);
// Makes the player's folder (and kPlayers) when it is missing; nothing for
// the first player, whose folder is the shared Data folder.
void createPlayerFolder(int player);

std::string tokenFile(int player = kFirstPlayer);
std::string shopFile(int player = kFirstPlayer);
std::string wallpaperFile(int player = kFirstPlayer);

// True when the level's folder exists as a folder (links followed). Only the
// unpadded decimal name counts: a folder "07" is not level 7.
bool levelExists(int n);

// Where a symbolic link in the levels folder leads. The game follows links;
// the editor and the level tool name the ones that lead nowhere useful.
struct LevelLink {
    enum class Kind {
        Inside,  // to something else under the levels folder
        Outside, // out of the levels folder
        Loop,    // back to itself, or to a folder that holds it
        Nowhere  // to nothing that exists, or nothing that can be reached
    };
    Kind kind = Kind::Nowhere;
    // The link's text as written, such as "8" or "/srv/levels/9".
    std::string target;
    // Inside or Outside: whether it leads to a folder.
    bool folder = false;
    // Nowhere, or a Loop the system found: the system's words for why it
    // leads nowhere. Empty for a link to a folder that holds it.
    std::string problem;
};
// Nothing when levels/name is not a symbolic link.
std::optional<LevelLink> levelLink(const std::string& name,
                                   const std::string& levels = std::string(kLevels));

// Makes GameData, Levels and (withData) Data, each only when it is not
// already a folder, parents first. Raises the I/O error of a failed make.
void createTree(bool withData);

} // namespace game

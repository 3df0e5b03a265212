// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the levels a player could not open or could never solve, by reading
// the game data tree the way the game reads it: the same existence test, the
// same reader, the same picture loader and the same paging rule.
#pragma once

#include "game/paths.h"

#include <functional>
#include <string>
#include <vector>

namespace game {

struct LevelFinding {
    // The level's number in decimal: the one its folder is, or was meant to
    // be ("7" for a folder "07", "0" for a folder "00").
    std::string level;
    std::string reason;
    // About a symbolic link in the levels folder: one that loops, leads
    // nowhere or leads out of the folder.
    bool link = false;
};

struct LevelCheck {
    // Level folders the game can see.
    int levelCount = 0;
    // Ordered by level, each a sentence in plain words.
    std::vector<LevelFinding> findings;
    // Names in the levels folder that are no level number at all; the game
    // never looks at them, so they are worth a note but break nothing.
    std::vector<std::string> ignoredNames;
};

// The link `name` of the levels folder and where it leads, in the check's
// words: "the link '8' -> '8' leads back to itself".
std::string linkWords(const std::string& name, const LevelLink& link);

// Checks the tree under the working directory. Raises the I/O error when the
// levels folder cannot be listed.
LevelCheck checkLevels();

// What a player meets on opening level `level` as the game opens it: its
// description, its answer and its pictures, each problem a sentence that
// names no level number. Whether players can reach the level is not part of it.
std::vector<std::string> levelContentProblems(const std::string& level);

// checkLevels() with the content of each level checked by `contentProblems`
// (levelContentProblems or the same answers kept from earlier): for the level
// editor, which checks again only the levels whose files changed.
using ContentCheck = std::function<std::vector<std::string>(const std::string& level)>;
LevelCheck checkLevels(const ContentCheck& contentProblems);

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
// Every level of the game data folder under the working directory, with what
// the level check finds in it: what the editor's list shows.
#pragma once

#include "game/level.h"
#include "game/levelcheck.h"

#include <string>
#include <vector>

namespace editor {

struct LevelSummary {
    int number = 0;
    game::ExerciseType type = game::ExerciseType::Other;
    // The word of a picture level; the sentence of a sentence level with its
    // blank shown as "___" (the sound text when that reads better); the word
    // or the sentence of the further kinds; empty when the description
    // cannot be read.
    std::string text;
    // The right picture's path relative to the working directory, for a
    // thumbnail (GameData/Levels/n/imageK.png, a spelling or choosing
    // level's image1.png); empty for a sentence or order level or when the
    // answer is no cell number.
    std::string answerPicture;
    // What game::checkLevels finds in this level, each a sentence.
    std::vector<std::string> problems;
};

struct LevelOverview {
    // The levels the game can see, by number.
    std::vector<LevelSummary> levels;
    // Findings about names that are no level (a folder "07", a file "9").
    std::vector<game::LevelFinding> otherFindings;
    // Names in the levels folder the game ignores.
    std::vector<std::string> ignoredNames;
    // The number after the last level: where a new level goes by default.
    int nextNumber = 1;
};

// Reads the levels folder under the working directory (an empty overview
// when there is none), checking every level as game::checkLevels does,
// pictures included. A level whose files have not changed since an earlier
// call in this process (the same files, sizes and times, under any number)
// is not decoded again, so the list stays cheap to refresh after each change.
// Raises EditorError when the levels folder cannot be listed.
LevelOverview listLevels();

// The problems kept from earlier calls are sentences in the language they
// were found in: after a change of language, this makes the next
// listLevels() check every level again.
void forgetCheckedLevels();

} // namespace editor

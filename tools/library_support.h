// SPDX-License-Identifier: GPL-3.0-or-later
// What the level tool's library commands share: the numbers and options they
// read, the picture library they open, and the levels folder they write into.
#pragma once

#include "game/level.h"
#include "tools/arguments.h"
#include "tools/picture_library.h"

#include <QString>

#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tools {

inline constexpr long long kLastLevel = std::numeric_limits<std::int32_t>::max();

// A whole number from 1 to `last`, else a usage error; `what` names the value
// in the reader's language: an option or "the level number".
long long wholeNumber(const std::string& text, const std::string& what, long long last);

// --seed, or the clock when it is not given.
std::uint32_t seedOf(const Arguments& parsed);

// The library --library names (the installed one by default), with the
// stamps of --stamps when `withStamps`.
PictureLibrary openLibrary(const Arguments& parsed, bool withStamps);

// Whether the pictures may be hard-linked rather than copied (--pictures): a
// picture a player's level shares with the library or another level would
// change in all of them when one is opened and saved in place.
bool linksWanted(const Arguments& parsed);

// Whether --source lets the stamps in.
bool stampsWanted(const Arguments& parsed);

// The level numbers of a levels folder, as the game names them.
std::vector<long long> levelsIn(const QString& levelsFolder);

// What stands at level n's number in `levels`, in words, when it is not free:
// a level, or a link or a file that the game sees no level in.
std::optional<std::string> inTheWay(const std::string& levels, long long n);

std::string lower(std::string text);

// What the levels of `type` under the working directory already ask for: the
// words of picture, spelling and choosing levels in lower case, the
// sentences of order levels as they are.
std::set<std::string> askedWords(game::ExerciseType type);

// The picture a level shows for `word`: one of the word's, the emoji first.
// Raises LevelRefused, naming words like it, when the library has none.
const LibraryPicture& pictureFor(const PictureLibrary& library, const std::string& word);

} // namespace tools

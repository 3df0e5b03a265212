// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a new level folder for a level author: the description with its
// labels padded to the right widths, and for a picture level the fifteen
// pictures as PNG. A level is written whole or not at all.
#pragma once

#include "game/exercisekinds.h"
#include "game/glosses.h"
#include "game/level.h"
#include "game/pictures.h"

#include <array>
#include <stdexcept>
#include <string>

namespace game {

// A value or a number that a level cannot hold, or a level that is already there.
class LevelRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Texts are UTF-8; a level file keeps them in Windows-1252 when they fit, in
// UTF-8 otherwise.
struct NewPictureLevel {
    std::string word;
    int answer = 0;
    // Files of any format Qt can read; each is stored as PNG.
    std::array<std::string, kPictureCount> pictures;
    // Hard-link PNG pictures where the file system allows, instead of copying:
    // only for a pack being built, whose files nobody opens. A player's level
    // copies them, so a picture saved in place changes that level alone.
    bool linkPictures = false;
    // The word's meanings, kept in the level's glosses.txt; none: no file.
    Glosses glosses;
};

struct NewSentenceLevel {
    std::string say;
    int answer = 0;
    std::string before;
    std::string after;
    std::array<std::string, kWordOptionCount> words;
};

// A level of the further kinds. Spelling and choosing show the word's
// picture as image1.png; an order level has none.
struct NewKindLevel {
    KindLevel level;
    // A file of any format Qt can read, stored as PNG; empty for an order level.
    std::string picture;
    // As for a picture level: only for a pack being built.
    bool linkPictures = false;
};

// These write under the working directory, making GameData/Levels when it is
// missing. `n` must be a level number as the game names folders: decimal,
// no sign, no leading zeros, 1 to 2147483647. Raise LevelRefused for a value
// the format cannot hold, an existing level or an unreadable picture, and the
// I/O error when the disk fails; in every case no level folder is left behind.
void writePictureLevel(const std::string& n, const NewPictureLevel& level);
void writeSentenceLevel(const std::string& n, const NewSentenceLevel& level);
// A level the game would refuse is refused with the reason the game and the
// level tool's check give; four words of a choosing level must differ too.
void writeKindLevel(const std::string& n, const NewKindLevel& level);

// The same level's files written into `folder`, an existing empty folder, for
// a caller that puts the folder in place itself (the level editor exchanges
// it with the level it replaces). Raise as the two above do; the folder may
// then hold part of a level, and is the caller's to remove.
void writePictureLevelFiles(const std::string& folder, const NewPictureLevel& level);
void writeSentenceLevelFiles(const std::string& folder, const NewSentenceLevel& level);
void writeKindLevelFiles(const std::string& folder, const NewKindLevel& level);

// A UTF-8 value as it is, refused with `what` named when it cannot be stored
// on one line of `maxLength` characters.
std::string storableValue(const std::string& utf8, std::size_t maxLength, const std::string& what);

// The bytes of a level file of `lines`: Windows-1252 when every character has
// a byte there and the game will read the file back as Windows-1252, UTF-8
// otherwise. Each line ends in CR LF.
std::string levelFileBytes(const std::vector<std::string>& utf8Lines);

} // namespace game

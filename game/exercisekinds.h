// SPDX-License-Identifier: GPL-3.0-or-later
// Three more kinds of level, read from and written to datelevel.txt in the
// style of the first two (fixed label widths, values from a fixed column):
//   "spell word"   build a word from its letters, shuffled as tiles
//       Exercise: spell word
//       Sound text: cat
//       Extra letters: xz
//   "order words"  build a sentence from its words, shuffled as tiles
//       Exercise: order words
//       Sound text: The cat sits on the mat.
//   "choose word"  read a word under its picture and choose it among four
//       Exercise: choose word
//       Sound text: cat
//       Right word: 2
//       Word:   cot
//       Word:   cat  ...  (four lines)
// The rules here decide what a well-formed level is and what a right answer
// is; what is wrong with a level is told as a code, which each program words
// for its reader.
#pragma once

#include "game/level.h"

#include <array>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

namespace game {

inline constexpr Column kKindSoundColumn{13, 60};
inline constexpr Column kSpellingWordColumn{13, 10};
inline constexpr Column kExtraLettersColumn{16, 3};
inline constexpr Column kChoiceRightColumn{13, 60};
inline constexpr Column kChoiceWordColumn{9, 60};

inline constexpr std::size_t kShortestSpelling = 3;
inline constexpr std::size_t kLongestSpelling = 10;
inline constexpr std::size_t kMostExtraLetters = 3;
inline constexpr std::size_t kFewestOrderWords = 3;
inline constexpr std::size_t kMostOrderWords = 8;
inline constexpr std::size_t kChoiceCount = 4;

enum class LevelKind { Spelling, Order, Choice };

// Exact and case-sensitive, as the first two kinds' types are.
std::optional<LevelKind> levelKindOf(const std::string& typeText);

struct SpellingLevel {
    std::string word;
    std::string extraLetters;
    bool operator==(const SpellingLevel&) const = default;
};

struct OrderLevel {
    std::string sentence;
    // The sentence's words in order; a capital letter and the final full
    // stop or question mark stay with their words.
    std::vector<std::string> words;
    bool operator==(const OrderLevel&) const = default;
};

struct ChoiceLevel {
    std::string word;
    // 1-4.
    int right = 0;
    std::array<std::string, kChoiceCount> words;
    bool operator==(const ChoiceLevel&) const = default;
};

using KindLevel = std::variant<SpellingLevel, OrderLevel, ChoiceLevel>;

// Why a level of these kinds cannot be played.
enum class KindProblem {
    NoWord,           // the word's line is missing or empty
    WordLength,       // a spelling word of fewer than 3 or more than 10 letters
    WordNotLetters,   // a spelling word with anything but a-z
    ExtraNotLetters,  // extra letters with anything but a-z
    TooFewWords,      // a sentence of fewer than 3 words
    TooManyWords,     // a sentence of more than 8 words
    SpacingNotSingle, // words not separated by single spaces
    AllWordsAlike,    // no shuffle could ever differ from the right order
    RightNotANumber,  // the right word is not 1-4
    ChoiceWordEmpty,  // one of the four words is missing or empty
    RightWordDiffers, // the right word is not the level's word
    ControlCharacter, // a value holds a control character (a tab, a NUL...)
};

// Why, in the reader's language: a phrase that follows "level N: " in the
// level tool's report and the game's error box alike.
std::string kindProblemText(KindProblem problem);

struct KindRead {
    std::optional<KindLevel> level;
    std::optional<KindProblem> problem;
};

// The values of a level's lines after line 1, as the kind's columns give
// them (a missing line is an empty value).
KindRead parseKindLevel(LevelKind kind, const std::vector<std::string>& values);
// Reads level `folder`'s description; nothing (and no problem) when its type
// is none of these kinds. Raises the I/O error as LevelReader does.
std::optional<KindRead> readKindLevel(const std::string& folder);

// The lines of a level file, labels padded to their widths. Raises
// std::invalid_argument for a level parseKindLevel would refuse.
std::vector<std::string> kindLevelLines(const KindLevel& level);

// Judging. The tiles a child placed, in slot order; equal letters or equal
// words may go either way round, since only the text formed counts.
bool spellingIsRight(const SpellingLevel& level, const std::vector<std::string>& slots);
bool orderIsRight(const OrderLevel& level, const std::vector<std::string>& slots);

// The tiles as they first lie: the word's letters and the extra letters, or
// the sentence's words, shuffled. A sentence's shuffle never lies in the
// right order.
// How many letters must change, be added or be left out to make one word of
// the other: how alike a choice's other words look to its word.
std::size_t editDistance(const std::string& a, const std::string& b);

std::vector<std::string> spellingTiles(const SpellingLevel& level, std::mt19937& random);
std::vector<std::string> orderTiles(const OrderLevel& level, std::mt19937& random);

} // namespace game

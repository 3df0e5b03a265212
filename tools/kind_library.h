// SPDX-License-Identifier: GPL-3.0-or-later
// What the further kinds of level take from the picture library and from a
// file of sentences: the words a child spells or reads, the words that stand
// beside them in a choosing level, the extra letters of a spelling level and
// the sentences to put in order. The commands and the tests share these rules.
#pragma once

#include "tools/picture_library.h"

#include <string>
#include <vector>

namespace tools {

inline constexpr std::size_t kShortestPackWord = 3;
inline constexpr std::size_t kLongestPackWord = 8;

// A word a beginner spells or reads among others: 3 to 8 letters a-z.
bool isPackWord(const std::string& word);

// Up to `count` words of the library to stand beside `target`'s word in a
// choosing level: words that look like it first (one letter apart, then two),
// of its theme before others; the seed decides between equals. Never the
// word itself, one that sounds like it or one a child could take for its
// picture (cat, kitten); nor two among them that could be taken for each other.
std::vector<std::string> lookAlikeWords(const PictureLibrary& library, const LibraryPicture& target,
                                        std::size_t count, SeededRandom& random);

// How many extra letters a pack's spelling word gets: none for 3 letters,
// one for 4 or 5, two for longer words.
std::size_t packExtraLetterCount(const std::string& word);

// `count` different letters a-z that are not in `word`, drawn at random.
std::string extraLetters(const std::string& word, std::size_t count, SeededRandom& random);

// The sentences of a file in the format of the starter pack's sentences.tsv
// (topic, before, right word, after, wrong words; "#" lines are comments)
// with their blanks filled, for order levels: one sentence each, 3 to 8
// words, at most 60 characters; the fewest words first, the file's order
// between equals, each sentence once. Raises LibraryError when the file
// cannot be read or a line is not of that format.
std::vector<std::string> orderSentences(const std::string& path);

} // namespace tools

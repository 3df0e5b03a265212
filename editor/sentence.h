// SPDX-License-Identifier: GPL-3.0-or-later
// Sentence levels typed the way a teacher writes an exercise on the board:
// the whole sentence with the missing word in brackets.
#pragma once

#include "editor/draft.h"

#include <string>
#include <vector>

namespace editor {

struct BracketedSentence {
    std::string before; // "The cat is"
    std::string answer; // "on"
    std::string after;  // "the mat."
    std::string say;    // "The cat is on the mat."
};

// Splits "The cat is [on] the mat." at its one bracketed word. The spaces
// next to the brackets are dropped, since the game shows and speaks the
// parts with a space between. Raises EditorError in plain words when there
// is no bracket, more than one, an unclosed one, or an empty one.
BracketedSentence splitBracketed(const std::string& sentence);

// The seven other words as a teacher types them: separated by commas,
// semicolons or line breaks, each trimmed; empty entries are dropped.
std::vector<std::string> splitWordList(const std::string& text);

// A sentence draft from a bracketed sentence and the other words: the right
// word goes to option `answerSlot` (1-8) and the others fill the remaining
// options in order. Does not check counts or lengths: draftProblems() says
// what is missing, so a half-typed sentence still shows in the editor.
// Raises EditorError only for a sentence splitBracketed() refuses.
SentenceDraft sentenceDraft(const std::string& bracketed,
                            const std::vector<std::string>& otherWords, int answerSlot);

// The bracketed form of a sentence draft, for editing an existing level:
// "before [right word] after".
std::string bracketedText(const SentenceDraft& draft);

// The draft's words other than the right one, in option order.
std::vector<std::string> otherWords(const SentenceDraft& draft);

} // namespace editor

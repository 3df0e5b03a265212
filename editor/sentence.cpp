// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/sentence.h"

#include "editor/errors.h"
#include "editor/texts.h"

#include <QCoreApplication>

#include <algorithm>

namespace editor {

namespace {

// Four ASCII characters; no byte of a multi-byte UTF-8 character equals one of them, so trimming
// by bytes cannot cut a letter in two.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Moves two indexes inwards and copies once. For text of nothing but spaces `begin` reaches `end`,
// and the result is empty.
std::string trimmed(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Joins the parts the way the game speaks them: one space between the parts
// that are there.
std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts) {
        // Without this, "[On] the mat." with its empty first part would be spoken with a space in
        // front.
        if (part.empty())
            continue;
        if (!text.empty())
            text += ' ';
        text += part;
    }
    return text;
}

} // namespace

// The order of the checks matters: each one relies on what those before it ruled out, and after
// the last of them there is exactly one "[" with one "]" behind it.
BracketedSentence splitBracketed(const std::string& sentence) {
    const auto open = sentence.find('[');
    const auto close = sentence.find(']');
    if (open == std::string::npos && close == std::string::npos)
        //: The example may be a sentence of the reader's language, with the same brackets.
        throw EditorError(filled(QCoreApplication::translate(
            "Sentence", "Put the missing word in brackets, as in \"The cat is [on] the mat.\"")));
    // One bracket is known to exist here, so a missing "[" means a lone "]". A missing "]" is
    // npos, the largest value, which is never below `open`; that case falls to the next check.
    if (open == std::string::npos || close < open)
        throw EditorError(filled(QCoreApplication::translate(
            "Sentence",
            "A \"]\" comes before its \"[\"; put the missing word between \"[\" and \"]\".")));
    if (close == std::string::npos)
        throw EditorError(filled(QCoreApplication::translate(
            "Sentence", "The \"[\" is never closed; end the missing word with \"]\".")));
    // Two ways to have too many: a bracket after the first "]", as in "[a] [b]", or a second "["
    // before it, as in "[a[b]". When there is no second "[", find gives npos, which is not below
    // `close`.
    if (sentence.find_first_of("[]", close + 1) != std::string::npos ||
        sentence.find('[', open + 1) < close)
        throw EditorError(filled(QCoreApplication::translate(
            "Sentence",
            "Only one word can be missing: put only one pair of brackets in the sentence.")));
    BracketedSentence parts;
    parts.before = trimmed(sentence.substr(0, open));
    // In "The cat is [on] the mat." `open` is 11 and `close` 14, so two characters are taken from
    // 12 on: "on".
    parts.answer = trimmed(sentence.substr(open + 1, close - open - 1));
    parts.after = trimmed(sentence.substr(close + 1));
    // Tested after trimming, so "[ ]" counts as empty too.
    if (parts.answer.empty())
        throw EditorError(filled(QCoreApplication::translate(
            "Sentence", "The brackets are empty; write the missing word between them.")));
    // Rebuilt from the trimmed parts, not copied from the input, so "is[on]the" is spoken as "is
    // on the".
    parts.say = joined({parts.before, parts.answer, parts.after});
    return parts;
}

std::vector<std::string> splitWordList(const std::string& text) {
    std::vector<std::string> words;
    std::string current;
    // Ends the word collected so far. CR LF or two commas in a row end an empty word, which is
    // dropped.
    const auto finish = [&] {
        std::string word = trimmed(current);
        if (!word.empty())
            words.push_back(std::move(word));
        current.clear();
    };
    for (char c : text) {
        if (c == ',' || c == ';' || c == '\n' || c == '\r')
            finish();
        else
            current += c;
    }
    // The last word has no separator behind it.
    finish();
    return words;
}

SentenceDraft sentenceDraft(const std::string& bracketed,
                            const std::vector<std::string>& otherWords, int answerSlot) {
    const BracketedSentence parts = splitBracketed(bracketed);
    SentenceDraft draft;
    draft.say = parts.say;
    draft.before = parts.before;
    draft.after = parts.after;
    // An option out of range goes to the nearest end, which keeps the index below within the
    // array.
    draft.answer = std::clamp(answerSlot, 1, kWordOptions);
    // `next` moves on only at options that are not the answer. With the answer at 3 and the others
    // a, b, c, options 1, 2 and 4 get a, b and c; the later ones stay as the new draft has them,
    // and surplus words are ignored.
    std::size_t next = 0;
    for (int slot = 1; slot <= kWordOptions; ++slot) {
        auto& word = draft.words[static_cast<std::size_t>(slot - 1)];
        if (slot == draft.answer)
            word = parts.answer;
        else if (next < otherWords.size())
            word = otherWords[next++];
    }
    return draft;
}

std::string bracketedText(const SentenceDraft& draft) {
    std::string answer;
    // A draft with no valid right option gives "[]", which splitBracketed() refuses until a word
    // is typed in.
    if (draft.answer >= 1 && draft.answer <= kWordOptions)
        answer = draft.words[static_cast<std::size_t>(draft.answer - 1)];
    return joined({draft.before, "[" + answer + "]", draft.after});
}

// Empty options are kept in the list, so the words return to the same options when sentenceDraft()
// gets them with the same answer option.
std::vector<std::string> otherWords(const SentenceDraft& draft) {
    std::vector<std::string> words;
    for (int slot = 1; slot <= kWordOptions; ++slot)
        if (slot != draft.answer)
            words.push_back(draft.words[static_cast<std::size_t>(slot - 1)]);
    return words;
}

} // namespace editor

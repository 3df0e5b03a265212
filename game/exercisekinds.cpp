// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/exercisekinds.h"

#include "runtime/translate.h"

#include <QtGlobal>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace game {

namespace {

constexpr std::string_view kTypeLabel = "Exercise: ";
constexpr std::string_view kSoundLabel = "Sound text: ";
constexpr std::string_view kExtraLabel = "Extra letters: ";
constexpr std::string_view kRightLabel = "Right word: ";
constexpr std::string_view kWordLabel = "Word:   ";

static_assert(kTypeLabel.size() == kTypeColumn.column - 1);
static_assert(kSoundLabel.size() == kKindSoundColumn.column - 1);
static_assert(kSoundLabel.size() == kSpellingWordColumn.column - 1);
static_assert(kExtraLabel.size() == kExtraLettersColumn.column - 1);
static_assert(kRightLabel.size() == kChoiceRightColumn.column - 1);
static_assert(kWordLabel.size() == kChoiceWordColumn.column - 1);

bool lowerLetters(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Words separated by single spaces, nothing before the first or after the last.
std::optional<std::vector<std::string>> singleSpacedWords(const std::string& sentence) {
    std::vector<std::string> words;
    std::string current;
    for (char c : sentence) {
        if (c == ' ') {
            if (current.empty())
                return std::nullopt;
            words.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (current.empty())
        return std::nullopt;
    words.push_back(current);
    return words;
}

std::optional<int> rightNumber(const std::string& text) {
    if (text.size() != 1 || text[0] < '1' || text[0] > '0' + static_cast<int>(kChoiceCount))
        return std::nullopt;
    return text[0] - '0';
}

KindRead refused(KindProblem problem) {
    return {std::nullopt, problem};
}

std::string value(const std::vector<std::string>& values, std::size_t index) {
    return index < values.size() ? values[index] : std::string();
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (std::size_t k = 0; k < parts.size(); ++k)
        out += (k == 0 ? "" : between) + parts[k];
    return out;
}

// A level the game would refuse is never written.
void refuseUnreadable(LevelKind kind, const std::vector<std::string>& values) {
    if (parseKindLevel(kind, values).problem)
        throw std::invalid_argument("the game would refuse this level");
}

} // namespace

std::optional<LevelKind> levelKindOf(const std::string& typeText) {
    if (typeText == kSpellingTypeText)
        return LevelKind::Spelling;
    if (typeText == kOrderTypeText)
        return LevelKind::Order;
    if (typeText == kChoiceTypeText)
        return LevelKind::Choice;
    return std::nullopt;
}

KindRead parseKindLevel(LevelKind kind, const std::vector<std::string>& values) {
    // Nothing a child could read or a file could keep on its line.
    for (const std::string& text : values)
        if (std::any_of(text.begin(), text.end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return byte < 0x20 || byte == 0x7f;
            }))
            return refused(KindProblem::ControlCharacter);
    switch (kind) {
    case LevelKind::Spelling: {
        SpellingLevel level{value(values, 0), value(values, 1)};
        if (level.word.empty())
            return refused(KindProblem::NoWord);
        if (!lowerLetters(level.word))
            return refused(KindProblem::WordNotLetters);
        if (level.word.size() < kShortestSpelling || level.word.size() > kLongestSpelling)
            return refused(KindProblem::WordLength);
        if (!lowerLetters(level.extraLetters) || level.extraLetters.size() > kMostExtraLetters)
            return refused(KindProblem::ExtraNotLetters);
        return {level, std::nullopt};
    }
    case LevelKind::Order: {
        OrderLevel level{value(values, 0), {}};
        if (level.sentence.empty())
            return refused(KindProblem::NoWord);
        std::optional<std::vector<std::string>> words = singleSpacedWords(level.sentence);
        if (!words)
            return refused(KindProblem::SpacingNotSingle);
        if (words->size() < kFewestOrderWords)
            return refused(KindProblem::TooFewWords);
        if (words->size() > kMostOrderWords)
            return refused(KindProblem::TooManyWords);
        if (std::all_of(words->begin(), words->end(),
                        [&](const std::string& word) { return word == words->front(); }))
            return refused(KindProblem::AllWordsAlike);
        level.words = std::move(*words);
        return {level, std::nullopt};
    }
    case LevelKind::Choice: {
        ChoiceLevel level;
        level.word = value(values, 0);
        if (level.word.empty())
            return refused(KindProblem::NoWord);
        const std::optional<int> right = rightNumber(value(values, 1));
        if (!right)
            return refused(KindProblem::RightNotANumber);
        level.right = *right;
        for (std::size_t k = 0; k < kChoiceCount; ++k) {
            level.words[k] = value(values, 2 + k);
            if (level.words[k].empty())
                return refused(KindProblem::ChoiceWordEmpty);
        }
        if (level.words[static_cast<std::size_t>(level.right - 1)] != level.word)
            return refused(KindProblem::RightWordDiffers);
        return {level, std::nullopt};
    }
    }
    throw std::logic_error("unknown level kind");
}

std::size_t editDistance(const std::string& a, const std::string& b) {
    // One row of the table at a time: row[j] turns a's first i letters into b's first j.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] =
                std::min({above + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::string kindProblemText(KindProblem problem) {
    using rt::translate;
    switch (problem) {
    case KindProblem::NoWord:
        return translate("LevelCheck", "the word or sentence on line 2 is missing");
    case KindProblem::WordLength:
        return translate("LevelCheck", "the word to spell must have 3 to 10 letters");
    case KindProblem::WordNotLetters:
        return translate("LevelCheck", "the word to spell may hold only the letters a-z");
    case KindProblem::ExtraNotLetters:
        return translate("LevelCheck",
                         "the extra letters on line 3 must be at most 3 of the letters a-z");
    case KindProblem::TooFewWords:
        return translate("LevelCheck", "the sentence must have at least 3 words");
    case KindProblem::TooManyWords:
        return translate("LevelCheck", "the sentence may have at most 8 words");
    case KindProblem::SpacingNotSingle:
        return translate("LevelCheck", "the sentence's words must be separated by single spaces");
    case KindProblem::AllWordsAlike:
        return translate("LevelCheck",
                         "the sentence's words are all alike, so they cannot be put out of order");
    case KindProblem::RightNotANumber:
        return translate("LevelCheck", "the right word on line 3 must be a number from 1 to 4");
    case KindProblem::ChoiceWordEmpty:
        return translate("LevelCheck", "each of the four words on lines 4 to 7 must be written");
    case KindProblem::RightWordDiffers:
        return translate("LevelCheck",
                         "the right word must be the level's word, as line 2 writes it");
    case KindProblem::ControlCharacter:
        return translate("LevelCheck", "a value holds a control character, such as a tab");
    }
    throw std::logic_error("unknown level problem");
}

std::optional<KindRead> readKindLevel(const std::string& folder) {
    LevelReader reader(folder);
    const std::optional<LevelKind> kind = levelKindOf(reader.nextValue(kTypeColumn));
    if (!kind)
        return std::nullopt;
    std::vector<std::string> values;
    switch (*kind) {
    case LevelKind::Spelling:
        // Read past the fields' widths, so that a word too long is refused,
        // not cut to a shorter word the author never wrote.
        values.push_back(reader.nextValue(kKindSoundColumn));
        values.push_back(reader.nextValue(Column{kExtraLettersColumn.column, 60}));
        break;
    case LevelKind::Order:
        values.push_back(reader.nextValue(kKindSoundColumn));
        break;
    case LevelKind::Choice:
        values.push_back(reader.nextValue(kKindSoundColumn));
        values.push_back(reader.nextValue(kChoiceRightColumn));
        for (std::size_t k = 0; k < kChoiceCount; ++k)
            values.push_back(reader.nextValue(kChoiceWordColumn));
        break;
    }
    reader.close();
    return parseKindLevel(*kind, values);
}

std::vector<std::string> kindLevelLines(const KindLevel& level) {
    // Refused first, so that the lines below are only ever written for a
    // level that reads back the same.
    const char* const word = QT_TRANSLATE_NOOP("NewLevel", "the word");
    const char* const type = QT_TRANSLATE_NOOP("NewLevel", "the type");
    if (const auto* spelling = std::get_if<SpellingLevel>(&level)) {
        refuseUnreadable(LevelKind::Spelling, {spelling->word, spelling->extraLetters});
        return {levelLine(kTypeLabel, kSpellingTypeText, kTypeColumn, type),
                levelLine(kSoundLabel, spelling->word, kSpellingWordColumn, word),
                levelLine(kExtraLabel, spelling->extraLetters, kExtraLettersColumn, word)};
    }
    if (const auto* order = std::get_if<OrderLevel>(&level)) {
        refuseUnreadable(LevelKind::Order, {order->sentence});
        return {levelLine(kTypeLabel, kOrderTypeText, kTypeColumn, type),
                levelLine(kSoundLabel, order->sentence, kKindSoundColumn,
                          QT_TRANSLATE_NOOP("NewLevel", "the sound text"))};
    }
    const auto& choice = std::get<ChoiceLevel>(level);
    std::vector<std::string> values{choice.word, std::to_string(choice.right)};
    values.insert(values.end(), choice.words.begin(), choice.words.end());
    refuseUnreadable(LevelKind::Choice, values);
    std::vector<std::string> lines{levelLine(kTypeLabel, kChoiceTypeText, kTypeColumn, type),
                                   levelLine(kSoundLabel, choice.word, kKindSoundColumn, word),
                                   levelLine(kRightLabel, std::to_string(choice.right),
                                             kChoiceRightColumn,
                                             QT_TRANSLATE_NOOP("NewLevel", "the answer"))};
    for (const std::string& option : choice.words)
        lines.push_back(levelLine(kWordLabel, option, kChoiceWordColumn,
                                  QT_TRANSLATE_NOOP("NewLevel", "a word option")));
    return lines;
}

bool spellingIsRight(const SpellingLevel& level, const std::vector<std::string>& slots) {
    return joined(slots, "") == level.word;
}

bool orderIsRight(const OrderLevel& level, const std::vector<std::string>& slots) {
    return slots.size() == level.words.size() && joined(slots, " ") == level.sentence;
}

std::vector<std::string> spellingTiles(const SpellingLevel& level, std::mt19937& random) {
    std::vector<std::string> tiles;
    for (char c : level.word + level.extraLetters)
        tiles.emplace_back(1, c);
    std::shuffle(tiles.begin(), tiles.end(), random);
    return tiles;
}

std::vector<std::string> orderTiles(const OrderLevel& level, std::mt19937& random) {
    std::vector<std::string> tiles = level.words;
    // A well-formed level has two different words, so a shuffle that differs
    // from the right order comes within a few draws.
    do
        std::shuffle(tiles.begin(), tiles.end(), random);
    while (orderIsRight(level, tiles));
    return tiles;
}

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/exercisekinds.h"

#include "runtime/textencoding.h"

#include <algorithm>
#include <stdexcept>

namespace game {

namespace {

constexpr const char* kTypeLabel = "Exercise: ";
constexpr const char* kSoundLabel = "Sound text: ";
constexpr const char* kExtraLabel = "Extra letters: ";
constexpr const char* kRightLabel = "Right word: ";
constexpr const char* kWordLabel = "Word:   ";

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

// The label padded to the value's column; the value must fit its field.
std::string line(const char* label, const std::string& text, Column where) {
    std::string out = label;
    if (out.size() + 1 != where.column)
        throw std::logic_error("a label does not end where its value starts");
    // Characters, as the reader counts them in the UTF-8 file written.
    if (rt::utf8Length(text) > where.maxLength || text.find_first_of("\r\n") != std::string::npos)
        throw std::invalid_argument("a value does not fit its line: " + text);
    return out + text;
}

std::string joined(const std::vector<std::string>& parts, const char* between) {
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : between) + part;
    return out;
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
    std::vector<std::string> lines;
    std::vector<std::string> values;
    LevelKind kind = LevelKind::Spelling;
    if (const auto* spelling = std::get_if<SpellingLevel>(&level)) {
        values = {spelling->word, spelling->extraLetters};
        lines = {line(kTypeLabel, kSpellingTypeText, kTypeColumn),
                 line(kSoundLabel, spelling->word, kSpellingWordColumn),
                 line(kExtraLabel, spelling->extraLetters, kExtraLettersColumn)};
    } else if (const auto* order = std::get_if<OrderLevel>(&level)) {
        kind = LevelKind::Order;
        values = {order->sentence};
        lines = {line(kTypeLabel, kOrderTypeText, kTypeColumn),
                 line(kSoundLabel, order->sentence, kKindSoundColumn)};
    } else {
        const auto& choice = std::get<ChoiceLevel>(level);
        kind = LevelKind::Choice;
        values = {choice.word, std::to_string(choice.right)};
        lines = {line(kTypeLabel, kChoiceTypeText, kTypeColumn),
                 line(kSoundLabel, choice.word, kKindSoundColumn),
                 line(kRightLabel, std::to_string(choice.right), kChoiceRightColumn)};
        for (const std::string& word : choice.words) {
            values.push_back(word);
            lines.push_back(line(kWordLabel, word, kChoiceWordColumn));
        }
    }
    if (parseKindLevel(kind, values).problem)
        throw std::invalid_argument("the game would refuse this level");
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

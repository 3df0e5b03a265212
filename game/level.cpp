// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/level.h"

#include "game/paths.h"
#include "runtime/convert.h"
#include "runtime/translate.h"

#include <QtGlobal>

#include <cstdint>
#include <stdexcept>

namespace game {

ExerciseType typeOf(const std::string& value) {
    if (value == kPictureTypeText)
        return ExerciseType::Picture;
    if (value == kSentenceTypeText)
        return ExerciseType::Sentence;
    if (value == kSpellingTypeText)
        return ExerciseType::Spelling;
    if (value == kOrderTypeText)
        return ExerciseType::Order;
    if (value == kChoiceTypeText)
        return ExerciseType::Choice;
    return ExerciseType::Other;
}

LevelReader::LevelReader(const std::string& folder)
    : reader_(descriptionPath(folder)), scan_(rt::scanTextEncoding(descriptionPath(folder))) {}

std::string LevelReader::nextValue(std::size_t column, std::size_t maxLength) {
    // Every read takes its line, even one whose value is empty by its column,
    // so the reads after it stay on their own lines.
    const bool utf8 = scan_.encoding == rt::TextEncoding::Utf8;
    const std::size_t before = column == 0 ? 0 : column - 1;
    std::size_t keep = maxLength > SIZE_MAX - before ? SIZE_MAX : before + maxLength;
    // A character takes up to four bytes; a byte-order mark three more.
    if (utf8)
        keep = keep > SIZE_MAX / 4 ? SIZE_MAX : keep * 4;
    const bool markHere = firstLine_ && scan_.byteOrderMark;
    if (markHere)
        keep = keep > SIZE_MAX - 3 ? SIZE_MAX : keep + 3;
    firstLine_ = false;
    std::string line = reader_.readLine(keep);
    if (markHere && line.compare(0, rt::kByteOrderMark.size(), rt::kByteOrderMark) == 0)
        line.erase(0, rt::kByteOrderMark.size());
    if (utf8)
        return rt::utf8ValueAt(line, column, maxLength);
    return rt::ansiToUtf8(rt::valueAt(line, column, maxLength));
}

void LevelReader::close() {
    reader_.close();
}

void readLevel(const std::string& folder, LevelLines& to) {
    LevelReader reader(folder);
    const std::string typeText = reader.nextValue(kTypeColumn);
    const ExerciseType type = typeOf(typeText);
    to.type(typeText, type);
    if (type == ExerciseType::Picture) {
        to.answer(reader.nextValue(kPictureAnswerColumn));
        to.sound(reader.nextValue(kPictureWordColumn));
    } else if (type == ExerciseType::Sentence) {
        to.sound(reader.nextValue(kSentenceSayColumn));
        to.answer(reader.nextValue(kSentenceAnswerColumn));
        for (std::size_t index = 0; index < 2 + kWordOptionCount; ++index)
            to.sentenceText(index, reader.nextValue(kSentenceTextColumn));
    }
    reader.close();
}

LevelDescription readLevel(const std::string& folder) {
    struct Collect : LevelLines {
        LevelDescription level;
        void type(const std::string& value, ExerciseType type) override {
            level.typeText = value;
            level.type = type;
        }
        void answer(const std::string& value) override { level.answerText = value; }
        void sound(const std::string& value) override { level.sound = value; }
        void sentenceText(std::size_t index, const std::string& value) override {
            if (index == 0)
                level.before = value;
            else if (index == 1)
                level.after = value;
            else
                level.options[index - 2] = value;
        }
    } collect;
    readLevel(folder, collect);
    return collect.level;
}

namespace {

// The labels are free text to the game; only their widths matter.
constexpr std::string_view kTypeLabel = "Type:     ";
constexpr std::string_view kPictureAnswerLabel = "Answer number: ";
constexpr std::string_view kSoundLabel = "Sound text: ";
constexpr std::string_view kSentenceAnswerLabel = "Right word: ";
constexpr std::string_view kBeforeLabel = "Before: ";
constexpr std::string_view kAfterLabel = "After:  ";
constexpr std::string_view kOptionLabelStem = "Word ";

static_assert(kTypeLabel.size() == kTypeColumn.column - 1);
static_assert(kPictureAnswerLabel.size() == kPictureAnswerColumn.column - 1);
static_assert(kSoundLabel.size() == kPictureWordColumn.column - 1);
static_assert(kSoundLabel.size() == kSentenceSayColumn.column - 1);
static_assert(kSentenceAnswerLabel.size() == kSentenceAnswerColumn.column - 1);
static_assert(kBeforeLabel.size() == kSentenceTextColumn.column - 1);
static_assert(kAfterLabel.size() == kSentenceTextColumn.column - 1);
// "Word k: " for k = 1..8
static_assert(kOptionLabelStem.size() + 3 == kSentenceTextColumn.column - 1);

} // namespace

std::string levelLine(std::string_view label, const std::string& value, Column where,
                      const char* what) {
    // A UTF-8 file counts characters, a Windows-1252 file bytes.
    const std::size_t length = rt::isValidUtf8(value) ? rt::utf8Length(value) : value.size();
    if (length > where.maxLength)
        //: %1 names a value of a level, such as "the word"; %2 is a number.
        throw std::invalid_argument(
            rt::withArgs(rt::translate("NewLevel", "%1 is longer than %2 characters"),
                         {rt::translate("NewLevel", what), std::to_string(where.maxLength)}));
    if (value.find_first_of("\r\n") != std::string::npos)
        //: %1 names a value of a level, such as "the word".
        throw std::invalid_argument(rt::withArgs(rt::translate("NewLevel", "%1 holds a line break"),
                                                 {rt::translate("NewLevel", what)}));
    return std::string(label) + value;
}

std::vector<std::string> pictureLevelLines(const std::string& word, int answer) {
    return {levelLine(kTypeLabel, kPictureTypeText, kTypeColumn,
                      QT_TRANSLATE_NOOP("NewLevel", "the type")),
            levelLine(kPictureAnswerLabel, rt::intToStr(answer), kPictureAnswerColumn,
                      QT_TRANSLATE_NOOP("NewLevel", "the answer")),
            levelLine(kSoundLabel, word, kPictureWordColumn,
                      QT_TRANSLATE_NOOP("NewLevel", "the word"))};
}

std::vector<std::string>
sentenceLevelLines(const std::string& say, int answer, const std::string& before,
                   const std::string& after,
                   const std::array<std::string, kWordOptionCount>& options) {
    std::vector<std::string> lines{
        levelLine(kTypeLabel, kSentenceTypeText, kTypeColumn,
                  QT_TRANSLATE_NOOP("NewLevel", "the type")),
        levelLine(kSoundLabel, say, kSentenceSayColumn,
                  QT_TRANSLATE_NOOP("NewLevel", "the sound text")),
        levelLine(kSentenceAnswerLabel, rt::intToStr(answer), kSentenceAnswerColumn,
                  QT_TRANSLATE_NOOP("NewLevel", "the answer")),
        levelLine(kBeforeLabel, before, kSentenceTextColumn,
                  QT_TRANSLATE_NOOP("NewLevel", "the text before the blank")),
        levelLine(kAfterLabel, after, kSentenceTextColumn,
                  QT_TRANSLATE_NOOP("NewLevel", "the text after the blank"))};
    for (std::size_t k = 0; k < options.size(); ++k) {
        std::string label = std::string(kOptionLabelStem) + std::to_string(k + 1) + ": ";
        lines.push_back(levelLine(label, options[k], kSentenceTextColumn,
                                  QT_TRANSLATE_NOOP("NewLevel", "a word option")));
    }
    return lines;
}

} // namespace game

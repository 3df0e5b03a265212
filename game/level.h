// SPDX-License-Identifier: GPL-3.0-or-later
// The level description, datelevel.txt: fixed-width labels followed by
// values, one per line. The window code reads it a line at a time because it
// changes controls between the lines and must stop right where a read or a
// conversion fails; tools read or write a whole level at once.
#pragma once

#include "runtime/textencoding.h"
#include "runtime/textfile.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Where a value starts on its line (1-based) and how many bytes it may have.
struct Column {
    std::size_t column;
    std::size_t maxLength;
};

inline constexpr Column kTypeColumn{11, 60};
inline constexpr Column kPictureAnswerColumn{16, 2};
inline constexpr Column kPictureWordColumn{13, 60};
inline constexpr Column kSentenceSayColumn{13, 60};
inline constexpr Column kSentenceAnswerColumn{13, 60};
// The sentence text before and after the blank, and each word option.
inline constexpr Column kSentenceTextColumn{9, 60};

inline constexpr std::size_t kWordOptionCount = 8;

// Spelling, Order and Choice are the further kinds of game/exercisekinds.h,
// whose lines are read whole by readKindLevel.
enum class ExerciseType { Picture, Sentence, Spelling, Order, Choice, Other };

inline constexpr const char* kPictureTypeText = "select picture";
inline constexpr const char* kSentenceTypeText = "make propositions";
inline constexpr const char* kSpellingTypeText = "spell word";
inline constexpr const char* kOrderTypeText = "order words";
inline constexpr const char* kChoiceTypeText = "choose word";

// Exact and case-sensitive: a trailing space makes a type unknown.
ExerciseType typeOf(const std::string& value);

class LevelReader {
public:
    // Opens the description of level `folder`; raises the I/O error
    // ("File not found" for a level folder without one).
    explicit LevelReader(const std::string& folder);

    // The value of the next line as UTF-8 text; a missing line gives an empty
    // value. Only the bytes up to the end of the value are kept. Columns and
    // lengths count characters in a UTF-8 file and bytes in a Windows-1252 one.
    std::string nextValue(std::size_t column, std::size_t maxLength);
    std::string nextValue(Column where) { return nextValue(where.column, where.maxLength); }
    void close();
    rt::TextEncoding encoding() const { return scan_.encoding; }

private:
    rt::TextReader reader_;
    rt::EncodingScan scan_;
    bool firstLine_ = true;
};

// Values are UTF-8 text, whichever encoding the file is in.
struct LevelDescription {
    std::string typeText;
    ExerciseType type = ExerciseType::Other;
    // What the sound button speaks: the word to find, or the sentence's text.
    std::string sound;
    // Kept as text: it is converted where it is used, which is where a bad
    // number must fail.
    std::string answerText;
    // Sentence levels only.
    std::string before;
    std::string after;
    std::array<std::string, kWordOptionCount> options;
};

// Receives a level's values, as UTF-8 text, in the order of its lines: the
// type; then for a picture level the answer and the word; for a sentence
// level the sentence to say, the answer, and the ten texts (before, after,
// eight options).
class LevelLines {
public:
    virtual ~LevelLines() = default;
    virtual void type(const std::string& value, ExerciseType type) = 0;
    virtual void answer(const std::string& value) = 0;
    virtual void sound(const std::string& value) = 0;
    virtual void sentenceText(std::size_t index, const std::string& value) = 0;
};

// The one place that knows which lines a level's type uses and in which
// order; an unknown type, and the further kinds, read line 1 only. A failing read or a receiver
// that raises stops the reading there.
void readLevel(const std::string& folder, LevelLines& to);
LevelDescription readLevel(const std::string& folder);

// One line of a level file: the label, which ends where the value starts,
// then the value. Raises std::invalid_argument for a value the game would
// read back differently: longer than its field (in characters for UTF-8
// text, bytes otherwise), or holding a line break. `what` names the value in
// the message, marked with QT_TRANSLATE_NOOP("NewLevel", ...).
std::string levelLine(std::string_view label, const std::string& value, Column where,
                      const char* what);

// The lines of a level file, labels padded to their widths. Raise
// std::invalid_argument for a value the game would read back differently:
// longer than its field, or holding a line break.
std::vector<std::string> pictureLevelLines(const std::string& word, int answer);
std::vector<std::string>
sentenceLevelLines(const std::string& say, int answer, const std::string& before,
                   const std::string& after,
                   const std::array<std::string, kWordOptionCount>& options);

} // namespace game

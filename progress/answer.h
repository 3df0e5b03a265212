// SPDX-License-Identifier: GPL-3.0-or-later
// One answer a player gave, as the progress store keeps it.
#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

namespace progress {

// The kind of level an answer was given in.
enum class LevelType { Picture, Sentence, Spelling, Order, Choice };
// Every kind, in the order the grown-ups' figures list them.
inline constexpr LevelType kLevelTypes[] = {LevelType::Picture, LevelType::Sentence,
                                            LevelType::Spelling, LevelType::Order,
                                            LevelType::Choice};

// "picture", "sentence", "spelling", "order" or "choice": the kind as the
// database's `kind` column and the CSV export write it.
QString levelTypeName(LevelType type);
// What the `level_type` column holds for a kind, which games from before the
// kinds read: "picture" for the word levels (spelling and choosing a word
// included), "sentence" for the sentence levels (putting words in order
// included).
QString olderLevelTypeName(LevelType type);
// The kind a name from the `kind` column stands for; nothing for a name this
// version does not know.
std::optional<LevelType> levelTypeFromName(const QString& name);
// An answer's kind from its two stored columns: `kind`, unless that is empty
// (an answer a game from before the kinds wrote) or unknown, then
// `level_type` (Picture for anything but "sentence").
LevelType storedLevelType(const QString& kind, const QString& levelType);

struct Answer {
    // Given by Store::record, which also sets the seat; a caller leaves both
    // empty.
    QUuid uuid;
    QString seat;

    int player = 1;
    int level = 0;
    LevelType type = LevelType::Picture;
    // The word to find, or the sentence with its blank.
    QString prompt;
    // What the player gave: the picture's number (1-15), the word put into
    // the blank, or the letters, words or word the other kinds put together
    // or chose.
    QString chosen;
    bool correct = false;
    // The first answer of this visit to the level: what the practice schedule
    // and "right on the first try" count.
    bool firstTry = false;
    double secondsSinceOpen = 0;
    // When it was given; Store::record uses the current time when this is not
    // valid. Kept in UTC.
    QDateTime answeredAt;
};

} // namespace progress

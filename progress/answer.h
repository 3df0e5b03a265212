// SPDX-License-Identifier: GPL-3.0-or-later
// One answer a player gave, as the progress store keeps it.
#pragma once

#include <QDateTime>
#include <QString>
#include <QUuid>

namespace progress {

enum class LevelType { Picture, Sentence };

// "picture" or "sentence", as the database and the CSV export write it.
QString levelTypeName(LevelType type);
// The type a stored name stands for; Picture for anything unknown.
LevelType levelTypeFromName(const QString& name);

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
    // The picture's number (1-15) or the word put into the blank.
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Reading what the answers add up to, from the local database or a
// classroom's server alike: the grown-ups' figures, the practice schedule,
// the players there are, and the CSV export.
#pragma once

#include "progress/answer.h"

#include <QDate>
#include <QDateTime>
#include <QIODevice>
#include <QSqlDatabase>
#include <QString>

#include <optional>
#include <vector>

namespace progress {

// A player as the answers know them: player numbers are given per seat, so a
// classroom's server tells players apart by seat and number.
struct PlayerKey {
    QString seat;
    int player = 1;
    // The seat's computer name where the database knows it; no part of the
    // key, as computers are renamed and cloned ones share a name.
    QString seatLabel = {};
    bool operator==(const PlayerKey& other) const {
        return seat == other.seat && player == other.player;
    }
    // The seat as a grown-up reads it: its computer name with the start of
    // its identifier, which tells apart computers of one name; a seat from
    // before identifiers is its host name already.
    QString shownSeat() const;
};

struct MissedWord {
    QString prompt; // the word, or the sentence of a sentence level
    int misses = 0; // wrong answers given to it
};

struct DayMinutes {
    QDate day;
    double minutes = 0;
};

// One kind of level's figures, counted as Stats counts them for all.
struct KindFigures {
    LevelType kind = LevelType::Picture;
    // Levels of this kind answered right at least once.
    int levelsSolved = 0;
    // Visits whose first answer was right, and all visits with an answer.
    int rightFirstTry = 0;
    int firstTries = 0;
    // Every answer given in levels of this kind.
    int answers = 0;
    bool operator==(const KindFigures& other) const = default;
};

struct Stats {
    // Levels answered right at least once.
    int levelsSolved = 0;
    // Visits whose first answer was right, and all visits with an answer.
    int rightFirstTry = 0;
    int firstTries = 0;
    // Most wrong answers first; ties in the order of the words.
    std::vector<MissedWord> mostMissed;
    // The last 30 days, the oldest first, days without play included. A day
    // counts the time of each answer: the seconds since the one before it or
    // since its level opened, whichever is shorter, and at most five minutes,
    // so a child who walks away does not count as playing.
    std::vector<DayMinutes> minutesPerDay;
    // Every kind in the order of kLevelTypes, kinds without answers
    // included; empty where this login may not read the per-kind totals (a
    // classroom's server its owner has not set up for them yet). A level
    // whose file changed its kind counts under each kind it was answered in.
    std::vector<KindFigures> byKind;
};

inline constexpr int kStatsDays = 30;

// Every read raises DatabaseError when the database fails.
class Reader {
public:
    // Reads through an open connection that outlives the reader.
    explicit Reader(const QSqlDatabase& db) : db_(db) {}

    // `today` is the last of the 30 days; `topWords` the most missed words kept.
    Stats stats(const PlayerKey& player, const QDate& today, int topWords = 5);
    // Levels that are due for practice at `now`, by level number.
    std::vector<int> dueForPractice(const PlayerKey& player, const QDateTime& now);
    // Every player with an answer, by seat and then number.
    std::vector<PlayerKey> players();
    // This seat's answers not yet sent to a classroom's server (a database
    // copied from another computer may hold that one's, which it sends).
    int unsentCount(const QString& seat);
    // Writes the CSV file: a byte-order mark, a header line, then one line per
    // answer in the order given, of one player or (nothing) of everyone here.
    void exportCsv(QIODevice& out, const std::optional<PlayerKey>& player);

private:
    // Every kind's figures; the database keeps them (kindTotalsReachable).
    std::vector<KindFigures> kindFigures(const PlayerKey& player);

    QSqlDatabase db_;
};

} // namespace progress

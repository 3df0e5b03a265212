// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/reader.h"

#include "progress/csv.h"
#include "progress/database.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QUuid>

#include <map>

namespace progress {

namespace {

// QIODevice::write() returns how many bytes were taken, or -1 on an error, so a short write counts
// as a failure just as an error does. Each piece of the export goes through here, and the
// exception stops it at the first piece that does not fit.
void write(QIODevice& out, const QByteArray& bytes) {
    if (out.write(bytes) != bytes.size())
        //: %1 is the system's reason.
        throw rt::Exception(
            QCoreApplication::translate("Progress", "The CSV file could not be written (%1)")
                .arg(out.errorString())
                .toStdString());
}

// The type column: the answer's kind, or where it has none (an older game
// wrote it) its level_type.
QString typeText(const QString& kind, const QString& levelType) {
    return kind.isEmpty() ? levelType : kind;
}

} // namespace

// Puts the figures together from separate reads, mostly of the running totals storeAnswer() keeps.
// Each query sits in its own block so that it is destroyed before the next one starts.
Stats Reader::stats(const PlayerKey& player, const QDate& today, int topWords) {
    Stats stats;
    {
        // SUM over no rows is NULL, which COALESCE turns into 0: a player without answers gets
        // zeros, not an error. level_results holds one row per level, so summing `solved` counts
        // levels as long as that column holds only 0 or 1.
        QSqlQuery query = run(db_, QT_TRANSLATE_NOOP("Progress", "Reading the figures"),
                              "SELECT COALESCE(SUM(solved), 0), COALESCE(SUM(first_right), 0),"
                              " COALESCE(SUM(first_right + first_wrong), 0)"
                              " FROM level_results WHERE seat = :seat AND player = :player",
                              {{":seat", player.seat}, {":player", player.player}});
        if (query.next()) {
            stats.levelsSolved = query.value(0).toInt();
            stats.rightFirstTry = query.value(1).toInt();
            stats.firstTries = query.value(2).toInt();
        }
    }
    {
        // The second sort key decides which words make the cut when misses are equal, so repeated
        // reads give the same list. A negative LIMIT means no limit to SQLite but is an error to
        // PostgreSQL, hence the clamp to 0.
        QSqlQuery query = run(
            db_, QT_TRANSLATE_NOOP("Progress", "Reading the figures"),
            "SELECT prompt, misses FROM missed_words"
            " WHERE seat = :seat AND player = :player"
            " ORDER BY misses DESC, prompt LIMIT :top",
            {{":seat", player.seat}, {":player", player.player}, {":top", std::max(topWords, 0)}});
        while (query.next())
            stats.mostMissed.push_back({query.value(0).toString(), query.value(1).toInt()});
    }
    // Both ends count, so 30 days reach back 29: for 30 March the first day is 1 March.
    const QDate first = today.addDays(1 - kStatsDays);
    std::map<QDate, double> seconds;
    {
        // Days are stored as "yyyy-MM-dd" text, whose alphabetical order is also date order, so
        // the range can be compared as strings. The bounds must be bound in that same format.
        QSqlQuery query = run(db_, QT_TRANSLATE_NOOP("Progress", "Reading the figures"),
                              "SELECT day, seconds FROM daily_time"
                              " WHERE seat = :seat AND player = :player"
                              " AND day >= :first AND day <= :last",
                              {{":seat", player.seat},
                               {":player", player.player},
                               {":first", first.toString(Qt::ISODate)},
                               {":last", today.toString(Qt::ISODate)}});
        while (query.next())
            seconds[QDate::fromString(query.value(0).toString(), Qt::ISODate)] =
                query.value(1).toDouble();
    }
    // daily_time has no row for a day without play, so the calendar is walked here, not the rows.
    // Missing days become 0, and 90 seconds become 1.5 minutes.
    for (QDate day = first; day <= today; day = day.addDays(1)) {
        const auto found = seconds.find(day);
        stats.minutesPerDay.push_back({day, found == seconds.end() ? 0 : found->second / 60});
    }
    // Asked first because a login without access to kind_results would otherwise raise
    // DatabaseError and lose the figures already read.
    if (kindTotalsReachable(db_, Access::Read))
        stats.byKind = kindFigures(player);
    return stats;
}

// Merges two sources per kind and level before adding up per kind. A picture level solved both in
// kind_results and in answers without a kind is then one solved level, not two, while its first
// tries and answers from both are added.
std::vector<KindFigures> Reader::kindFigures(const PlayerKey& player) {
    struct LevelTotals {
        bool solved = false;
        int firstRight = 0;
        int firstWrong = 0;
        int answers = 0;
    };
    std::map<std::pair<LevelType, int>, LevelTotals> levels;
    // Both queries below must select level, solved, first right, first wrong and answers as
    // columns 1 to 5. Column 0 names the kind differently in each, so the caller works it out.
    const auto add = [&](LevelType kind, const QSqlQuery& row) {
        LevelTotals& level = levels[{kind, row.value(1).toInt()}];
        level.solved = level.solved || row.value(2).toInt() != 0;
        level.firstRight += row.value(3).toInt();
        level.firstWrong += row.value(4).toInt();
        level.answers += row.value(5).toInt();
    };
    {
        QSqlQuery query = run(db_, QT_TRANSLATE_NOOP("Progress", "Reading the figures"),
                              "SELECT kind, level, solved, first_right, first_wrong, answers"
                              " FROM kind_results WHERE seat = :seat AND player = :player",
                              {{":seat", player.seat}, {":player", player.player}});
        // A kind a later version of the game added has no place here; its
        // answers are in the figures for all kinds.
        while (query.next())
            if (const std::optional<LevelType> kind = levelTypeFromName(query.value(0).toString()))
                add(*kind, query);
    }
    {
        // The answers an older game wrote after the migration.
        QSqlQuery query =
            run(db_, QT_TRANSLATE_NOOP("Progress", "Reading the figures"),
                "SELECT level_type, level, MAX(correct), SUM(first_try * correct),"
                " SUM(first_try * (1 - correct)), COUNT(*) FROM answers"
                " WHERE seat = :seat AND player = :player AND kind = '' GROUP BY level_type, level",
                {{":seat", player.seat}, {":player", player.player}});
        // A wrong first try followed by a right second one gives solved 1, first right 0, first
        // wrong 1 and answers 2: later tries have first_try 0 and count only towards solved and
        // answers.
        while (query.next())
            add(storedLevelType(QString(), query.value(0).toString()), query);
    }
    std::vector<KindFigures> figures;
    for (const LevelType kind : kLevelTypes)
        figures.push_back({kind});
    for (const auto& [key, level] : levels) {
        // Indexing by the enum's value works only while kLevelTypes lists the kinds in the order
        // of their values, starting at 0 without gaps.
        KindFigures& kind = figures[static_cast<size_t>(key.first)];
        kind.levelsSolved += level.solved ? 1 : 0;
        kind.rightFirstTry += level.firstRight;
        kind.firstTries += level.firstRight + level.firstWrong;
        kind.answers += level.answers;
    }
    return figures;
}

// Compares milliseconds since the epoch, so the time zone `now` is given in makes no difference. A
// level due exactly at `now` is included.
std::vector<int> Reader::dueForPractice(const PlayerKey& player, const QDateTime& now) {
    QSqlQuery query = run(
        db_, QT_TRANSLATE_NOOP("Progress", "Reading the practice levels"),
        "SELECT level FROM practice"
        " WHERE seat = :seat AND player = :player AND due_ms <= :now"
        " ORDER BY level",
        {{":seat", player.seat}, {":player", player.player}, {":now", now.toMSecsSinceEpoch()}});
    std::vector<int> levels;
    while (query.next())
        levels.push_back(query.value(0).toInt());
    return levels;
}

// Falls back to the bare seat when there is no label or the seat does not parse as a UUID.
// Otherwise seat "3f2a9c1e-..." labelled "PC-4" shows as "PC-4, 3f2a9c1e".
QString PlayerKey::shownSeat() const {
    if (seatLabel.isEmpty() || QUuid::fromString(seat).isNull())
        return seat;
    //: A computer in the figures: %1 is its name, %2 the start of its identifier.
    return QCoreApplication::translate("Progress", "%1, %2").arg(seatLabel, seat.left(8));
}

std::vector<PlayerKey> Reader::players() {
    // level_results has a row per level, which DISTINCT reduces to one per player. The LEFT JOIN
    // keeps seats that have no label; theirs reads as an empty string, which shownSeat() handles.
    QSqlQuery query = run(db_, QT_TRANSLATE_NOOP("Progress", "Reading the players"),
                          "SELECT DISTINCT r.seat, r.player, s.label FROM level_results r"
                          " LEFT JOIN seats s ON s.seat = r.seat ORDER BY r.seat, r.player");
    std::vector<PlayerKey> players;
    while (query.next())
        players.push_back(
            {query.value(0).toString(), query.value(1).toInt(), query.value(2).toString()});
    return players;
}

int Reader::unsentCount(const QString& seat) {
    QSqlQuery query =
        run(db_, QT_TRANSLATE_NOOP("Progress", "Reading the answers to send"),
            "SELECT COUNT(*) FROM answers WHERE sent = 0 AND seat = :seat", {{":seat", seat}});
    return query.next() ? query.value(0).toInt() : 0;
}

void Reader::exportCsv(QIODevice& out, const std::optional<PlayerKey>& player) {
    // A classroom's server its owner has not migrated yet keeps no kinds.
    const QString columns =
        QStringLiteral("SELECT uuid, seat, player, level, level_type, prompt, chosen, correct,"
                       " first_try, seconds_open, answered_ms, %1 FROM answers")
            .arg(schemaRevision(db_) >= 2 ? QStringLiteral("kind") : QStringLiteral("''"));
    // Runs before anything is written, so a failing query leaves `out` untouched. The uuid settles
    // the order of answers given in the same millisecond.
    QSqlQuery query =
        player
            ? run(db_, QT_TRANSLATE_NOOP("Progress", "Reading the answers"),
                  columns + " WHERE seat = :seat AND player = :player ORDER BY answered_ms, uuid",
                  {{":seat", player->seat}, {":player", player->player}})
            : run(db_, QT_TRANSLATE_NOOP("Progress", "Reading the answers"),
                  columns + " ORDER BY answered_ms, uuid");
    // Must be the first bytes of the file: spreadsheet programs recognise UTF-8 by it.
    write(out, QByteArray(kUtf8ByteOrderMark));
    write(out,
          csvLine({"answer", "seat", "player", "level", "type", "word or sentence", "chosen",
                   "right", "first try", "seconds since the level opened", "answered at (UTC)"}));
    while (query.next()) {
        const QDateTime at = QDateTime::fromMSecsSinceEpoch(query.value(10).toLongLong(), Qt::UTC);
        // The fields must stay in the order of the header line above. Column 11 is there at either
        // schema revision, so the rows are read the same way. QString::number() writes a decimal
        // point whatever the locale, 12.34 becoming "12.3".
        write(out, csvLine({query.value(0).toString(), query.value(1).toString(),
                            query.value(2).toString(), query.value(3).toString(),
                            typeText(query.value(11).toString(), query.value(4).toString()),
                            query.value(5).toString(), query.value(6).toString(),
                            query.value(7).toInt() != 0 ? "yes" : "no",
                            query.value(8).toInt() != 0 ? "yes" : "no",
                            QString::number(query.value(9).toDouble(), 'f', 1),
                            at.toString(Qt::ISODate)}));
    }
}

} // namespace progress

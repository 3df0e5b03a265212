// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/progressmoves.h"

#include "progress/store.h"

#include <QFileInfo>

#include <algorithm>

namespace editor {

namespace {

// The tables whose rows name a level.
const char* const kLevelTables[] = {"answers", "level_results", "practice"};
// Moves the rows of one level to another number in each of them (the
// statements are prepared once, and told apart by their text's address).
const char* const kSetLevel[] = {
    "UPDATE answers SET level = :to WHERE level = :from",
    "UPDATE level_results SET level = :to WHERE level = :from",
    "UPDATE practice SET level = :to WHERE level = :from",
};

// Moved levels pass through numbers far below any level or detached number,
// so a shift never meets a row it has not moved yet (level_results and
// practice allow one row per seat, player and level).
constexpr qint64 kPassing = -1'000'000'000'000LL;

} // namespace

ProgressRenumbering::ProgressRenumbering(const QString& databasePath) {
    if (!QFileInfo(databasePath).isFile())
        return;
    connection_ = std::make_unique<progress::Connection>();
    const QString dataDir = QFileInfo(databasePath).absolutePath();
    connection_->openLocal(databasePath, progress::StoreOptions::forDataDir(dataDir).seat);
    transaction_ = std::make_unique<progress::Transaction>(connection_->db());
}

ProgressRenumbering::~ProgressRenumbering() {
    // The transaction goes before its connection.
    transaction_.reset();
    connection_.reset();
}

void ProgressRenumbering::setLevel(qint64 from, qint64 to) {
    for (const char* sql : kSetLevel)
        connection_->statements().run(
            QT_TRANSLATE_NOOP("Progress", "Renumbering the levels' answers"), sql,
            {{":to", to}, {":from", from}});
}

void ProgressRenumbering::moveLevels(const std::map<int, int>& moves) {
    for (const auto& [from, to] : moves)
        setLevel(from, kPassing - to);
    for (const auto& [from, to] : moves)
        setLevel(kPassing - to, to);
}

void ProgressRenumbering::apply(LevelRenumbering& renumbering) {
    if (!connection_)
        return;
    auto& db = connection_->db();
    const bool first = renumbering.detachedAs.size() != renumbering.deleted.size();
    if (first) {
        renumbering.detachedAs.clear();
        // Below every number in use, so each deletion keeps its answers apart.
        qint64 lowest = 0;
        for (const char* table : kLevelTables) {
            QSqlQuery query = progress::run(
                db, QT_TRANSLATE_NOOP("Progress", "Reading the levels' answers"),
                QStringLiteral("SELECT MIN(level) FROM %1").arg(QLatin1String(table)));
            if (query.next() && !query.value(0).isNull())
                lowest = std::min(lowest, query.value(0).toLongLong());
        }
        for (std::size_t i = 0; i < renumbering.deleted.size(); ++i)
            renumbering.detachedAs.push_back(lowest - 1 - static_cast<qint64>(i));
    }
    for (std::size_t i = 0; i < renumbering.deleted.size(); ++i) {
        const int level = renumbering.deleted[i];
        // Read again on every redo: the game may have scheduled the level
        // again while the deletion was undone.
        {
            std::vector<PracticeRow> rows;
            QSqlQuery query = progress::run(
                db, QT_TRANSLATE_NOOP("Progress", "Reading the practice schedule"),
                "SELECT seat, player, step, due_ms FROM practice WHERE level = :level",
                {{":level", level}});
            while (query.next())
                rows.push_back({query.value(0).toString(), query.value(1).toInt(),
                                query.value(2).toInt(), query.value(3).toLongLong()});
            renumbering.removedPractice[level] = std::move(rows);
        }
        progress::run(db,
                      QT_TRANSLATE_NOOP("Progress", "Removing a deleted level from the practice"),
                      "DELETE FROM practice WHERE level = :level", {{":level", level}});
        setLevel(level, renumbering.detachedAs[i]);
    }
    moveLevels(renumbering.moved);
}

void ProgressRenumbering::revert(const LevelRenumbering& renumbering) {
    if (!connection_)
        return;
    std::map<int, int> back;
    for (const auto& [from, to] : renumbering.moved)
        back[to] = from;
    moveLevels(back);
    for (std::size_t i = 0; i < renumbering.deleted.size() && i < renumbering.detachedAs.size();
         ++i) {
        const int level = renumbering.deleted[i];
        setLevel(renumbering.detachedAs[i], level);
        const auto kept = renumbering.removedPractice.find(level);
        if (kept == renumbering.removedPractice.end())
            continue;
        for (const auto& row : kept->second)
            progress::run(connection_->db(),
                          QT_TRANSLATE_NOOP("Progress", "Putting back the practice schedule"),
                          "INSERT INTO practice (seat, player, level, step, due_ms)"
                          " VALUES (:seat, :player, :level, :step, :due)"
                          " ON CONFLICT (seat, player, level) DO NOTHING",
                          {{":seat", row.seat},
                           {":player", row.player},
                           {":level", level},
                           {":step", row.step},
                           {":due", row.dueMs}});
    }
}

void ProgressRenumbering::commit() {
    if (transaction_)
        transaction_->commit();
}

} // namespace editor

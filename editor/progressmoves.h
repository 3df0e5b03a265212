// SPDX-License-Identifier: GPL-3.0-or-later
// Renumbering the levels in the progress store, so that recorded answers,
// each level's results and the practice schedule follow their level when
// levels are deleted or moved. Used by GameFolder inside its changes; the
// store's schema is progress/database.h's.
#pragma once

#include "progress/database.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace editor {

// One practice row of a deleted level, kept so that undo can put it back.
struct PracticeRow {
    QString seat;
    int player = 0;
    int step = 0;
    qint64 dueMs = 0;
};

// How one change renumbers levels, and what the store did for it. Built by
// the caller (deleted, moved); filled in by apply(): detachedAs the first
// time, kept for every later apply() and revert(); removedPractice each time.
struct LevelRenumbering {
    // Levels that went: their answers and results stay, under a negative
    // level number no level has; their practice rows go.
    std::vector<int> deleted;
    // Old number -> new number of each level that moves.
    std::map<int, int> moved;

    // deleted[i]'s answers are kept as level detachedAs[i].
    std::vector<qint64> detachedAs;
    // The practice rows removed with each deleted level.
    std::map<int, std::vector<PracticeRow>> removedPractice;

    bool empty() const { return deleted.empty() && moved.empty(); }
};

// The progress database of a game data folder, opened for one renumbering
// and held in one transaction until commit(); nothing is opened (and every
// call does nothing) when the folder has no database, so a data folder
// without answers stays without one.
class ProgressRenumbering {
public:
    // `databasePath`: GameData/Data/progress.sqlite of the folder. Raises
    // progress::DatabaseError when the database is there but cannot be opened
    // or brought to this program's schema.
    explicit ProgressRenumbering(const QString& databasePath);
    ~ProgressRenumbering();
    ProgressRenumbering(const ProgressRenumbering&) = delete;
    ProgressRenumbering& operator=(const ProgressRenumbering&) = delete;

    // Deleted levels first, then the moves.
    void apply(LevelRenumbering& renumbering);
    // The moves back, then the deleted levels' answers and practice back.
    void revert(const LevelRenumbering& renumbering);
    // Rolled back unless committed.
    void commit();

private:
    void moveLevels(const std::map<int, int>& moves);
    void setLevel(qint64 from, qint64 to);

    std::unique_ptr<progress::Connection> connection_;
    std::unique_ptr<progress::Transaction> transaction_;
};

} // namespace editor

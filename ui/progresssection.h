// SPDX-License-Identifier: GPL-3.0-or-later
// The grown-ups' page keeps a Progress tab for what is known about each
// player's answers. The page itself knows nothing of answers: whatever draws
// them implements this interface and is handed to the page
// (GrownUpsDialog::setProgressSection), which calls it as it goes.
#pragma once

#include "game/players.h"

#include <vector>

class QWidget;

class ProgressSection {
public:
    virtual ~ProgressSection() = default;
    // Once, when the page is first built: fills `section` (the Progress tab,
    // laid out with an empty QVBoxLayout) with the section's controls.
    virtual void build(QWidget* section) = 0;
    // Each time a grown-up gets past the gate, and after the players changed:
    // the players to show, in the roster's order.
    virtual void showPlayers(const std::vector<game::Player>& players) = 0;
};

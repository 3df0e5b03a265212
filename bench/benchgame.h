// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the benchmarks on a real display time it: a private game data
// tree of one level, and the main window.
#pragma once

#include "ui/mainwindow.h"

#include <QDir>
#include <QSize>
#include <QTemporaryDir>

#include <fstream>
#include <memory>

// Makes `dir` the working directory, holding a game data tree of one level,
// "1", whose level file holds `level`.
inline void enterOneLevelTree(const QTemporaryDir& dir, const char* level) {
    QDir::setCurrent(dir.path());
    QDir().mkpath("GameData/Levels/1");
    std::ofstream("GameData/Levels/1/datelevel.txt") << level;
}

// Fitted to a screen of `screen`, muted, with no timer ticking on its own (the
// benchmark alone drives it), and shown.
inline std::unique_ptr<MainWindow> shownGameWindow(QSize screen) {
    MainWindow::Options options;
    options.screenSize = screen;
    options.startTimers = false;
    auto window = std::make_unique<MainWindow>(options);
    window->mute();
    window->show();
    return window;
}

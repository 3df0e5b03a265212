// SPDX-License-Identifier: GPL-3.0-or-later
// The game as the benchmarks on a real display time it: a private game data
// tree of one level, and the main window.
#pragma once

#include "control/gamecontroller.h"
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

// The game and its main window, fitted to a screen of `screen`, muted, with
// no timer ticking on its own (the benchmark alone drives it), and shown.
struct ShownGame {
    GameController controller{GameController::Options{}};
    MainWindow window;

    explicit ShownGame(QSize screen) : window(controller, windowOptions(screen)) {
        controller.mute();
        window.show();
    }

    static MainWindow::Options windowOptions(QSize screen) {
        MainWindow::Options options;
        options.screenSize = screen;
        options.startTimers = false;
        return options;
    }
};

inline std::unique_ptr<ShownGame> shownGame(QSize screen) {
    return std::make_unique<ShownGame>(screen);
}

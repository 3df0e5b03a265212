// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up benchmark's probe (bench/startup.sh), shared by the game and
// the benchmark's baselines so that both sides are timed by the same code.
// Installed on the application, it waits for the first paint of any widget of
// one window; once that paint pass has been flushed it prints the wall-clock
// time and the resident memory, and quits. The benchmark reads the clock just
// before it starts the program, so the time covers everything from exec on;
// the wall clock is the one clock both sides share.
//
// Deliberately free of the game: the baselines compile this file in and link
// nothing else of the project.
#pragma once

#include <QObject>

class QWidget;

class FirstPaintProbe : public QObject {
public:
    // Watches `window`; install it with QCoreApplication::installEventFilter.
    explicit FirstPaintProbe(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool seen_ = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// What keeping every answer costs a picture click: the game's window on a
// real display, a picture cell clicked and the result painted, with the
// progress store recording each answer and without it. Median per click over
// 10,000 answers each way, in alternating blocks so that both see the same
// machine.
#include "benchgame.h"
#include "progress/store.h"
#include "ui/fontsubstitutes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kAnswers = 10000;
constexpr int kBlock = 500;
const QSize kScreen(1366, 768);

// One click on a cell and everything it shows painted, in microseconds.
double clickUs(MainWindow& form, QWidget* cell) {
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(20, 20));
    form.repaint();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e3;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutes();
    const QTemporaryDir dir;
    enterOneLevelTree(dir, "Exercise: select picture\r\nRight picture: 2\r\nSound text: cat\r\n");
    for (int k = 1; k <= 15; ++k) {
        QImage picture(194, 178, QImage::Format_RGB32);
        picture.fill(QColor::fromHsv(k * 20, 200, 220));
        picture.save(QStringLiteral("GameData/Levels/1/image%1.png").arg(k));
    }

    const auto game = shownGame(kScreen);
    MainWindow* form = &game->window;
    progress::Store store(QStringLiteral("GameData/Data"));
    // The way a player gets there: the home screen's buttons are hidden
    // behind the level selector first.
    game->controller.openLevelSelector();
    game->controller.openLevel("1");
    QApplication::processEvents();

    std::vector<double> with, without;
    with.reserve(kAnswers);
    without.reserve(kAnswers);
    // A wrong cell and the right one in turn, so that every click changes
    // what shows.
    QWidget* cells[] = {form->findChild<QWidget*>(QStringLiteral("imgsel_1")),
                        form->findChild<QWidget*>(QStringLiteral("imgsel_2"))};
    for (int done = 0; done < kAnswers; done += kBlock) {
        for (const bool recording : {false, true}) {
            game->controller.setProgressStore(recording ? &store : nullptr);
            std::vector<double>& into = recording ? with : without;
            for (int i = 0; i < kBlock; ++i)
                into.push_back(clickUs(*form, cells[i % 2]));
        }
    }
    const double on = median(with), off = median(without);
    const double ratio = on / off;
    std::printf("# click_record: %d clicks each way; median %.0f us recording, %.0f us not "
                "(%.0f us for the answer)\n",
                kAnswers, on, off, on - off);
    std::printf("click_record ratio=%.2f target<=1.10 %s\n", ratio,
                ratio <= 1.10 ? "PASS" : "FAIL");
    return 0;
}

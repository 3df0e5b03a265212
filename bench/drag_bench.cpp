// SPDX-License-Identifier: GPL-3.0-or-later
// Dragging a word over the full game screen (wallpaper, half-transparent
// layer, panels) against dragging a bare label of the same size on a plain
// window of the same size, with the same mouse events, in the same run.
#include "benchgame.h"
#include "runtime/guard.h"
#include "ui/fontsubstitutes.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMoves = 1000;
// The game's and the bare label's moves alternate in drags of this many, so
// that a stall of this shared machine falls on both sides of a round alike.
constexpr int kBlock = 100;
const QSize kScreen(1366, 768);

// A plain window whose label follows the mouse exactly as a word option does.
class BareWindow : public QWidget {
public:
    BareWindow() {
        resize(kScreen);
        label = new TextLabel(this);
        label->setGeometry(160, 166, 122, 25);
        label->setText("word");
        QObject::connect(label, &TextLabel::pressed, this, [this](QMouseEvent* e) {
            down = e->globalPosition().toPoint();
            start = label->pos();
        });
        QObject::connect(label, &TextLabel::moved, this, [this](QMouseEvent* e) {
            QPoint c = e->globalPosition().toPoint();
            label->move(c.x() + start.x() - down.x(), c.y() + start.y() - down.y());
        });
    }
    TextLabel* label;
    QPoint down, start;
};

// One drag of kBlock moves, starting at move `first` of the wandering path,
// timed from the first move to the last.
double dragMs(QWidget* target, int first) {
    const QPoint start = target->mapToGlobal(QPoint(10, 8));
    QTest::mousePress(target, Qt::LeftButton, {}, QPoint(10, 8));
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int i = first; i < first + kBlock; ++i) {
        // Wander across the panel and back, 1 px at a time in x, some in y.
        int step = i % 400;
        int dx = step < 200 ? step : 400 - step;
        QTest::mouseMove(target, target->mapFromGlobal(start + QPoint(dx * 2, -(dx % 60))));
        QApplication::processEvents();
    }
    double ms = timer.nsecsElapsed() / 1e6;
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFromGlobal(start));
    QApplication::processEvents();
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installFontSubstitutes();
    const QTemporaryDir dir;
    enterOneLevelTree(
        dir, "Exercise: make propositions\r\nSound text: x\r\nRight word: 1\r\nBefore: The cat\r\n"
             "After:  the mat.\r\nWord:   on\r\nWord:   in\r\nWord:   at\r\nWord:   by\r\n"
             "Word:   up\r\nWord:   to\r\nWord:   of\r\nWord:   is\r\n");

    const auto game = shownGame(kScreen);
    MainWindow* form = &game->window;
    // The way a player gets there: the home screen's buttons are hidden
    // behind the level selector first.
    rt::guarded([&] {
        game->controller.openLevelSelector();
        game->controller.openLevel("1");
    });
    QApplication::processEvents();
    // Found by its object name, as a test finds a control.
    auto* word = form->findChild<TextLabel*>(QStringLiteral("wordoption_1"));
    if (word == nullptr) {
        std::fprintf(stderr, "drag_bench: the game window has no word option wordoption_1\n");
        return 1;
    }

    BareWindow bare;
    bare.show();
    QApplication::processEvents();

    std::vector<double> ratios;
    double gameMs = 0, bareMs = 0;
    for (int round = 0; round < 5; ++round) {
        gameMs = bareMs = 0;
        for (int first = 0; first < kMoves; first += kBlock) {
            gameMs += dragMs(word, first);
            form->putWordsHome();
            bareMs += dragMs(bare.label, first);
            bare.label->move(160, 166);
        }
        ratios.push_back(gameMs / bareMs);
    }
    std::sort(ratios.begin(), ratios.end());
    const double ratio = ratios[ratios.size() / 2];
    const double worst = ratios.back();
    std::printf("# drag_move: game %.1f us, bare %.1f us per move (last round); ratios",
                gameMs * 1000 / kMoves, bareMs * 1000 / kMoves);
    for (double r : ratios)
        std::printf(" %.2f", r);
    std::printf("\n");
    // The median of the rounds, and no single round far above it.
    std::printf("drag_move ratio=%.2f target<=1.50 %s\n", ratio, ratio <= 1.5 ? "PASS" : "FAIL");
    std::printf("drag_move_worst ratio=%.2f target<=1.60 %s\n", worst,
                worst <= 1.6 ? "PASS" : "FAIL");
    return 0;
}

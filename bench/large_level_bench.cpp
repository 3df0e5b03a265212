// SPDX-License-Identifier: GPL-3.0-or-later
// What a level of very large pictures costs: fifteen 16000 x 16000 PNGs of
// about 1 MB each (within the game's limits), opened in the game's window.
//
//   large_level_bench [--dir FOLDER] [--side N]
//
// Measured in one run, on the offscreen platform:
// - the longest the window's event loop went without turning (a 10 ms timer's
//   largest gap) from the click that opens the level until its pictures show;
//   before the pictures were decoded off the screen's thread this was the
//   whole decode;
// - the time until they show, against decoding the same fifteen pictures
//   with the screen's thread waiting, as it did before;
// - opening an ordinary level (15 pictures of 194 x 178) right after leaving
//   the large one half-decoded, against opening it alone.
// The large pictures are made once (in FOLDER when given, kept for the next
// run; otherwise in a temporary folder), row by row, never held whole.
#include "benchgame.h"
#include "benchmain.h"
#include "game/pictures.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kPictures = 15;
constexpr double kPauseTargetMs = 100;

// Broad bands of colour, one row at a time: compresses to about 1 MB at
// 16000 x 16000, as the probe's pictures did.
void writeLargePng(const QString& path, int side) {
    const QByteArray name = QFile::encodeName(path + ".part");
    FILE* file = std::fopen(name.constData(), "wb");
    if (file == nullptr)
        throw std::runtime_error("cannot write " + name.toStdString());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        throw std::runtime_error("libpng failed on " + name.toStdString());
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(side), static_cast<png_uint_32>(side), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(side) * 3);
    for (int y = 0; y < side; ++y) {
        if (y % 500 == 0)
            for (int x = 0; x < side; ++x) {
                row[std::size_t(x) * 3] = static_cast<png_byte>(y / 500 * 37);
                row[std::size_t(x) * 3 + 1] = static_cast<png_byte>(x / 1000 * 23);
                row[std::size_t(x) * 3 + 2] = static_cast<png_byte>(160);
            }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    QFile::rename(path + ".part", path);
}

void writeLevel(int n, int side, const QString& picture) {
    const QString folder = QStringLiteral("GameData/Levels/%1").arg(n);
    QDir().mkpath(folder);
    std::ofstream(QFile::encodeName(folder + "/datelevel.txt").constData())
        << "Exercise: select picture\r\nRight picture: 2\r\nSound text: cat\r\n";
    for (int k = 1; k <= kPictures; ++k) {
        const QString to = folder + QStringLiteral("/image%1.png").arg(k);
        if (!picture.isEmpty()) {
            QFile::copy(picture, to);
            continue;
        }
        QImage small(side, side * 178 / 194, QImage::Format_RGB32);
        small.fill(QColor::fromHsv(k * 20, 200, 220));
        small.save(to);
    }
}

std::vector<std::string> levelPaths(int n) {
    std::vector<std::string> paths;
    for (int k = 1; k <= kPictures; ++k)
        paths.push_back(game::picturePath(std::to_string(n), k));
    return paths;
}

// The longest gap between turns of the event loop while `until` is false.
struct Pauses {
    double longestMs = 0;
    double totalMs = 0;
};
template <typename Until> Pauses watchEventLoop(Until until) {
    Pauses pauses;
    QElapsedTimer all;
    QElapsedTimer sinceTick;
    all.start();
    sinceTick.start();
    QTimer tick;
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        pauses.longestMs = std::max(pauses.longestMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    tick.start();
    while (!until())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    pauses.longestMs = std::max(pauses.longestMs, sinceTick.nsecsElapsed() / 1e6);
    pauses.totalMs = all.nsecsElapsed() / 1e6;
    return pauses;
}

double timeMs(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void report(const char* name, const char* kind, double measured, double target) {
    std::printf("%s %s=%.2f target<=%.2f %s\n", name, kind, measured, target,
                measured <= target ? "PASS" : "FAIL");
    std::fflush(stdout);
}

int run(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString folder;
    int side = 16000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--dir") == 0)
            folder = QString::fromLocal8Bit(argv[i + 1]);
        else if (std::strcmp(argv[i], "--side") == 0)
            side = std::clamp(std::atoi(argv[i + 1]), 1000, game::kMaxPictureSide);
    }
    QTemporaryDir temporary;
    if (folder.isEmpty())
        folder = temporary.path();
    QDir().mkpath(folder);
    const QString large = QDir(folder).absoluteFilePath(QStringLiteral("large_%1.png").arg(side));
    QElapsedTimer making;
    making.start();
    if (!QFile::exists(large))
        writeLargePng(large, side);
    std::printf("# large picture %d x %d, %.1f MB, ready in %.1f s\n", side, side,
                QFile(large).size() / 1048576.0, making.elapsed() / 1e3);

    QTemporaryDir tree;
    QDir::setCurrent(tree.path());
    writeLevel(1, 0, large);
    writeLevel(2, 194, {});

    ShownGame bench(QSize(1366, 768));
    GameController& game = bench.controller;
    MainWindow& form = bench.window;
    QApplication::processEvents();

    // An ordinary level, opened alone: the baseline.
    std::vector<double> alone;
    for (int i = 0; i < 21; ++i) {
        game.returnHome();
        game.openLevelSelector();
        alone.push_back(timeMs([&] { game.openLevel("2"); }));
    }

    // Before: the screen's thread waits while the fifteen pictures decode.
    const double waitedMs =
        timeMs([] { game::loadCellPictures(levelPaths(1), game::kCellSize).throwIfFailed(); });

    // Now: the level opens at once and the pictures follow.
    game.returnHome();
    game.openLevelSelector();
    bool shown = false;
    const auto connection =
        QObject::connect(&form, &MainWindow::levelPicturesDone, [&shown] { shown = true; });
    const double openMs = timeMs([&] { game.openLevel("1"); });
    const Pauses pauses = watchEventLoop([&shown] { return shown; });
    QObject::disconnect(connection);

    // Left half-decoded, then an ordinary level.
    std::vector<double> afterLeaving;
    for (int i = 0; i < 5; ++i) {
        game.returnHome();
        game.openLevelSelector();
        game.openLevel("1");
        QElapsedTimer decoding;
        decoding.start();
        watchEventLoop([&decoding] { return decoding.elapsed() >= 300; });
        game.returnHome();
        game.openLevelSelector();
        afterLeaving.push_back(timeMs([&] { game.openLevel("2"); }));
    }

    std::printf("# large_level: %d pictures of %d x %d on %d cores; the screen's thread waiting "
                "%.0f ms; off it: opened in %.1f ms, shown after %.0f ms, longest pause of the "
                "window %.1f ms\n",
                kPictures, side, side, QThread::idealThreadCount(), waitedMs, openMs,
                pauses.totalMs + openMs, pauses.longestMs);
    std::printf("# large_level: an ordinary level opens in %.2f ms alone, %.2f ms right after "
                "leaving the large one (medians)\n",
                median(alone), median(afterLeaving));
    report("large_level_longest_pause", "value", std::max(openMs, pauses.longestMs),
           kPauseTargetMs);
    report("large_level_until_shown", "ratio", (pauses.totalMs + openMs) / waitedMs, 1.10);
    report("large_level_then_ordinary", "ratio", median(afterLeaving) / median(alone), 1.50);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return runBenchmark("large_level_bench", run, argc, argv);
}

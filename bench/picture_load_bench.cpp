// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a level's fifteen pictures for the 97 x 89 cells with the game's
// loader, against decoding the same files one after another at full size.
//
//   picture_load_bench [--reps N] [--dir FOLDER]
//
// Makes 15 photo-like PNGs of 4000 x 3000 and 15 of 500 x 500 (in FOLDER when
// given, kept for the next run; otherwise in a temporary folder), times both
// loaders alternately N times (default 5) and compares the medians. Peak
// resident memory is measured in a fresh child process per loader, since a
// process's peak only ever grows.
#include "benchmain.h"
#include "game/pictures.h"
#include "support/memory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QThread>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kPictures = 15;

struct Set {
    const char* name;
    QSize size;
    double target;
    // Whether the peak memory is compared: small pictures are lost in the
    // process's own footprint.
    bool comparePeak;
};
const Set kSets[] = {{"large", {4000, 3000}, 0.50, true}, {"small", {500, 500}, 1.00, false}};

// Smooth colour fields, soft blobs and sensor-like noise: compresses about
// as well as a photo does, unlike a flat fill or pure noise.
QImage photoLike(QSize size, quint32 seed) {
    QImage image(size, QImage::Format_RGB32);
    auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor::fromRgb(next() | 0xFF000000u));
    sky.setColorAt(1, QColor::fromRgb(next() | 0xFF000000u));
    painter.fillRect(image.rect(), sky);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF centre(next() % size.width(), next() % size.height());
        const qreal radius = size.width() / 40.0 + next() % (size.width() / 8);
        QRadialGradient blob(centre, radius);
        QColor colour = QColor::fromRgb(next());
        colour.setAlpha(200);
        blob.setColorAt(0, colour);
        blob.setColorAt(1, Qt::transparent);
        painter.setBrush(blob);
        painter.drawEllipse(centre, radius, radius);
    }
    painter.end();
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int n = int((next() >> 24) & 15) - 8;
            const QRgb c = line[x];
            line[x] = qRgb(clamp(qRed(c) + n), clamp(qGreen(c) + n), clamp(qBlue(c) + n));
        }
    }
    return image;
}

std::vector<std::string> picturePaths(const QString& folder, const Set& set) {
    std::vector<std::string> paths;
    for (int k = 1; k <= kPictures; ++k)
        paths.push_back(
            QDir(folder).filePath(QString("%1_%2.png").arg(set.name).arg(k)).toStdString());
    return paths;
}

void makePictures(const QString& folder) {
    struct Job {
        std::string path;
        QSize size;
        quint32 seed;
    };
    std::vector<Job> jobs;
    quint32 seed = 1;
    for (const auto& set : kSets)
        for (const auto& path : picturePaths(folder, set))
            jobs.push_back({path, set.size, seed++});
    QtConcurrent::blockingMap(jobs, [](const Job& job) {
        const QString path = QString::fromStdString(job.path);
        if (QFile::exists(path))
            return;
        QImageWriter writer(path + ".part", "png");
        writer.setQuality(65); // a middling compression level, as editors save
        if (writer.write(photoLike(job.size, job.seed)))
            QFile::rename(path + ".part", path);
    });
}

qint64 plainLoad(const std::vector<std::string>& paths) {
    qint64 pixels = 0;
    for (const auto& path : paths) {
        const QImage image(QString::fromStdString(path));
        pixels += qint64(image.width()) * image.height();
    }
    return pixels;
}

qint64 oursLoad(const std::vector<std::string>& paths) {
    const auto batch = game::loadCellPictures(paths, game::kCellSize);
    batch.throwIfFailed();
    qint64 pixels = 0;
    for (const auto& image : batch.images)
        pixels += qint64(image.width()) * image.height();
    return pixels;
}

double cpuMillis() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Wall time, which the ratio is about, and the processor time of all
// threads, which shows how much work was done whatever else the machine runs.
struct Timing {
    std::vector<double> wall, cpu;
    void measure(qint64 (*load)(const std::vector<std::string>&),
                 const std::vector<std::string>& paths) {
        QElapsedTimer timer;
        const double cpuStart = cpuMillis();
        timer.start();
        load(paths);
        wall.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(cpuMillis() - cpuStart);
    }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long childPeakKb(const QString& folder, const char* loader, const Set& set) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--peak", loader, set.name, folder});
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        return -1;
    return QString::fromUtf8(child.readAllStandardOutput()).trimmed().toLong();
}

std::string loadAverage() {
    std::ifstream in("/proc/loadavg");
    std::string one;
    in >> one;
    return one;
}

void report(const std::string& name, double ratio, double target) {
    std::printf("%s ratio=%.2f target<=%.2f %s\n", name.c_str(), ratio, target,
                ratio <= target ? "PASS" : "FAIL");
}

int runChild(const char* loader, const char* setName, const QString& folder) {
    for (const auto& set : kSets) {
        if (std::strcmp(set.name, setName) != 0)
            continue;
        const auto paths = picturePaths(folder, set);
        std::strcmp(loader, "ours") == 0 ? oursLoad(paths) : plainLoad(paths);
        std::printf("%ld\n", peakResidentKb());
        return 0;
    }
    return 2;
}

int run(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    if (argc == 5 && std::strcmp(argv[1], "--peak") == 0)
        return runChild(argv[2], argv[3], QString::fromLocal8Bit(argv[4]));

    int reps = 5;
    QString folder;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--reps") == 0)
            reps = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--dir") == 0)
            folder = QString::fromLocal8Bit(argv[i + 1]);
    }
    QTemporaryDir temporary;
    if (folder.isEmpty())
        folder = temporary.path();
    QDir().mkpath(folder);

    QElapsedTimer making;
    making.start();
    makePictures(folder);
    std::printf("# pictures ready in %s (%.1f s)\n", qPrintable(folder), making.elapsed() / 1e3);

    for (const auto& set : kSets) {
        const auto paths = picturePaths(folder, set);
        oursLoad(paths); // warm the page cache and the thread pool
        plainLoad(paths);
        Timing ours, plain;
        for (int r = 0; r < reps; ++r) {
            // Alternate which goes first so neither always follows the other.
            if (r % 2) {
                plain.measure(plainLoad, paths);
                ours.measure(oursLoad, paths);
            } else {
                ours.measure(oursLoad, paths);
                plain.measure(plainLoad, paths);
            }
        }
        const double oursMs = median(ours.wall), plainMs = median(plain.wall);
        std::printf("# picture_load_%s: %d x %dx%d, wall ours %.0f ms, plain %.0f ms; "
                    "processor ours %.0f ms, plain %.0f ms (medians of %d); "
                    "load average %s on %d cores\n",
                    set.name, kPictures, set.size.width(), set.size.height(), oursMs, plainMs,
                    median(ours.cpu), median(plain.cpu), reps, loadAverage().c_str(),
                    QThread::idealThreadCount());
        report(std::string("picture_load_") + set.name, oursMs / plainMs, set.target);

        const long oursKb = childPeakKb(folder, "ours", set);
        const long plainKb = childPeakKb(folder, "plain", set);
        std::printf("# picture_load_%s peak resident: ours %.1f MB, plain %.1f MB\n", set.name,
                    oursKb / 1024.0, plainKb / 1024.0);
        if (set.comparePeak && oursKb > 0 && plainKb > 0)
            report(std::string("picture_load_") + set.name + "_peak_memory",
                   double(oursKb) / plainKb, 1.0);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return runBenchmark("picture_load_bench", run, argc, argv);
}

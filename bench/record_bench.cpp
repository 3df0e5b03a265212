// SPDX-License-Identifier: GPL-3.0-or-later
// The progress store's two costs a player or a grown-up can feel: recording
// one answer (committed to the SQLite file before the click's handler goes
// on), as a median over 10,000 answers; and the grown-ups' figures (every
// player's, as their page opens) with 100,000 answers against 100 answers, in
// the same run.
#include "progress/database.h"
#include "progress/store.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRecords = 10000;
constexpr int kPlayers = 4;
constexpr int kLevels = 300;
constexpr int kPageOpenings = 200;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

progress::Answer someAnswer(int i, const QDateTime& start) {
    progress::Answer a;
    a.player = 1 + i % kPlayers;
    a.level = 1 + (i * 7) % kLevels;
    a.type = a.level % 3 == 0 ? progress::LevelType::Sentence : progress::LevelType::Picture;
    a.prompt = QStringLiteral("word %1").arg(a.level);
    a.chosen = QString::number(1 + i % 15);
    a.correct = i % 4 != 0;
    a.firstTry = i % 3 == 0;
    a.secondsSinceOpen = 3 + i % 20;
    // Spread over the last 60 days.
    a.answeredAt = start.addSecs(static_cast<qint64>(i) * 60 * 24 * 60 * 60 / 100000);
    return a;
}

// A database of `answers` answers for four players, written in one go.
void fill(const QString& folder, int answers, const QDateTime& start) {
    progress::Connection connection;
    connection.openLocal(folder + "/progress.sqlite", "bench-seat");
    progress::Transaction transaction(connection.db());
    for (int i = 0; i < answers; ++i) {
        progress::StoredAnswer stored;
        stored.answer = someAnswer(i, start);
        stored.answer.uuid = QUuid::createUuid();
        stored.answer.seat = "bench-seat";
        stored.day = stored.answer.answeredAt.date().toString(Qt::ISODate);
        stored.countedSeconds = stored.answer.secondsSinceOpen;
        progress::storeAnswer(connection.db(), stored, false);
    }
    transaction.commit();
}

// The median time, in ms, to read what the grown-ups' page shows: the players
// and each one's figures.
double pageMs(const QString& folder) {
    progress::StoreOptions options;
    options.seat = "bench-seat";
    progress::Store store(folder, options);
    const QDate today = QDate::currentDate();
    std::vector<double> times;
    for (int i = 0; i < kPageOpenings; ++i) {
        QElapsedTimer timer;
        timer.start();
        int solved = 0;
        for (int player : store.players())
            solved += store.stats(player, today).levelsSolved;
        times.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        if (solved == 0)
            std::printf("# no levels solved?\n");
    }
    return median(times);
}

const char* verdict(double value, double target) {
    return value <= target ? "PASS" : "FAIL";
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir recording;
    QTemporaryDir small;
    QTemporaryDir large;
    if (!recording.isValid() || !small.isValid() || !large.isValid()) {
        std::printf("record: no temporary folder\n");
        return 1;
    }

    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-60);
    std::vector<double> recordUs;
    {
        progress::StoreOptions options;
        options.seat = "bench-seat";
        progress::Store store(recording.path(), options);
        recordUs.reserve(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            const progress::Answer a = someAnswer(i, start);
            QElapsedTimer timer;
            timer.start();
            if (!store.record(a)) {
                std::printf("record: an answer could not be recorded\n");
                return 1;
            }
            recordUs.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
        }
    }
    std::sort(recordUs.begin(), recordUs.end());
    std::printf("# record(): median %.1f us, 90th percentile %.1f us, slowest %.1f us over %d "
                "answers (WAL, synchronous=FULL, in %s)\n",
                recordUs[recordUs.size() / 2], recordUs[recordUs.size() * 9 / 10], recordUs.back(),
                kRecords, qPrintable(recording.path()));

    fill(small.path(), 100, start);
    fill(large.path(), 100000, start);
    const double smallMs = pageMs(small.path());
    const double largeMs = pageMs(large.path());
    std::printf("# grown-ups' figures, all %d players: %.3f ms with 100 answers, %.3f ms with "
                "100000 answers (median of %d)\n",
                kPlayers, smallMs, largeMs, kPageOpenings);
    const double ratio = largeMs / smallMs;
    std::printf("progress_page_100k_vs_100 ratio=%.2f target<=2.00 %s\n", ratio,
                verdict(ratio, 2.0));
    return 0;
}

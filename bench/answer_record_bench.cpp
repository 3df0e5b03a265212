// SPDX-License-Identifier: GPL-3.0-or-later
// What the game adds to the cost of keeping an answer: one answer recorded
// through the game's controller into the progress store, against the same SQL
// statements the store runs for it, prepared once and run in one transaction
// by a bare connection with the same pragmas. Both with every commit waiting
// for the disk (synchronous=FULL) and with only checkpoints waiting (NORMAL).
// Medians over the same answers each way, in alternating blocks so that all
// four see the same machine. The files are made in the folder given with
// --dir (default: a temporary folder in the current one), which should be on
// the disk the game's data lives on.
#include "benchmain.h"
#include "control/gamecontroller.h"
#include "game/session.h"
#include "progress/database.h"
#include "progress/store.h"
#include "runtime/convert.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kAnswers = 3000;
constexpr int kBlock = 100;
constexpr int kWarmUp = 50;
constexpr int kLevels = 40;

// A wrong first try (missed word and practice step), a right answer after it,
// a right first try (out of the practice) and a wrong answer after it, so
// every statement an answer can run is run.
game::GivenAnswer givenAnswer(int i) {
    game::GivenAnswer given;
    given.player = 1 + i % 2;
    given.level = std::to_string(1 + (i / 4) % kLevels);
    given.type = game::ExerciseType::Picture;
    given.prompt = "word " + given.level;
    given.correct = i % 4 == 1 || i % 4 == 2;
    given.firstTry = i % 4 == 0 || i % 4 == 2;
    given.chosen = given.correct ? "2" : "1";
    given.secondsSinceOpen = 3 + i % 20;
    return given;
}

// The game's way: the answer handed to the game's controller, which records
// it in the progress store. A store that fails says so on stderr, and the
// count at the end finds the answers missing.
class GameRecording {
public:
    GameRecording(const QString& folder, progress::Durability durability)
        : store_(folder, storeOptions(durability)), controller_(GameController::Options{}) {
        controller_.setProgressStore(&store_);
    }

    void record(const game::GivenAnswer& given) { controller_.recordAnswer(given); }

private:
    static progress::StoreOptions storeOptions(progress::Durability durability) {
        progress::StoreOptions options;
        options.seat = QStringLiteral("bench-seat");
        options.seatLabel = QStringLiteral("bench");
        options.durability = durability;
        return options;
    }

    progress::Store store_;
    GameController controller_;
};

// The floor: the store's statements on a bare connection, bound by position.
class BareRecording {
public:
    BareRecording(const QString& folder, progress::Durability durability) {
        const QString path = folder + QStringLiteral("/progress.sqlite");
        // The same schema as the store's file, made by the store's code.
        {
            progress::Connection schema;
            schema.openLocal(path, seat_, durability);
        }
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bare"));
        db_.setDatabaseName(path);
        db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
        if (!db_.open())
            throw std::runtime_error("the bare connection could not open its file");
        exec("PRAGMA journal_mode=WAL");
        exec(durability == progress::Durability::Full ? "PRAGMA synchronous=FULL"
                                                      : "PRAGMA synchronous=NORMAL");
        for (auto& [query, sql] : std::array<std::pair<QSqlQuery*, const char*>, 10>{{
                 {&begin_, "BEGIN"},
                 {&insert_, progress::answerSql::kInsert},
                 {&levelResult_, progress::answerSql::kAddLevelResult},
                 {&kindResult_, progress::answerSql::kAddKindResult},
                 {&missedWord_, progress::answerSql::kAddMissedWord},
                 {&dailyTime_, progress::answerSql::kAddDailyTime},
                 {&leavePractice_, progress::answerSql::kLeavePractice},
                 {&practiceStep_, progress::answerSql::kPracticeStep},
                 {&schedulePractice_, progress::answerSql::kSchedulePractice},
                 {&commit_, "COMMIT"},
             }}) {
            *query = QSqlQuery(db_);
            query->setForwardOnly(true);
            if (!query->prepare(QString::fromLatin1(sql)))
                throw std::runtime_error(std::string("cannot prepare ") + sql);
        }
    }
    ~BareRecording() {
        for (QSqlQuery* query :
             {&begin_, &insert_, &levelResult_, &kindResult_, &missedWord_, &dailyTime_,
              &leavePractice_, &practiceStep_, &schedulePractice_, &commit_})
            *query = QSqlQuery();
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("bare"));
    }
    BareRecording(const BareRecording&) = delete;
    BareRecording& operator=(const BareRecording&) = delete;

    void record(const game::GivenAnswer& given) {
        const qint64 ms = QDateTime::currentMSecsSinceEpoch();
        const int level = rt::strToInt(given.level);
        const QString prompt = QString::fromStdString(given.prompt);
        const double seconds = given.secondsSinceOpen;
        run(begin_, {});
        run(insert_, {QUuid::createUuid().toString(QUuid::WithoutBraces), seat_, given.player,
                      level, QStringLiteral("picture"), QStringLiteral("picture"), prompt,
                      QString::fromStdString(given.chosen), given.correct ? 1 : 0,
                      given.firstTry ? 1 : 0, seconds, ms, day_, seconds, 0});
        run(levelResult_,
            {seat_, given.player, level, given.correct ? 1 : 0,
             given.firstTry && given.correct ? 1 : 0, given.firstTry && !given.correct ? 1 : 0});
        run(kindResult_,
            {seat_, given.player, level, QStringLiteral("picture"), given.correct ? 1 : 0,
             given.firstTry && given.correct ? 1 : 0, given.firstTry && !given.correct ? 1 : 0});
        if (!given.correct)
            run(missedWord_, {seat_, given.player, prompt});
        run(dailyTime_, {seat_, given.player, day_, seconds});
        if (given.firstTry && given.correct) {
            run(leavePractice_, {seat_, given.player, level});
        } else if (given.firstTry) {
            run(practiceStep_, {seat_, given.player, level});
            const int step = practiceStep_.next() ? practiceStep_.value(0).toInt() : 0;
            practiceStep_.finish();
            const int next = std::min<int>(step + 1, std::size(progress::kPracticeDays));
            run(schedulePractice_, {seat_, given.player, level, next,
                                    ms + progress::kPracticeDays[next - 1] * progress::kDayMs});
        }
        run(commit_, {});
    }

private:
    void exec(const char* sql) {
        QSqlQuery query(db_);
        if (!query.exec(QString::fromLatin1(sql)))
            throw std::runtime_error(std::string("cannot run ") + sql);
    }
    static void run(QSqlQuery& query, std::initializer_list<QVariant> values) {
        int i = 0;
        for (const QVariant& value : values)
            query.bindValue(i++, value);
        if (!query.exec())
            throw std::runtime_error("a statement failed");
    }

    const QString seat_ = QStringLiteral("bench-seat");
    const QString day_ = QDate::currentDate().toString(Qt::ISODate);
    QSqlDatabase db_;
    QSqlQuery begin_, insert_, levelResult_, kindResult_, missedWord_, dailyTime_, leavePractice_,
        practiceStep_, schedulePractice_, commit_;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Recording>
void timeBlock(Recording& recording, int from, int count, std::vector<double>* into) {
    for (int i = from; i < from + count; ++i) {
        const game::GivenAnswer given = givenAnswer(i);
        QElapsedTimer timer;
        timer.start();
        recording.record(given);
        if (into != nullptr)
            into->push_back(static_cast<double>(timer.nsecsElapsed()) / 1e3);
    }
}

// Each side's file holds every answer it was given, or the figures compare
// nothing.
void checkEveryAnswerStored(const QString& folder) {
    progress::Connection check;
    check.openLocal(folder + QStringLiteral("/progress.sqlite"), QStringLiteral("bench-seat"));
    QSqlQuery count = progress::run(check.db(), "Counting the answers",
                                    QStringLiteral("SELECT COUNT(*) FROM answers"));
    if (!count.next() || count.value(0).toInt() != kWarmUp + kAnswers)
        throw std::runtime_error("answers are missing in " + folder.toStdString());
}

struct Mode {
    const char* name;
    progress::Durability durability;
    std::vector<double> game;
    std::vector<double> bare;
};

int run(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QString folder;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--dir") == 0)
            folder = QString::fromLocal8Bit(argv[i + 1]);
    QTemporaryDir made(QDir::current().filePath(QStringLiteral("answer-record-XXXXXX")));
    if (folder.isEmpty()) {
        if (!made.isValid())
            throw std::runtime_error("no temporary folder");
        folder = made.path();
    } else {
        // Each run starts from empty files.
        QDir(folder).removeRecursively();
    }

    std::array<Mode, 2> modes{{{"FULL", progress::Durability::Full, {}, {}},
                               {"NORMAL", progress::Durability::Normal, {}, {}}}};
    for (Mode& mode : modes) {
        const QString sub = QDir(folder).filePath(QString::fromLatin1(mode.name));
        for (const char* side : {"/game", "/bare"})
            QDir().mkpath(sub + QString::fromLatin1(side));
        {
            GameRecording game(sub + QStringLiteral("/game"), mode.durability);
            BareRecording bare(sub + QStringLiteral("/bare"), mode.durability);
            timeBlock(game, 0, kWarmUp, nullptr);
            timeBlock(bare, 0, kWarmUp, nullptr);
            for (int done = 0; done < kAnswers; done += kBlock) {
                timeBlock(game, kWarmUp + done, kBlock, &mode.game);
                timeBlock(bare, kWarmUp + done, kBlock, &mode.bare);
            }
        }
        for (const char* side : {"/game", "/bare"})
            checkEveryAnswerStored(sub + QString::fromLatin1(side));
    }

    const Mode& full = modes[0];
    const Mode& normal = modes[1];
    const double fullGame = median(full.game), fullBare = median(full.bare);
    const double normalGame = median(normal.game), normalBare = median(normal.bare);
    std::printf("# answer_record: %d answers each way, median us per answer in %s\n", kAnswers,
                qPrintable(QDir::toNativeSeparators(folder)));
    std::printf("#   synchronous=FULL:   game %.0f us, bare statements %.0f us\n", fullGame,
                fullBare);
    std::printf("#   synchronous=NORMAL: game %.0f us, bare statements %.0f us\n", normalGame,
                normalBare);
    std::printf("#   waiting for the disk at every commit costs the game %.0f us an answer\n",
                fullGame - normalGame);
    std::printf("answer_record_full_us value=%.0f target<=- INFO\n", fullGame);
    std::printf("answer_record_normal_us value=%.0f target<=- INFO\n", normalGame);
    const double fullRatio = fullGame / fullBare;
    const double normalRatio = normalGame / normalBare;
    // What the game may add to its statements' own cost.
    constexpr double target = 1.25;
    std::printf("answer_record ratio=%.2f target<=%.2f %s\n", fullRatio, target,
                fullRatio <= target ? "PASS" : "FAIL");
    std::printf("answer_record_normal ratio=%.2f target<=%.2f %s\n", normalRatio, target,
                normalRatio <= target ? "PASS" : "FAIL");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    return runBenchmark("answer_record_bench", run, argc, argv);
}

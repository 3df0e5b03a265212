// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/sender.h"

#include "progress/database.h"
#include "progress/serverthread.h"

#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>

#include <condition_variable>
#include <mutex>

#include <vector>

namespace progress {

namespace {

// The most answers one round trip carries. A full batch also tells loop() that more may be
// waiting: 450 unsent answers go as 200, 200 and 50, and the 50 ends the run.
constexpr int kBatch = 200;

} // namespace

// Shared by the Sender and its thread. The const members are set before the thread starts and so
// are read without the lock.
struct Sender::State {
    State(QString localPath, QString seat, ClassroomSettings server,
          std::chrono::milliseconds retry)
        : localPath(std::move(localPath)), seat(std::move(seat)), settings(std::move(server)),
          retry(retry) {}

    void loop();
    // Sends one batch; returns how many answers it carried.
    int sendBatch(Connection& local, Connection& server);
    bool stopping() const {
        const std::lock_guard lock(mutex);
        return stopRequested;
    }

    const QString localPath;
    const QString seat;
    const ClassroomSettings settings;
    const std::chrono::milliseconds retry;
    // How the server takes the answers, as found when the connection was
    // made; the sending thread's alone.
    Kinds kinds = Kinds::NotKept;

    // Guards stopRequested, woken and status, which both threads touch. It is not held during
    // database work, so wake() and status() never wait on the network.
    mutable std::mutex mutex;
    std::condition_variable wakeUp;
    bool stopRequested = false;
    // Remembers a wake() that arrives while a batch is being sent, when nobody is waiting on the
    // condition variable to hear it.
    bool woken = false;
    SenderStatus status;
};

Sender::Sender(QString localPath, QString seat, ClassroomSettings server,
               std::chrono::milliseconds retry)
    : state_(std::make_shared<State>(std::move(localPath), std::move(seat), std::move(server),
                                     retry)) {
    // The lambda holds its own reference to the state instead of `this`, which may be gone before
    // the thread ends.
    thread_ = std::make_unique<ServerThread>([state = state_] { state->loop(); });
}

Sender::~Sender() {
    {
        const std::lock_guard lock(state_->mutex);
        // Set before stop() cuts the connection: the cut query throws, and loop() must then find
        // the flag or it would sleep for another `retry`.
        state_->stopRequested = true;
    }
    state_->wakeUp.notify_all();
    if (!thread_->stop(kStopWait))
        qWarning("The classroom's server has not answered; the answers not sent yet stay on this "
                 "computer and go next time.");
}

void Sender::wake() {
    {
        const std::lock_guard lock(state_->mutex);
        state_->woken = true;
    }
    state_->wakeUp.notify_all();
}

SenderStatus Sender::status() const {
    const std::lock_guard lock(state_->mutex);
    return state_->status;
}

// Takes the oldest unsent answers first and copies them to the server, then marks them here. An
// exception leaves through loop(), and answers not marked by then are picked up again.
int Sender::State::sendBatch(Connection& local, Connection& server) {
    std::vector<StoredAnswer> batch;
    {
        // This seat's only: a database copied from another computer holds
        // that one's too, and they are its to send.
        QSqlQuery query =
            run(local.db(), QT_TRANSLATE_NOOP("Progress", "Reading the answers to send"),
                "SELECT uuid, seat, player, level, level_type, prompt, chosen, correct, first_try,"
                " seconds_open, answered_ms, day, counted_seconds, kind FROM answers"
                " WHERE sent = 0 AND seat = :seat ORDER BY answered_ms LIMIT :batch",
                {{":seat", seat}, {":batch", kBatch}});
        // The rows are copied into memory so that the query is finished before the slow server
        // work and the local update begin.
        while (query.next()) {
            StoredAnswer stored;
            Answer& a = stored.answer;
            a.uuid = QUuid::fromString(query.value(0).toString());
            a.seat = query.value(1).toString();
            a.player = query.value(2).toInt();
            a.level = query.value(3).toInt();
            a.type = storedLevelType(query.value(13).toString(), query.value(4).toString());
            a.prompt = query.value(5).toString();
            a.chosen = query.value(6).toString();
            a.correct = query.value(7).toInt() != 0;
            a.firstTry = query.value(8).toInt() != 0;
            a.secondsSinceOpen = query.value(9).toDouble();
            a.answeredAt =
                QDateTime::fromMSecsSinceEpoch(query.value(10).toLongLong(), QTimeZone::utc());
            stored.day = query.value(11).toString();
            stored.countedSeconds = query.value(12).toDouble();
            batch.push_back(std::move(stored));
        }
    }
    if (batch.empty())
        return 0;
    {
        Transaction onServer(server.db());
        for (const StoredAnswer& stored : batch)
            storeAnswer(server.db(), stored, true, nullptr, kinds);
        onServer.commit();
    }
    // Killed here, these are sent again, and the server keeps its one copy.
    Transaction here(local.db());
    for (const StoredAnswer& stored : batch)
        run(local.db(), QT_TRANSLATE_NOOP("Progress", "Marking answers sent"),
            "UPDATE answers SET sent = 1 WHERE uuid = :uuid",
            {{":uuid", stored.answer.uuid.toString(QUuid::WithoutBraces)}});
    here.commit();
    // Locked only for the count, after both commits, so `sent` never includes an answer that is
    // still unmarked.
    const std::lock_guard lock(mutex);
    status.sent += static_cast<long>(batch.size());
    return static_cast<int>(batch.size());
}

void Sender::State::loop() {
    // Lives outside the rounds, so one server connection serves them all until a failure closes
    // it.
    Connection server;
    for (;;) {
        bool reachable = false;
        std::string error;
        try {
            // The local file is opened afresh each round, so a database that
            // was replaced meanwhile is the one read.
            Connection local;
            local.openLocal(localPath, seat);
            if (!server.isOpen()) {
                server.adopt(openServer(settings, uniqueConnectionName("sender")));
                // Runs once per connection. If joining throws, the handler closes the connection,
                // so the next round joins again before anything is sent.
                const ClassroomJoin joined = joinClassroom(server.db(), local.db(), seat);
                kinds = joined.kinds;
                const std::lock_guard lock(mutex);
                status.seatsKeptApart = joined.seatsKeptApart;
            }
            reachable = true;
            while (!stopping() && sendBatch(local, server) == kBatch) {
            }
        } catch (const std::exception& failure) {
            // A dropped connection is made again at the next round.
            server.close();
            // The failure may have come from sendBatch(), after this was already set to true.
            reachable = false;
            error = failure.what();
        }
        std::unique_lock lock(mutex);
        status.reachable = reachable;
        // Empty after a round without failure, which clears the previous round's error.
        status.lastError = error;
        // The wait releases the lock while sleeping and tests the flags first, so a wake() or stop
        // made during the round ends it at once.
        wakeUp.wait_for(lock, retry, [this] { return stopRequested || woken; });
        // Cleared under the lock before the next read of the database, so a later wake() brings
        // one more round.
        woken = false;
        if (stopRequested)
            return;
    }
}

} // namespace progress

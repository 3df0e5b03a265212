// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/sender.h"

#include "progress/database.h"

#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>

#include <vector>

namespace progress {

namespace {

constexpr int kBatch = 200;

} // namespace

Sender::Sender(QString localPath, QString seat, ClassroomSettings server,
               std::chrono::milliseconds retry)
    : localPath_(std::move(localPath)), seat_(std::move(seat)), server_(std::move(server)),
      retry_(retry), thread_([this] { loop(); }) {}

Sender::~Sender() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wakeUp_.notify_all();
    thread_.join();
}

void Sender::wake() {
    {
        const std::lock_guard lock(mutex_);
        woken_ = true;
    }
    wakeUp_.notify_all();
}

SenderStatus Sender::status() const {
    const std::lock_guard lock(mutex_);
    return status_;
}

int Sender::sendBatch(Connection& local, Connection& server) {
    std::vector<StoredAnswer> batch;
    {
        // This seat's only: a database copied from another computer holds
        // that one's too, and they are its to send.
        QSqlQuery query =
            run(local.db(), "Reading the answers to send",
                "SELECT uuid, seat, player, level, level_type, prompt, chosen, correct, first_try,"
                " seconds_open, answered_ms, day, counted_seconds FROM answers"
                " WHERE sent = 0 AND seat = :seat ORDER BY answered_ms LIMIT :batch",
                {{":seat", seat_}, {":batch", kBatch}});
        while (query.next()) {
            StoredAnswer stored;
            Answer& a = stored.answer;
            a.uuid = QUuid::fromString(query.value(0).toString());
            a.seat = query.value(1).toString();
            a.player = query.value(2).toInt();
            a.level = query.value(3).toInt();
            a.type = levelTypeFromName(query.value(4).toString());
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
            storeAnswer(server.db(), stored, true);
        onServer.commit();
    }
    // Killed here, these are sent again, and the server keeps its one copy.
    Transaction here(local.db());
    for (const StoredAnswer& stored : batch)
        run(local.db(), "Marking answers sent", "UPDATE answers SET sent = 1 WHERE uuid = :uuid",
            {{":uuid", stored.answer.uuid.toString(QUuid::WithoutBraces)}});
    here.commit();
    const std::lock_guard lock(mutex_);
    status_.sent += static_cast<long>(batch.size());
    return static_cast<int>(batch.size());
}

void Sender::loop() {
    Connection server;
    for (;;) {
        bool reachable = false;
        std::string error;
        try {
            // The local file is opened afresh each round, so a database that
            // was replaced meanwhile is the one read.
            Connection local;
            local.openLocal(localPath_, seat_);
            if (!server.isOpen()) {
                server.adopt(openServer(server_, uniqueConnectionName("sender")));
                const bool apart = joinClassroom(server.db(), local.db(), seat_);
                const std::lock_guard lock(mutex_);
                status_.seatsKeptApart = apart;
            }
            reachable = true;
            while (sendBatch(local, server) == kBatch) {
                const std::lock_guard lock(mutex_);
                if (stopping_)
                    break;
            }
        } catch (const std::exception& failure) {
            // A dropped connection is made again at the next round.
            server.close();
            reachable = false;
            error = failure.what();
        }
        std::unique_lock lock(mutex_);
        status_.reachable = reachable;
        status_.lastError = error;
        wakeUp_.wait_for(lock, retry_, [this] { return stopping_ || woken_; });
        woken_ = false;
        if (stopping_)
            return;
    }
}

} // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
// Sends the answers of the local database to a classroom's server, on a
// thread of its own with its own connections, so no click waits on the
// network. Each answer is inserted on the server unless its UUID is there
// already, and only then marked sent here: a resend after an outage or a
// crash between the two never doubles an answer.
#pragma once

#include "progress/classroom.h"
#include "progress/store.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace progress {

class Sender {
public:
    // Starts sending the unsent answers of the SQLite file at `localPath`;
    // while the server cannot be reached, tries again every `retry`.
    Sender(QString localPath, QString seat, ClassroomSettings server,
           std::chrono::milliseconds retry);
    // Stops the thread; an answer not sent yet goes next time.
    ~Sender();
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    // New answers are waiting: send them now rather than at the next retry.
    void wake();

    SenderStatus status() const;

private:
    void loop();
    // Sends one batch; returns how many answers it carried.
    int sendBatch(Connection& local, Connection& server);

    const QString localPath_;
    const QString seat_;
    const ClassroomSettings server_;
    const std::chrono::milliseconds retry_;

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    bool stopping_ = false;
    bool woken_ = false;
    SenderStatus status_;
    std::thread thread_;
};

} // namespace progress

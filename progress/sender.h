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
#include <memory>

namespace progress {

class ServerThread;

class Sender {
public:
    // Starts sending the unsent answers of the SQLite file at `localPath`;
    // while the server cannot be reached, tries again every `retry`.
    Sender(QString localPath, QString seat, ClassroomSettings server,
           std::chrono::milliseconds retry);
    // Stops the thread, cutting a query the server is stuck on, and waits at
    // most kStopWait: a thread still connecting then is left to end alone.
    // An answer not sent yet goes next time.
    ~Sender();
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    // New answers are waiting: send them now rather than at the next retry.
    void wake();

    SenderStatus status() const;

    // What the thread works with; the thread shares it, so a thread left to
    // end alone never reaches a freed sender.
    struct State;

private:
    std::shared_ptr<State> state_;
    std::unique_ptr<ServerThread> thread_;
};

} // namespace progress

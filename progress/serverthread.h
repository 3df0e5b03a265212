// SPDX-License-Identifier: GPL-3.0-or-later
// Threads that talk to a classroom's server, and stopping them without
// waiting on the network.
//
// A server that stops answering (a hung machine, a network that drops
// packets, a server process stopped by its administrator) holds a query for
// as long as it stays silent: the client library waits on the socket, and no
// timeout kept by the server can end a wait that the server itself must
// answer. So every server connection a ServerThread opens (through
// openServer) is registered on the thread's line, and cutting the line shuts
// those sockets down: each wait on them ends at once with an error, and the
// thread goes on to its end.
//
// A connection still being made cannot be cut: the client library gives its
// socket only once the connection is made. It ends by itself after the
// connection timeout. A thread stopped meanwhile is left to end alone, so
// stopping never waits longer than it is told; before the program ends,
// leftServerThreads() says whether one still runs.
#pragma once

#include <QSqlDatabase>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace progress {

// How long the game waits for a stopped thread before leaving it to end
// alone: long enough for a cut query to unwind, short enough that "Exit Game"
// still ends the game at once.
inline constexpr std::chrono::milliseconds kStopWait{250};

class ServerLine {
public:
    ServerLine() = default;
    ~ServerLine();
    ServerLine(const ServerLine&) = delete;
    ServerLine& operator=(const ServerLine&) = delete;

    // The line of the ServerThread that calls this; null on other threads.
    static ServerLine* current();

    // Registers the socket of `db`, an open PostgreSQL connection of the
    // calling thread. False when the line is cut already: the connection is
    // then cut too, and its caller should give up.
    bool attach(const QSqlDatabase& db);
    // Any thread: every wait on a registered connection ends with an error,
    // and every later attach() fails.
    void cut();
    bool isCut() const;

private:
    friend class ServerThread;
    static void setCurrent(ServerLine* line);

    mutable std::mutex mutex_;
    // A duplicate of each connection's socket, by connection name. Shutting a
    // duplicate down shuts the shared socket down; closing it never closes
    // the client library's own descriptor, so a number the library has
    // closed and the system has given to someone else is never touched.
    std::vector<std::pair<QString, int>> sockets_;
    bool cut_ = false;
};

class ServerThread {
public:
    // Runs `work` on a thread of its own, with a line of its own.
    explicit ServerThread(std::function<void()> work);
    // stop(kStopWait) unless stopped already.
    ~ServerThread();
    ServerThread(const ServerThread&) = delete;
    ServerThread& operator=(const ServerThread&) = delete;

    // Cuts the line and waits up to `wait` for the work to return. True when
    // it returned; otherwise the thread is left to end alone. Whatever the
    // work uses must then be its own, never its owner's.
    bool stop(std::chrono::milliseconds wait);
    // The work has returned.
    bool finished() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::thread thread_;
    bool stopped_ = false;
    bool ended_ = false;
};

// Threads left to end alone that are still running; those that have ended
// are joined now. The program ends without running the static destructors
// while one runs: they would take Qt's SQL connections and drivers from
// under it, should the server answer at that moment.
int leftServerThreads();

} // namespace progress

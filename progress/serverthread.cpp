// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/serverthread.h"

#include <QSqlDriver>
#include <QVariant>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <sys/socket.h>
#include <unistd.h>

namespace progress {

namespace {

thread_local ServerLine* currentLine = nullptr;

// libpq's PQsocket, from the copy that Qt's PostgreSQL driver has loaded.
// The game does not link libpq itself: that would load it, and the Kerberos
// and LDAP libraries behind it, at every start, for the few seats that have a
// classroom.
using SocketFunction = decltype(&PQsocket);
SocketFunction socketFunction() {
    static const SocketFunction found = [] {
        void* library = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
        auto* function =
            library == nullptr
                ? nullptr
                : reinterpret_cast<SocketFunction>(dlsym(library, "PQsocket")); // NOLINT
        if (function == nullptr)
            qWarning("libpq is not loaded: a classroom query that hangs cannot be cut short.");
        return function;
    }();
    return found;
}

// The socket under a PostgreSQL connection of Qt's driver; -1 when there is
// none.
int socketOf(const QSqlDatabase& db) {
    if (db.driver() == nullptr)
        return -1;
    const QVariant handle = db.driver()->handle();
    // Qt names the type by the structure libpq's typedef stands for.
    if (!handle.isValid() || (std::strcmp(handle.typeName(), "pg_conn*") != 0 &&
                              std::strcmp(handle.typeName(), "PGconn*") != 0))
        return -1;
    const PGconn* connection = *static_cast<PGconn* const*>(handle.constData());
    const SocketFunction socket = connection == nullptr ? nullptr : socketFunction();
    return socket == nullptr ? -1 : socket(connection);
}

// Threads left to end alone. Never freed: a thread still running when the
// static destructors run must not meet a std::thread that ends the program.
struct LeftThread {
    std::thread thread;
    std::function<bool()> finished;
};
std::mutex leftMutex;
std::vector<LeftThread>* left = new std::vector<LeftThread>;

} // namespace

ServerLine::~ServerLine() {
    for (const auto& entry : sockets_)
        ::close(entry.second);
}

ServerLine* ServerLine::current() {
    return currentLine;
}

void ServerLine::setCurrent(ServerLine* line) {
    currentLine = line;
}

bool ServerLine::attach(const QSqlDatabase& db) {
    const int socket = socketOf(db);
    const std::lock_guard lock(mutex_);
    // Connections closed since the last one no longer need their duplicate.
    std::erase_if(sockets_, [](const std::pair<QString, int>& entry) {
        if (QSqlDatabase::contains(entry.first))
            return false;
        ::close(entry.second);
        return true;
    });
    const int copy = socket < 0 ? -1 : ::fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) {
        qWarning("The connection to the classroom's server cannot be cut (%s): stopping waits "
                 "for its timeouts",
                 socket < 0 ? "no socket" : std::strerror(errno));
        return !cut_;
    }
    sockets_.emplace_back(db.connectionName(), copy);
    if (cut_)
        ::shutdown(copy, SHUT_RDWR);
    return !cut_;
}

void ServerLine::cut() {
    const std::lock_guard lock(mutex_);
    cut_ = true;
    for (const auto& entry : sockets_)
        ::shutdown(entry.second, SHUT_RDWR);
}

bool ServerLine::isCut() const {
    const std::lock_guard lock(mutex_);
    return cut_;
}

struct ServerThread::State {
    ServerLine line;
    mutable std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
};

ServerThread::ServerThread(std::function<void()> work) : state_(std::make_shared<State>()) {
    // The thread holds the state too, so it never reaches a freed one when it
    // is left to end alone.
    thread_ = std::thread([state = state_, work = std::move(work)] {
        ServerLine::setCurrent(&state->line);
        work();
        ServerLine::setCurrent(nullptr);
        {
            const std::lock_guard lock(state->mutex);
            state->done = true;
        }
        state->ended.notify_all();
    });
}

ServerThread::~ServerThread() {
    if (!stopped_)
        stop(kStopWait);
}

bool ServerThread::stop(std::chrono::milliseconds wait) {
    if (stopped_)
        return ended_;
    stopped_ = true;
    state_->line.cut();
    bool done = false;
    {
        std::unique_lock lock(state_->mutex);
        done = state_->ended.wait_for(lock, wait, [this] { return state_->done; });
    }
    if (done) {
        thread_.join();
        ended_ = true;
        return true;
    }
    const std::lock_guard lock(leftMutex);
    left->push_back({std::move(thread_), [state = state_] {
                         const std::lock_guard stateLock(state->mutex);
                         return state->done;
                     }});
    return false;
}

bool ServerThread::finished() const {
    const std::lock_guard lock(state_->mutex);
    return state_->done;
}

int leftServerThreads() {
    const std::lock_guard lock(leftMutex);
    std::erase_if(*left, [](LeftThread& entry) {
        if (!entry.finished())
            return false;
        entry.thread.join();
        return true;
    });
    return static_cast<int>(left->size());
}

} // namespace progress

// SPDX-License-Identifier: GPL-3.0-or-later
// For the tests of what a kill leaves behind: a copy of this process killed
// outright in the middle of its work, and a count that such copies keep where
// the test can read it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <functional>
#include <new>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// A count in memory shared with the copies this process forks after making it.
class SharedCount {
public:
    SharedCount()
        : memory_(::mmap(nullptr, sizeof(std::atomic<long>), PROT_READ | PROT_WRITE,
                         MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (memory_ == MAP_FAILED)
            throw std::runtime_error("cannot map shared memory");
        count_ = new (memory_) std::atomic<long>(0);
    }
    ~SharedCount() { ::munmap(memory_, sizeof(std::atomic<long>)); }
    SharedCount(const SharedCount&) = delete;
    SharedCount& operator=(const SharedCount&) = delete;

    std::atomic<long>* get() const { return count_; }
    std::atomic<long>* operator->() const { return count_; }

private:
    void* memory_;
    std::atomic<long>* count_ = nullptr;
};

// Forks a copy of this process that runs `work`, which never returns, kills
// it outright after `delay` (by its own id) and waits for it. Fails the test
// when the copy ended by itself before the kill; call it inside
// ASSERT_NO_FATAL_FAILURE.
inline void killAfter(std::chrono::microseconds delay, const std::function<void()>& work) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        ::_exit(1);
    }
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child stopped by itself before the kill: " << status;
}

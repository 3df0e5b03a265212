// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/guard.h"

#include "runtime/errors.h"
#include "runtime/translate.h"

#include <cstdio>
#include <exception>
#include <new>

namespace rt {

namespace {
// Collects error messages in one place and passes them to the installed sink, or to stderr without
// one. The sink is borrowed, not owned, so it must outlive its use or be replaced through
// setErrorSink first. A sink receives the raw message; only the stderr path applies boxText here.
ErrorSink* gSink = nullptr;

void deliver(const std::string& message) {
    if (gSink != nullptr)
        gSink->report(message);
    else
        std::fprintf(stderr, "%s\n", boxText(message).c_str());
}
} // namespace

void report(const std::string& message) {
    deliver(message);
}

void setErrorSink(ErrorSink* sink) {
    gSink = sink;
}
ErrorSink* errorSink() {
    return gSink;
}

std::string boxText(const std::string& message) {
    // The cast makes UTF-8 bytes compare as above the full stop, even where char is signed. "Disk
    // full" gains a full stop; "Stop!" does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

std::string currentExceptionMessage() {
    try {
        // Rethrows the exception being handled to find its type; with none in flight this ends the
        // program.
        throw;
    } catch (const std::bad_alloc&) {
        return translate("Errors", "Out of memory");
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return translate("Errors", "Unknown error");
    }
}

bool guarded(const std::function<void()>& fn) {
    try {
        fn();
        return true;
    } catch (...) {
        deliver(currentExceptionMessage());
        return false;
    }
}

bool RepeatGuard::run(const std::string& step, const std::function<void()>& fn) {
    try {
        fn();
        lastFailure_.erase(step);
        return true;
    } catch (...) {
        std::string message = currentExceptionMessage();
        auto it = lastFailure_.find(step);
        // Only the latest message of each step is remembered, so failures A, A, B, A are reported
        // as A, B, A.
        if (it == lastFailure_.end() || it->second != message) {
            lastFailure_[step] = message;
            deliver(message);
        }
        return false;
    }
}

} // namespace rt

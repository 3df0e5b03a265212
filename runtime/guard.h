// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where errors end: every handler, timer tick and creation step
// runs through `guarded`, which catches whatever it raised and hands the
// message to the error sink (the error box in the program, a list in tests).
#pragma once

#include <functional>
#include <map>
#include <string>

namespace rt {

class ErrorSink {
public:
    virtual ~ErrorSink() = default;
    virtual void report(const std::string& message) = 0;
};

void setErrorSink(ErrorSink* sink);
ErrorSink* errorSink();

// Hands a message to the error sink (stderr when there is none), for errors
// that are reported without stopping the handler.
void report(const std::string& message);

// The message as the error box shows it: a full stop is added when the last
// character's code is above that of the full stop.
std::string boxText(const std::string& message);

// The message of whatever is in flight inside a catch block.
std::string currentExceptionMessage();

// Runs fn; an exception it raises is reported, never propagated.
// Returns true when fn finished.
bool guarded(const std::function<void()>& fn);

// For a step that runs again and again (a timer): a failure is reported once,
// and the same message again only after the step has succeeded in between.
class RepeatGuard {
public:
    bool run(const std::string& step, const std::function<void()>& fn);

private:
    std::map<std::string, std::string> lastFailure_;
};

} // namespace rt

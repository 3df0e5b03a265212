// SPDX-License-Identifier: GPL-3.0-or-later
// The error box: a modal critical message box with the application's title.
// While one is open no second one opens, so timers that keep failing during
// a nested event loop cannot pile boxes up.
#pragma once

#include "runtime/guard.h"

class ErrorBox : public rt::ErrorSink {
public:
    void report(const std::string& message) override;

private:
    bool open_ = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Every handler runs through the guard: whatever it raises ends in the error
// sink, never in Qt's event loop.
#pragma once

#include "runtime/guard.h"

#include <QObject>
#include <type_traits>

// Connects `signal` of `sender` to `handler`, run through rt::guarded, for as
// long as `context` lives. The handler takes the signal's arguments, or none
// (a button's clicked(bool) may go to a handler that ignores the flag).
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
    // Qt tries the wrapper with fewer arguments than the signal has, too, to
    // find how many it takes; the body must compile for each of those tries
    // (clang rejects a call with the wrong count even on a try that is not
    // chosen), so a count the handler cannot take calls nothing.
    return QObject::connect(sender, signal, context, [handler](auto&&... args) {
        if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
            rt::guarded([&] { handler(args...); });
        else if constexpr (std::is_invocable_v<const Handler&>)
            rt::guarded([&] { handler(); });
    });
}

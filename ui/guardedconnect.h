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
    return QObject::connect(sender, signal, context, [handler](auto&&... args) {
        rt::guarded([&] {
            if constexpr (std::is_invocable_v<const Handler&, decltype(args)...>)
                handler(args...);
            else
                handler();
        });
    });
}

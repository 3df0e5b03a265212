// Every handler runs through the guard: whatever it raises ends in the error
// sink, never in Qt's event loop.
#pragma once

#include "runtime/guard.h"

#include <QObject>
#include <type_traits>
#include <utility>

namespace guardedconnect_detail {
// Calls `handler` with the signal's arguments, or with none when it takes
// none. A function template of its own, so that the branch not taken is never
// compiled (in a lambda's body, clang checks it all the same).
template <typename Handler, typename... Args>
void callWithArguments(const Handler& handler, Args&&... args) {
    if constexpr (std::is_invocable_v<const Handler&, Args...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}
} // namespace guardedconnect_detail

// Connects `signal` of `sender` to `handler`, run through rt::guarded, for as
// long as `context` lives. The handler takes the signal's arguments, or none
// (a button's clicked(bool) may go to a handler that ignores the flag).
template <typename Sender, typename Signal, typename Handler>
QMetaObject::Connection connectGuarded(Sender* sender, Signal signal, const QObject* context,
                                       Handler handler) {
    return QObject::connect(sender, signal, context, [handler](auto&&... args) {
        rt::guarded([&] { guardedconnect_detail::callWithArguments(handler, args...); });
    });
}

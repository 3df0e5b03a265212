// SPDX-License-Identifier: GPL-3.0-or-later
// Every handler runs through the guard: whatever it raises ends in the error
// sink, never in Qt's event loop.
#pragma once

#include "runtime/guard.h"

#include <QObject>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

namespace guarded_connect {

// The argument types of a signal, as a tuple type that is never made.
template <typename Signal> struct SignalArguments;
template <typename Class, typename Result, typename... Arguments>
struct SignalArguments<Result (Class::*)(Arguments...)> {
    using type = std::tuple<Arguments...>;
};
template <typename Class, typename Result, typename... Arguments>
struct SignalArguments<Result (Class::*)(Arguments...) const> {
    using type = std::tuple<Arguments...>;
};

template <typename Handler, typename Arguments, std::size_t... Index>
constexpr bool takesPrefix(std::index_sequence<Index...> /*unused*/) {
    return std::is_invocable_v<const Handler&, std::tuple_element_t<Index, Arguments>...>;
}

// How many of the signal's first arguments the handler takes: the longest
// prefix it can be called with, as QObject::connect chooses; -1 for none.
template <typename Handler, typename Arguments, std::size_t Count = std::tuple_size_v<Arguments>>
constexpr int prefixTaken() {
    if constexpr (takesPrefix<Handler, Arguments>(std::make_index_sequence<Count>{}))
        return int(Count);
    else if constexpr (Count == 0)
        return -1;
    else
        return prefixTaken<Handler, Arguments, Count - 1>();
}

template <typename Handler, typename Arguments, std::size_t... Index>
auto guardedSlot(Handler handler, std::index_sequence<Index...> /*unused*/) {
    // Exactly the arguments the handler takes, typed, so Qt finds one way to
    // call it.
    return [handler = std::move(handler)](std::tuple_element_t<Index, Arguments>... arguments) {
        rt::guarded(
            [&] { handler(std::forward<std::tuple_element_t<Index, Arguments>>(arguments)...); });
    };
}

} // namespace guarded_connect

// A handler that takes the first k of a signal's arguments, for some k, as
// QObject::connect allows. Anything else does not compile, so no handler is
// ever dropped without a word.
template <typename Handler, typename Signal>
concept GuardedHandlerFor =
    guarded_connect::prefixTaken<Handler, typename guarded_connect::SignalArguments<Signal>::type>()
>= 0;

// Connects `signal` of `sender` to `handler`, run through rt::guarded, for as
// long as `context` lives.
template <typename Sender, typename Signal, typename Handler>
requires GuardedHandlerFor<Handler, Signal> QMetaObject::Connection
connectGuarded(Sender* sender, Signal signal, const QObject* context, Handler handler) {
    using Arguments = typename guarded_connect::SignalArguments<Signal>::type;
    constexpr int taken = guarded_connect::prefixTaken<Handler, Arguments>();
    return QObject::connect(
        sender, signal, context,
        guarded_connect::guardedSlot<Handler, Arguments>(
            std::move(handler), std::make_index_sequence<std::size_t(taken)>{}));
}

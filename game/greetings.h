// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says once at start-up, drawn at random from five. The voice
// speaks the English text; the screen shows it in the reader's language.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>
#include <string>

namespace game {

inline constexpr std::array<const char*, 5> kGreetings{
    QT_TRANSLATE_NOOP("Greetings", "Hello Again!"), QT_TRANSLATE_NOOP("Greetings", "Welcome Back!"),
    QT_TRANSLATE_NOOP("Greetings", "Welcome Back, Pal!"),
    QT_TRANSLATE_NOOP("Greetings", "Greetings!"), QT_TRANSLATE_NOOP("Greetings", "Hi there!")};

// The greeting as spoken: English. n is the draw, 0-4; std::out_of_range for
// any other.
inline std::string greeting(int n) {
    return kGreetings.at(static_cast<std::size_t>(n));
}

// The same greeting as the screen shows it, in the reader's language.
inline QString shownGreeting(int n) {
    return QCoreApplication::translate("Greetings", kGreetings.at(static_cast<std::size_t>(n)));
}

} // namespace game

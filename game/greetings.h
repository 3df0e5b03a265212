// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says once at start-up, drawn at random from five. The voice
// speaks it as the player's talk mode says; the screen shows it in the
// reader's language.
#pragma once

#include "game/spokentexts.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace game {

// The greeting's text. n is the draw, 0-4; std::out_of_range for any other.
inline const OwnText& greetingText(int n) {
    return said::kGreetings.at(static_cast<std::size_t>(n));
}

// The greeting in English.
inline std::string greeting(int n) {
    return greetingText(n).source;
}

// The same greeting as the screen shows it, in the reader's language.
inline QString shownGreeting(int n) {
    const OwnText& text = greetingText(n);
    return QCoreApplication::translate(text.context, text.source);
}

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
// What the game says once at start-up, drawn at random from five.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

inline constexpr std::array<std::string_view, 5> kGreetings{
    "Hello Again!", "Welcome Back!", "Welcome Back, Pal!", "Greetings!", "Hi there!"};

// n is the draw, 0-4; std::out_of_range for any other.
inline std::string greeting(int n) {
    return std::string(kGreetings.at(static_cast<std::size_t>(n)));
}

} // namespace game

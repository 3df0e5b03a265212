// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence exercise's fixed geometry, in the sentence panel's pixels:
// where the eight word options rest, where a drop counts as "into the blank",
// and how the blank's occupant is found again from the options' positions.
#pragma once

#include <array>
#include <cstddef>

namespace game {

struct Position {
    int left;
    int top;
};

inline constexpr std::array<Position, 8> kHomePositions{{
    {160, 166},
    {288, 166},
    {416, 166},
    {544, 166},
    {208, 199},
    {336, 199},
    {464, 199},
    {592, 199},
}};

// Where a counted drop puts the word. No home position has this Top, which
// is what lets the scan tell a word in the blank from one at rest.
inline constexpr int kBlankLeft = 380;
inline constexpr int kBlankTop = 35;

// All bounds strict: a word released at Left 367 or 498, or Top 36 or 57,
// goes home.
constexpr bool inDropZone(int left, int top) {
    return left > 367 && left < 498 && top > 36 && top < 57;
}

// The option (1-8) whose Top is the blank's, or 0; with several, the last
// one wins. Left is not looked at.
constexpr int scanBlank(const std::array<int, 8>& tops) {
    int currentlyon = 0;
    for (int k = 0; k < 8; ++k) {
        if (tops[k] == kBlankTop)
            currentlyon = k + 1;
    }
    return currentlyon;
}

// A click on option k (1-8), or a key pressed on it, places words without a
// drag: a word in the blank goes home; a word at rest takes the blank, and any
// word that sat there goes home. "In the blank" is judged as the scan judges
// it, by Top alone. Returns every option's new position.
constexpr std::array<Position, 8> placeByClick(std::array<Position, 8> positions, int k) {
    const auto chosen = static_cast<std::size_t>(k - 1);
    const bool chosenInBlank = positions[chosen].top == kBlankTop;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (positions[i].top == kBlankTop)
            positions[i] = kHomePositions[i];
    }
    if (!chosenInBlank)
        positions[chosen] = {kBlankLeft, kBlankTop};
    return positions;
}

} // namespace game

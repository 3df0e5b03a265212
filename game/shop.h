// SPDX-License-Identifier: GPL-3.0-or-later
// The token shop's prices and the token count's arithmetic.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace game {

inline constexpr int kShopItemCount = 7;
// Items 1-3 are the wallpapers 2-4; items 4-7 are "Coming Soon!".
inline constexpr int kWallpaperItemCount = 3;
inline constexpr std::array<int, kShopItemCount> kPrices{5, 10, 15, 25, 35, 40, 50};

// Item 1-7; std::out_of_range for any other.
constexpr int priceOf(int item) {
    return kPrices.at(static_cast<std::size_t>(item - 1));
}

// The count stops at the ends of its 32-bit range instead of wrapping, so a
// tampered token file cannot turn a reward into a debt.
constexpr int addTokensSaturating(int tokens, int count) {
    const std::int64_t sum = std::int64_t{tokens} + count;
    if (sum > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

} // namespace game

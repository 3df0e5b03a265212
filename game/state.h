// SPDX-License-Identifier: GPL-3.0-or-later
// A player's three state files in the player's folder (GameData/Data for the
// first player, see playerFolder): the token count, the shop purchases and
// the wallpaper choice. Readers give nothing when the file is
// not there (the caller then keeps what it has); writers replace the file
// whole, so an interrupted save leaves the previous one.
#pragma once

#include "game/paths.h"
#include "game/shop.h"

#include <array>
#include <optional>
#include <string>

namespace game {

// The first line as written, not converted: the caller shows it as it is and
// converts it separately, which is where a bad count must fail.
std::optional<std::string> readTokenLine(int player = kFirstPlayer);
// Writers make a player's own folder on first use.
void writeTokens(int tokens, int player = kFirstPlayer);

// Line i is the mark of item i: "1" when bought, otherwise kept as found.
using ShopMarks = std::array<std::string, kShopItemCount>;
// Missing lines read as empty marks; lines after the seventh are ignored.
std::optional<ShopMarks> readShop(int player = kFirstPlayer);
void writeShop(const ShopMarks& marks, int player = kFirstPlayer);

std::optional<std::string> readWallpaperLine(int player = kFirstPlayer);
void writeWallpaper(const std::string& id, int player = kFirstPlayer);

// Clears out what saves killed part-way left in the Data folder and in the
// player's folder; never fails.
void removeInterruptedSaves(int player = kFirstPlayer);

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
// The player's three state files in GameData/Data: the token count, the shop
// purchases and the wallpaper choice. Readers give nothing when the file is
// not there (the caller then keeps what it has); writers replace the file
// whole, so an interrupted save leaves the previous one.
#pragma once

#include "game/shop.h"

#include <array>
#include <optional>
#include <string>

namespace game {

// The first line as written, not converted: the caller shows it as it is and
// converts it separately, which is where a bad count must fail.
std::optional<std::string> readTokenLine();
void writeTokens(int tokens);

// Line i is the mark of item i: "1" when bought, otherwise kept as found.
using ShopMarks = std::array<std::string, kShopItemCount>;
// Missing lines read as empty marks; lines after the seventh are ignored.
std::optional<ShopMarks> readShop();
void writeShop(const ShopMarks& marks);

std::optional<std::string> readWallpaperLine();
void writeWallpaper(const std::string& id);

// Clears out what saves killed part-way left in the Data folder; never fails.
void removeInterruptedSaves();

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tileboard.h"

#include <algorithm>

namespace game {

TileBoard::TileBoard(std::vector<std::string> tiles, std::size_t slotCount)
    : tiles_(std::move(tiles)), slots_(slotCount) {}

std::optional<std::size_t> TileBoard::tileIn(std::size_t slot) const {
    return slot < slots_.size() ? slots_[slot] : std::nullopt;
}

std::optional<std::size_t> TileBoard::slotOf(std::size_t tile) const {
    const auto found = std::find(slots_.begin(), slots_.end(), std::optional<std::size_t>(tile));
    if (found == slots_.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - slots_.begin());
}

bool TileBoard::place(std::size_t tile) {
    if (tile >= tiles_.size() || slotOf(tile))
        return false;
    const auto free = std::find(slots_.begin(), slots_.end(), std::nullopt);
    if (free == slots_.end())
        return false;
    *free = tile;
    return true;
}

bool TileBoard::placeAt(std::size_t tile, std::size_t slot) {
    if (tile >= tiles_.size() || slot >= slots_.size() || slots_[slot] == tile)
        return false;
    if (const std::optional<std::size_t> from = slotOf(tile))
        slots_[*from].reset();
    slots_[slot] = tile;
    return true;
}

bool TileBoard::type(const std::string& text) {
    for (std::size_t tile = 0; tile < tiles_.size(); ++tile)
        if (tiles_[tile] == text && !slotOf(tile))
            return place(tile);
    return false;
}

bool TileBoard::takeBack(std::size_t slot) {
    if (slot >= slots_.size() || !slots_[slot])
        return false;
    slots_[slot].reset();
    return true;
}

bool TileBoard::takeBackLast() {
    for (std::size_t slot = slots_.size(); slot > 0; --slot)
        if (slots_[slot - 1])
            return takeBack(slot - 1);
    return false;
}

std::vector<std::string> TileBoard::formed() const {
    std::vector<std::string> texts;
    for (const std::optional<std::size_t>& tile : slots_)
        texts.push_back(tile ? tiles_[*tile] : std::string());
    return texts;
}

bool TileBoard::full() const {
    return std::none_of(slots_.begin(), slots_.end(),
                        [](const std::optional<std::size_t>& tile) { return !tile; });
}

} // namespace game

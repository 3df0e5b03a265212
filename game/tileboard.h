// SPDX-License-Identifier: GPL-3.0-or-later
// The tiles and slots of the spelling and the sentence-order exercises, as
// the rules see them: which tile lies in which slot. A tile is placed in the
// first free slot by a click, Enter or Space, or by typing its letter; it is
// dragged into any slot; it goes back by a click on it in its slot, or the
// last one by Backspace. The screens draw this board and judge its text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace game {

class TileBoard {
public:
    TileBoard(std::vector<std::string> tiles, std::size_t slotCount);

    const std::vector<std::string>& tiles() const { return tiles_; }
    std::size_t slotCount() const { return slots_.size(); }
    // The tile in a slot, by its index in tiles(); nothing for a free slot.
    std::optional<std::size_t> tileIn(std::size_t slot) const;
    // The slot a tile lies in; nothing while it lies among the tiles.
    std::optional<std::size_t> slotOf(std::size_t tile) const;

    // Each returns whether the board changed.
    // Into the first free slot; nothing when the tile is placed already or
    // every slot is taken.
    bool place(std::size_t tile);
    // Into `slot` (a drag): a tile already there goes back among the tiles,
    // and the dragged tile leaves the slot it came from.
    bool placeAt(std::size_t tile, std::size_t slot);
    // The first tile among the tiles that shows `text`, into the first free slot.
    bool type(const std::string& text);
    // The tile in `slot` goes back among the tiles.
    bool takeBack(std::size_t slot);
    // The tile in the last taken slot goes back.
    bool takeBackLast();

    // The slots' texts in order, an empty text for a free slot.
    std::vector<std::string> formed() const;
    bool full() const;

private:
    std::vector<std::string> tiles_;
    std::vector<std::optional<std::size_t>> slots_;
};

} // namespace game

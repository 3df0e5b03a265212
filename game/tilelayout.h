// SPDX-License-Identifier: GPL-3.0-or-later
// Where the further kinds' controls lie, in the pixels of their panel: a
// strip of the game panel below the sound button, above the result's row.
// The game's screens and the editor's preview both lay out from here, so
// what an author sees is what a child gets.
#pragma once

#include <cstddef>
#include <vector>

namespace game {

struct TileRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool operator==(const TileRect&) const = default;
};

// The panel, inside the game panel (1009 x 441): from just under the sound
// button to just over the check mark and "Correct!".
inline constexpr TileRect kTilePanel{0, 88, 1009, 288};

// A letter tile, and its slot, are squares a small finger hits.
inline constexpr int kLetterTileSize = 48;
// A word tile is as wide as its word needs, never narrower or lower than a
// sentence level's word option.
inline constexpr int kWordTileMinWidth = 122;
inline constexpr int kWordTileHeight = 40;
// The padding either side of a word on its tile.
inline constexpr int kWordTilePadding = 14;
inline constexpr int kTileGap = 8;
// Rows of tiles hold at most this many letters, so 13 letters go in two rows.
inline constexpr std::size_t kLettersPerRow = 8;
// The words' font size, as a sentence level's word options have it.
inline constexpr int kWordTilePixelSize = 19;
inline constexpr int kLetterTilePixelSize = 28;

inline constexpr int kVerifyWidth = 153;
inline constexpr int kVerifyHeight = 28;

struct TileLayout {
    // The word's picture (spelling and choosing); empty for a sentence.
    TileRect picture;
    std::vector<TileRect> slotRects;
    std::vector<TileRect> tiles;
    TileRect verify;
};

// `letters` slots and `tiles` letter tiles (the word's letters and the extra
// ones): the picture on top, the slots under it with "Verify" beside them,
// the tiles under those in one or two centred rows.
TileLayout spellingLayout(std::size_t letters, std::size_t tiles);

// One slot and one tile for each word; `textWidths` are the words' widths
// in the tiles' font. Every slot is as wide as the widest tile, so any word
// fits any slot. Rows wrap to the panel's width.
TileLayout orderLayout(const std::vector<int>& textWidths);

// The picture on top, the four written words in a row under it.
TileLayout choiceLayout();

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/tilelayout.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kSpellingPictureSize = 120;
constexpr int kChoicePictureSize = 150;
constexpr int kChoiceWordWidth = 200;
constexpr int kChoiceWordHeight = 48;
constexpr int kChoiceGap = 16;
// Space kept clear at the panel's sides.
constexpr int kSideMargin = 16;
constexpr int kRowGap = 8;
// A slot never grows past the width that lets four lie in a row, so eight
// words take at most two rows; a longer word is cut short in its slot.
constexpr int kWidestSlot = (kTilePanel.width - 2 * kSideMargin - 3 * kTileGap) / 4;

int centredLeft(int width) {
    return (kTilePanel.width - width) / 2;
}

// `count` equal cells in rows of at most `perRow`, the rows as even as they
// can be and each centred; the first row's top is `top`.
std::vector<TileRect> evenRows(std::size_t count, std::size_t perRow, int width, int height,
                               int top) {
    std::vector<TileRect> cells;
    if (count == 0)
        return cells;
    const std::size_t rows = (count + perRow - 1) / perRow;
    const std::size_t longest = (count + rows - 1) / rows;
    std::size_t placed = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        const std::size_t inRow = std::min(longest, count - placed);
        const int rowWidth =
            static_cast<int>(inRow) * width + static_cast<int>(inRow - 1) * kTileGap;
        int left = centredLeft(rowWidth);
        for (std::size_t k = 0; k < inRow; ++k, left += width + kTileGap)
            cells.push_back({left, top, width, height});
        placed += inRow;
        top += height + kRowGap;
    }
    return cells;
}

int bottomOf(const std::vector<TileRect>& cells, int otherwise) {
    int bottom = otherwise;
    for (const TileRect& cell : cells)
        bottom = std::max(bottom, cell.bottom());
    return bottom;
}

} // namespace

TileLayout spellingLayout(std::size_t letters, std::size_t tiles) {
    TileLayout layout;
    layout.picture = {centredLeft(kSpellingPictureSize), 0, kSpellingPictureSize,
                      kSpellingPictureSize};
    const int slotsTop = layout.picture.bottom() + kRowGap;
    layout.slotRects =
        evenRows(letters, letters == 0 ? 1 : letters, kLetterTileSize, kLetterTileSize, slotsTop);
    layout.verify = {(layout.slotRects.empty() ? centredLeft(kVerifyWidth)
                                               : layout.slotRects.back().right() + 24),
                     slotsTop + (kLetterTileSize - kVerifyHeight) / 2, kVerifyWidth, kVerifyHeight};
    layout.tiles = evenRows(tiles, kLettersPerRow, kLetterTileSize, kLetterTileSize,
                            slotsTop + kLetterTileSize + kRowGap);
    return layout;
}

TileLayout orderLayout(const std::vector<int>& textWidths) {
    TileLayout layout;
    std::vector<int> widths;
    widths.reserve(textWidths.size());
    for (int text : textWidths)
        widths.push_back(std::max(kWordTileMinWidth, text + 2 * kWordTilePadding));
    const int slotWidth =
        widths.empty() ? kWordTileMinWidth
                       : std::min(kWidestSlot, *std::max_element(widths.begin(), widths.end()));
    const int usable = kTilePanel.width - 2 * kSideMargin;
    const auto perRow =
        static_cast<std::size_t>(std::max(1, (usable + kTileGap) / (slotWidth + kTileGap)));
    layout.slotRects = evenRows(widths.size(), perRow, slotWidth, kWordTileHeight, kSideMargin);

    // The tiles wrap where the next would pass the panel's edge; each row
    // is centred.
    int top = bottomOf(layout.slotRects, kSideMargin) + kWordTileHeight + kRowGap;
    std::size_t first = 0;
    while (first < widths.size()) {
        std::size_t end = first;
        int rowWidth = 0;
        while (end < widths.size()) {
            const int tile = std::min(widths[end], usable);
            const int grown = rowWidth == 0 ? tile : rowWidth + kTileGap + tile;
            if (grown > usable && end > first)
                break;
            rowWidth = grown;
            ++end;
        }
        int left = centredLeft(rowWidth);
        for (std::size_t k = first; k < end; ++k) {
            const int tile = std::min(widths[k], usable);
            layout.tiles.push_back({left, top, tile, kWordTileHeight});
            left += tile + kTileGap;
        }
        first = end;
        top += kWordTileHeight + kRowGap;
    }
    layout.verify = {centredLeft(kVerifyWidth), bottomOf(layout.tiles, top) + 2 * kRowGap,
                     kVerifyWidth, kVerifyHeight};
    return layout;
}

TileLayout choiceLayout() {
    TileLayout layout;
    layout.picture = {centredLeft(kChoicePictureSize), 0, kChoicePictureSize, kChoicePictureSize};
    constexpr int kWords = 4;
    const int rowWidth = kWords * kChoiceWordWidth + (kWords - 1) * kChoiceGap;
    int left = centredLeft(rowWidth);
    for (int k = 0; k < kWords; ++k, left += kChoiceWordWidth + kChoiceGap)
        layout.tiles.push_back(
            {left, layout.picture.bottom() + 3 * kRowGap, kChoiceWordWidth, kChoiceWordHeight});
    return layout;
}

} // namespace game

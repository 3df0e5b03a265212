// SPDX-License-Identifier: GPL-3.0-or-later
// The panels of the further kinds, inside the game panel: the spelling and
// sentence-order board (a picture, slots, tiles and "Verify") and the read-
// and-choose panel (a picture and four written words). They are made in code
// because a level decides how many tiles and slots show and how wide a word
// tile is; there are as many as the largest level needs, made once, so that
// the keyboard navigator watches them all from the start.
#pragma once

#include "game/exercisekinds.h"

#include <array>

class QFrame;
class QWidget;
class FlatButton;
class PictureBox;
class TextLabel;

// Up to 10 letters and 3 extra letters; a sentence has at most 8 words.
inline constexpr std::size_t kMostTiles = game::kLongestSpelling + game::kMostExtraLetters;
inline constexpr std::size_t kMostSlots = game::kLongestSpelling;

struct TilePanels {
    // Made hidden, as children of `gamePanel`.
    explicit TilePanels(QWidget* gamePanel);
    // The texts and names, in the language now in use.
    void retranslate();

    QFrame* board;
    PictureBox* boardPicture;
    std::array<TextLabel*, kMostSlots> tileSlots{};
    std::array<TextLabel*, kMostTiles> tiles{};
    FlatButton* verify;

    QFrame* choice;
    PictureBox* choicePicture;
    std::array<TextLabel*, game::kChoiceCount> words{};
};

// How a tile or slot looks: a tile lies ready to be taken, a slot is empty or
// holds one.
enum class TileLook { Tile, EmptySlot, FilledSlot };
void setTileLook(TextLabel* label, TileLook look);

// SPDX-License-Identifier: GPL-3.0-or-later
// What a player can reach: which controls the mouse can use right now, in
// which order a reader meets them, and pressing one as a click would. The
// keyboard and the screen reader both go by these answers, so neither can do
// what the mouse cannot.
#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace reach {

// A picture, label or button that something answers when it is clicked.
bool isControl(const QWidget* widget);

// The part of `widget` the player can see, in its window's coordinates:
// clipped by its parents and by the window (a control slid above the screen's
// edge shows nothing).
QRect visibleRect(const QWidget* widget);

// The mouse can use `widget`: it shows, is enabled, and a click somewhere on
// it lands on it rather than on a control lying over it.
bool mouseCanUse(const QWidget* widget);

// A control the mouse can use: the keyboard may take it, a screen reader may
// press it.
bool canTakeFocus(const QWidget* widget);

// Presses `widget` as a click would, when the mouse could.
void press(QWidget* widget);

// Marked decorative in its layout: shows nothing a player acts on or needs
// named (the wallpaper, the fade, a padlock, a mark that a text repeats).
bool isDecorative(const QWidget* widget);

// Lies entirely under a later sibling that shows and is no decoration (the
// loudspeaker under the struck-out one): only the one on top counts.
bool isCoveredByControl(const QWidget* widget);

// `widgets` (of one window) in reading order: lines from top to bottom, each
// from left to right. A widget whose middle lies within the height of the
// first widget of a line belongs to that line.
std::vector<std::vector<QWidget*>> readingLines(const std::vector<QWidget*>& widgets);
std::vector<QWidget*> inReadingOrder(const std::vector<QWidget*>& widgets);

} // namespace reach

// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns about the windows, through Qt's accessibility
// (AT-SPI on Linux). The game's own controls get interfaces of their own:
// pictures and labels that answer clicks become buttons with a press action;
// a control the mouse cannot use has no action and takes no focus; panels
// leave decorations out and, of two controls lying one on top of the other,
// the one underneath, and list the rest in reading order; a panel with a
// title is named by it.
#pragma once

// Installs the interfaces; safe to call more than once.
void installAccessibleInterfaces();

// SPDX-License-Identifier: GPL-3.0-or-later
// The layouts name Windows fonts; on this platform free fonts stand in for
// them (Debian's fonts-lato, fonts-dejavu-core, fonts-liberation2 and
// fonts-crosextra-carlito). Standalone, so that the start-up benchmark's
// baseline draws its text in the same font as the game without linking it.
#pragma once

// The family most of the game's text is set in.
inline constexpr const char* kGameFontFamily = "Yu Gothic Light";

// Registers the stand-ins with QFont; call once, before any window is built.
void installFontSubstitutes();

// Starts filling Qt's font database on a worker thread: fontconfig reads its
// configuration and lists every installed font, which would otherwise hold
// up the first text measured while the windows are built.
void startLoadingFonts();

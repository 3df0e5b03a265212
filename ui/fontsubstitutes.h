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

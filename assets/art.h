// SPDX-License-Identifier: GPL-3.0-or-later
// Resource paths of the pictures that the windows carry. The pictures are
// rendered from svg/ at build time and linked in with quillory_core, so any
// program that links it can load them, e.g. QPixmap(art::kBook).
#pragma once

namespace art {

// Wallpapers: 1 (JPEG 1440 x 1080, a sunny meadow) is free and is the main window's
// starting background; 2 "Cute Cat" (JPEG 1920 x 1080), 3 "Mystical Forest"
// (JPEG 2000 x 1500) and 4 "Magic Castle" (PNG 1820 x 1080) are sold in the shop.
inline constexpr const char* kWallpaper1 = ":/art/wallpaper1.jpg";
inline constexpr const char* kWallpaper2 = ":/art/wallpaper2.jpg";
inline constexpr const char* kWallpaper3 = ":/art/wallpaper3.jpg";
inline constexpr const char* kWallpaper4 = ":/art/wallpaper4.png";
inline constexpr const char* kWallpapers[4] = {kWallpaper1, kWallpaper2, kWallpaper3, kWallpaper4};

// The shop's pictures of wallpapers 2-4: square cuts of their centres, PNG 512 x 512.
inline constexpr const char* kShopCat = ":/art/shop_cat.png";
inline constexpr const char* kShopForest = ":/art/shop_forest.png";
inline constexpr const char* kShopCastle = ":/art/shop_castle.png";

// PNG 800 x 500: a padlock, laid over a wallpaper not bought yet; the window
// writes "Locked" below it in the reader's language.
inline constexpr const char* kPadlock = ":/art/padlock.png";
// PNG 50 x 50, every pixel white at alpha 124: the layer that calms the wallpaper.
inline constexpr const char* kFade = ":/art/fade.png";

// Pictures of the screens: PNG 512 x 512 (book, coins), 500 x 500 (check, cross,
// document: the empty picture cell) and 100 x 100 (question: a "coming soon" item).
inline constexpr const char* kBook = ":/art/book.png";
inline constexpr const char* kCheck = ":/art/check.png";
inline constexpr const char* kCross = ":/art/cross.png";
inline constexpr const char* kDocument = ":/art/document.png";
inline constexpr const char* kCoins = ":/art/coins.png";
inline constexpr const char* kQuestion = ":/art/question.png";

// The drop-down menu's tray, PNG 800 x 305. Stretched to 345 x 101 at Top -8 it
// overhangs the 67 px panel, so its drawing ends at row 227 (the tab's lower edge)
// and the rows below are transparent.
inline constexpr const char* kDropdown = ":/art/dropdown.png";
// The menu's icons, PNG 500 x 500, shown at 28 x 28 (exit uses kCross).
inline constexpr const char* kIconReload = ":/art/icon_reload.png";
inline constexpr const char* kIconSettings = ":/art/icon_settings.png";
inline constexpr const char* kIconAbout = ":/art/icon_about.png";
inline constexpr const char* kIconMinimise = ":/art/icon_minimise.png";
// Two children: "Change player". A grown-up beside a child: the grown-ups' page.
inline constexpr const char* kIconPlayers = ":/art/icon_players.png";
inline constexpr const char* kIconGrownups = ":/art/icon_grownups.png";

// The pictures a player can have (game::kPlayerPictureCount of them), PNG
// 512 x 512: the shop's three, a square cut of the free wallpaper, the book
// and the coins.
inline constexpr const char* kPlayerMeadow = ":/art/player_meadow.png";
inline constexpr const char* kPlayerPictures[6] = {kShopCat,      kShopForest, kShopCastle,
                                                   kPlayerMeadow, kBook,       kCoins};

// PNG 40 x 40: the level buttons' icon.
inline constexpr const char* kLevelStar = ":/art/levelstar.png";

// Button glyphs, PNG 20 x 20, and the sound button's loudspeaker, PNG 40 x 40. The
// mute glyph is only a red stroke on transparent: lying over the speaker glyph, it
// strikes it out.
inline constexpr const char* kGlyphSpeaker = ":/art/glyph_speaker.png";
inline constexpr const char* kGlyphMute = ":/art/glyph_mute.png";
inline constexpr const char* kSpeaker40 = ":/art/speaker40.png";
inline constexpr const char* kGlyphHome = ":/art/glyph_home.png";
inline constexpr const char* kGlyphExit = ":/art/glyph_exit.png";
inline constexpr const char* kGlyphShop = ":/art/glyph_shop.png";
inline constexpr const char* kGlyphLevels = ":/art/glyph_levels.png";
inline constexpr const char* kGlyphVerify = ":/art/glyph_verify.png";

// PNG 256 x 256: the window and taskbar icon (assets/svg/quillory.svg is its scalable form).
inline constexpr const char* kAppIcon = ":/art/appicon.png";
// PNG 256 x 256: the level editor's icon (assets/svg/quillory-editor.svg is its scalable form).
inline constexpr const char* kEditorIcon = ":/art/editoricon.png";

} // namespace art

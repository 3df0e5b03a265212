// Resource paths of the pictures that the windows carry. The pictures are
// rendered from svg/ at build time and linked in with quillory_core, so any
// program that links it can load them, e.g. QPixmap(art::kBook).
#pragma once

namespace art {

// Wallpapers: 1 is free and the main window's starting background; 2-4 are sold in the shop.
inline constexpr const char* kWallpaper1 = ":/art/wallpaper1.jpg";  // JPEG 1440 x 1080, sunny meadow
inline constexpr const char* kWallpaper2 = ":/art/wallpaper2.jpg";  // JPEG 1920 x 1080, "Cute Cat"
inline constexpr const char* kWallpaper3 = ":/art/wallpaper3.jpg";  // JPEG 2000 x 1500, "Mystical Forest"
inline constexpr const char* kWallpaper4 = ":/art/wallpaper4.png";  // PNG 1820 x 1080, "Magic Castle"
inline constexpr const char* kWallpapers[4] = {kWallpaper1, kWallpaper2, kWallpaper3, kWallpaper4};

// Shop pictures of the three wallpapers, square cuts of their centres (PNG 512 x 512).
inline constexpr const char* kShopCat = ":/art/shop_cat.png";
inline constexpr const char* kShopForest = ":/art/shop_forest.png";
inline constexpr const char* kShopCastle = ":/art/shop_castle.png";

inline constexpr const char* kPadlock = ":/art/padlock.png";    // PNG 800 x 500, padlock over "Locked"
inline constexpr const char* kFade = ":/art/fade.png";          // PNG 50 x 50, white at alpha 124
inline constexpr const char* kBook = ":/art/book.png";          // PNG 512 x 512, open book
inline constexpr const char* kCheck = ":/art/check.png";        // PNG 500 x 500, check mark on a green disc
inline constexpr const char* kCross = ":/art/cross.png";        // PNG 500 x 500, cross on a red disc
inline constexpr const char* kDocument = ":/art/document.png";  // PNG 500 x 500, empty picture cell
inline constexpr const char* kCoins = ":/art/coins.png";        // PNG 512 x 512, stack of coins
inline constexpr const char* kQuestion = ":/art/question.png";  // PNG 100 x 100, "coming soon" item

// The drop-down menu: its tray (PNG 800 x 305; content ends at row 227, the rest is
// transparent, because the 345 x 101 stretch at Top -8 overhangs the 67 px panel)
// and its icons (PNG 500 x 500, shown at 28 x 28).
inline constexpr const char* kDropdown = ":/art/dropdown.png";
inline constexpr const char* kIconReload = ":/art/icon_reload.png";
inline constexpr const char* kIconSettings = ":/art/icon_settings.png";
inline constexpr const char* kIconAbout = ":/art/icon_about.png";
inline constexpr const char* kIconMinimise = ":/art/icon_minimise.png";

inline constexpr const char* kLevelStar = ":/art/levelstar.png";  // PNG 40 x 40, level buttons' icon

// Button glyphs, PNG 20 x 20 (the sound button's loudspeaker 40 x 40). The mute glyph
// is only a red stroke: it lies over the speaker glyph to strike it out.
inline constexpr const char* kGlyphSpeaker = ":/art/glyph_speaker.png";
inline constexpr const char* kGlyphMute = ":/art/glyph_mute.png";
inline constexpr const char* kSpeaker40 = ":/art/speaker40.png";
inline constexpr const char* kGlyphHome = ":/art/glyph_home.png";
inline constexpr const char* kGlyphExit = ":/art/glyph_exit.png";
inline constexpr const char* kGlyphShop = ":/art/glyph_shop.png";
inline constexpr const char* kGlyphLevels = ":/art/glyph_levels.png";
inline constexpr const char* kGlyphVerify = ":/art/glyph_verify.png";

inline constexpr const char* kAppIcon = ":/art/appicon.png";  // PNG 256 x 256, window and taskbar icon

}  // namespace art

// SPDX-License-Identifier: GPL-3.0-or-later
// The rendered pictures: each one the header names is linked in, with the
// format and pixel size the windows were laid out for.
#include "assets/art.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QString>

#include <string_view>

namespace {

struct Picture {
    const char* path;
    const char* format; // as QImageReader names it
    int width;
    int height;
};

// Used in both directions: each row must load as described, and the resource folder may hold
// nothing that has no row. A new picture therefore needs a row here.
const Picture kPictures[] = {
    {art::kWallpaper1, "jpeg", 1440, 1080},
    {art::kWallpaper2, "jpeg", 1920, 1080},
    {art::kWallpaper3, "jpeg", 2000, 1500},
    {art::kWallpaper4, "png", 1820, 1080},
    {art::kShopCat, "png", 512, 512},
    {art::kShopForest, "png", 512, 512},
    {art::kShopCastle, "png", 512, 512},
    {art::kPadlock, "png", 800, 500},
    {art::kFade, "png", 50, 50},
    {art::kBook, "png", 512, 512},
    {art::kCheck, "png", 500, 500},
    {art::kCross, "png", 500, 500},
    {art::kDocument, "png", 500, 500},
    {art::kCoins, "png", 512, 512},
    {art::kQuestion, "png", 100, 100},
    {art::kDropdown, "png", 800, 305},
    {art::kIconReload, "png", 500, 500},
    {art::kIconSettings, "png", 500, 500},
    {art::kIconAbout, "png", 500, 500},
    {art::kIconMinimise, "png", 500, 500},
    {art::kIconPlayers, "png", 500, 500},
    {art::kIconGrownups, "png", 500, 500},
    {art::kPlayerMeadow, "png", 512, 512},
    {art::kLevelStar, "png", 40, 40},
    {art::kGlyphSpeaker, "png", 20, 20},
    {art::kGlyphMute, "png", 20, 20},
    {art::kSpeaker40, "png", 40, 40},
    {art::kGlyphHome, "png", 20, 20},
    {art::kGlyphExit, "png", 20, 20},
    {art::kGlyphShop, "png", 20, 20},
    {art::kGlyphLevels, "png", 20, 20},
    {art::kGlyphVerify, "png", 20, 20},
    {art::kAppIcon, "png", 256, 256},
    {art::kEditorIcon, "png", 256, 256},
};

// True when the picture holds more than one colour: an SVG the renderer could
// not draw comes out as one flat colour.
bool hasDrawing(const QImage& image) {
    // Each pixel is compared with the top left one, and the first difference settles it. The image
    // must not be null, as it then has no pixel to read; the caller asserts that first.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}

TEST(Art, EveryPictureLoadsWithItsFormatAndSize) {
    for (const Picture& p : kPictures) {
        QImageReader reader(QString::fromLatin1(p.path));
        // Asked before read(), while the reader still stands at the start of the picture.
        EXPECT_EQ(reader.format(), QByteArray(p.format)) << p.path;
        const QImage image = reader.read();
        // An ASSERT, because the size and pixel checks below need a loaded image. It ends the test
        // at the first picture that fails to load, while a wrong format or size lets the rest be
        // checked.
        ASSERT_FALSE(image.isNull()) << p.path << ": " << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), QSize(p.width, p.height)) << p.path;
        // The fade is a single colour by design, as its own test below shows. The string_view
        // makes this a comparison of characters and not of pointers.
        if (std::string_view(p.path) != art::kFade) {
            EXPECT_TRUE(hasDrawing(image)) << p.path << " is one flat colour";
        }
    }
}

TEST(Art, ResourceFolderHoldsExactlyTheNamedPictures) {
    QSet<QString> named;
    for (const Picture& p : kPictures)
        named.insert(QString::fromLatin1(p.path).section('/', -1));
    const QStringList present = QDir(":/art").entryList(QDir::Files);
    // As sets, the order of the listing does not matter, and both a missing and a surplus file
    // make them unequal.
    EXPECT_EQ(QSet<QString>(present.begin(), present.end()), named);
}

TEST(Art, FadeIsWhiteAtAlpha124Everywhere) {
    // Brought to a format with plain, unmultiplied alpha, so each pixel can be compared with one
    // qRgba value. An alpha of 124 out of 255 covers a little under half.
    const QImage fade = QImage(art::kFade).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(fade.isNull());
    // ASSERT stops at the first wrong pixel; with 50 by 50 of them, EXPECT could print 2500
    // messages.
    for (int y = 0; y < fade.height(); ++y)
        for (int x = 0; x < fade.width(); ++x)
            ASSERT_EQ(fade.pixel(x, y), qRgba(255, 255, 255, 124)) << x << "," << y;
}

} // namespace

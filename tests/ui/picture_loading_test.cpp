// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' own pictures: decoded through libpng exactly as Qt's reader
// decodes them, scaled and shown the same whether a worker prepared them or
// not, a one-colour overlay filled as a stretched one would be drawn, and an
// opaque box that leaves nothing beneath it showing.
#include "ui/pictureloading.h"
#include "ui/widgets.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Largest difference of any channel of any pixel; -1 when the sizes differ.
int largestDifference(const QImage& a, const QImage& b) {
    // A size mismatch fails the checks that expect 0. Two null images have equal sizes and would
    // give 0, so callers must rule out null where that matters.
    if (a.size() != b.size())
        return -1;
    // Both sides go to the same 32-bit layout with plain, not premultiplied, alpha, so the
    // channels can be compared whatever the source formats were.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row);
            const QRgb q = y.pixel(col, row);
            // One channel is enough to count: (10, 20, 30) against (12, 20, 25) with equal alpha
            // gives 5.
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return worst;
}

QByteArray encodedPng(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be used
    // in a function that returns one.
    EXPECT_TRUE(QImageWriter(&buffer, "png").write(image));
    return bytes;
}

// A picture with every kind of pixel a PNG may hold: colours, grey, and
// alpha from none to full.
QImage testPattern(QImage::Format format) {
    // The odd width makes rows end inside a byte in the one-bit format: 37 pixels fill four bytes
    // and five bits of a fifth.
    QImage image(37, 23, QImage::Format_ARGB32);
    // Red reaches 36 * 7 = 252 and green 22 * 11 = 242, so both fit a byte. Blue and alpha are
    // wrapped: at (36, 22) alpha is 58 * 6 = 348, stored as 92.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgba(x * 7, y * 11, (x * y) % 256, (x + y) * 6 % 256));
    return image.convertToFormat(format);
}

TEST(PictureLoading, EveryWindowPictureDecodesAsQtDecodesIt) {
    const QStringList pictures = QDir(QStringLiteral(":/art")).entryList({QStringLiteral("*.png")});
    // Without this, an empty resource folder would pass, as the loop would have nothing to
    // compare.
    ASSERT_GT(pictures.size(), 10);
    for (const QString& name : pictures) {
        const QString path = QStringLiteral(":/art/") + name;
        const QImage ours = decodeDesignPicture(path);
        ASSERT_FALSE(ours.isNull()) << name.toStdString();
        EXPECT_EQ(largestDifference(ours, QImage(path)), 0) << name.toStdString();
    }
}

TEST(PictureLoading, EveryPngLayoutDecodesAsQtDecodesIt) {
    // 16-bit channels go to Qt's reader; everything else through libpng.
    const QTemporaryDir folder;
    for (QImage::Format format :
         {QImage::Format_ARGB32, QImage::Format_RGB32, QImage::Format_RGB888,
          QImage::Format_Grayscale8, QImage::Format_Indexed8, QImage::Format_RGBA64,
          QImage::Format_Grayscale16, QImage::Format_Mono}) {
        const QByteArray bytes = encodedPng(testPattern(format));
        const bool sixteenBits =
            format == QImage::Format_RGBA64 || format == QImage::Format_Grayscale16;
        // For the two 16-bit formats decodePng() gives a null image, while decodeDesignPicture()
        // must still return the right pixels below.
        EXPECT_EQ(decodePng(bytes).isNull(), sixteenBits) << "format " << format;
        const QString path = folder.filePath(QStringLiteral("picture%1.png").arg(format));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes, so both readers find the complete file at the path.
        file.close();
        const QImage ours = decodeDesignPicture(path);
        const QImage theirs(path);
        EXPECT_EQ(largestDifference(ours, theirs), 0) << "format " << format;
        // The pixel comparison cannot see this: an opaque image and one whose alpha is 255
        // throughout compare as equal.
        EXPECT_EQ(ours.hasAlphaChannel(), theirs.hasAlphaChannel()) << "format " << format;
    }
}

TEST(PictureLoading, BytesThatAreNoPngGiveANullImage) {
    const QByteArray png = encodedPng(testPattern(QImage::Format_ARGB32));
    // Nothing at all, no PNG signature, a file cut in half, and a correct eight-byte signature
    // followed by bytes that form no valid chunk.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("not a picture"), png.left(png.size() / 2),
          png.left(8) + QByteArray(200, '\x7f')})
        EXPECT_TRUE(decodePng(bytes).isNull()) << bytes.size() << " bytes";
}

TEST(PictureLoading, ALargeImageIsAnOrdinaryWritableImage) {
    for (QSize size : {QSize(16, 16), QSize(1366, 768), QSize(1441, 1081)}) {
        QImage image = largeImage(size, QImage::Format_RGB32);
        ASSERT_EQ(image.size(), size);
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        image.fill(qRgb(10, 20, 30));
        // The last pixel of the last row shows that the buffer covers the whole size.
        EXPECT_EQ(image.pixel(size.width() - 1, size.height() - 1), qRgb(10, 20, 30));
        QImage copy = image;
        copy.setPixel(0, 0, qRgb(1, 2, 3)); // detaches; the original keeps its pixel
        EXPECT_EQ(image.pixel(0, 0), qRgb(10, 20, 30));
    }
}

TEST(PictureLoading, ScalingKeepsTheColoursOfEachRegion) {
    // Left half red, right half blue: scaled down mildly or strongly, each
    // side keeps its colour away from the seam.
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // The temporary painter ends with this statement, so nothing is still painting on the picture
    // when it is scaled.
    QPainter(&picture).fillRect(200, 0, 200, 300, Qt::blue);
    // The first size keeps 95% of the width and 70% of the height, the second 25% and 20%, so the
    // proportions are not preserved and the result must still have exactly the size asked for.
    for (QSize size : {QSize(380, 210), QSize(100, 60)}) {
        const QImage scaled = scaledPicture(picture, size);
        ASSERT_EQ(scaled.size(), size);
        EXPECT_EQ(QColor(scaled.pixel(2, size.height() / 2)), QColor(Qt::red));
        EXPECT_EQ(QColor(scaled.pixel(size.width() - 3, size.height() / 2)), QColor(Qt::blue));
    }
    // Equal cache keys mean the same image data came back: a picture already at the right size is
    // neither scaled nor copied.
    EXPECT_EQ(scaledPicture(picture, picture.size()).cacheKey(), picture.cacheKey());
}

// What a box shows, painted off screen.
QImage shown(PictureBox& box) {
    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; black gives a known colour wherever the box paints
    // nothing.
    image.fill(Qt::black);
    box.render(&image);
    return image;
}

TEST(PictureLoading, APreparedPictureShowsAsOneDecodedWhenPainted) {
    const QString wallpaper = QStringLiteral(":/art/wallpaper1.jpg");
    const QImage layer = designPicture(QStringLiteral(":/art/fade.png"));
    const QRect where(150, 84, 1065, 601);

    PictureBox prepared;
    prepared.setSource(wallpaper);
    prepared.resize(1366, 768);
    // The only difference between the two boxes; source, size and overlay are the same.
    prepared.prefetch();
    prepared.setOverlay(layer, where);

    PictureBox plain;
    plain.setSource(wallpaper);
    plain.resize(1366, 768);
    plain.setOverlay(layer, where);

    const QImage first = shown(prepared);
    EXPECT_EQ(largestDifference(first, shown(plain)), 0);
    // The layer is half-transparent white over the panel, and only there.
    const QImage bare = scaledPicture(designPicture(wallpaper), QSize(1366, 768));
    const QRgb inside = first.pixel(where.center());
    const QRgb under = bare.pixel(where.center());
    EXPECT_GT(qGreen(inside), qGreen(under));
    // Setting the alpha byte to 255 leaves just the colours to compare. The point (10, 10) lies
    // outside the layer, which begins at (150, 84).
    EXPECT_EQ(first.pixel(10, 10), bare.pixel(10, 10) | 0xff000000u);
}

TEST(PictureLoading, AOneColourLayerIsFilledAsAStretchedOneIsDrawn) {
    QImage background(300, 200, QImage::Format_RGB32);
    // Colours change with x and y, so a layer drawn at the wrong place would not match.
    for (int y = 0; y < background.height(); ++y)
        for (int x = 0; x < background.width(); ++x)
            background.setPixel(x, y, qRgb(x % 256, y, 90));
    QImage solid(50, 50, QImage::Format_ARGB32);
    // Alpha 0x7c is 124 of 255: white over the background's blue of 90 gives about 124 + 90 * 131
    // / 255 = 170.
    solid.fill(qRgba(255, 255, 255, 0x7c));
    QImage almostSolid = solid;
    almostSolid.setPixel(49, 49, qRgba(0, 0, 0, 0x7c)); // not one colour: stretched and drawn

    const QRect where(40, 30, 200, 120);
    for (const QImage& layer : {solid, almostSolid}) {
        PictureBox box;
        box.setPicture(background);
        box.resize(background.size());
        box.setOverlay(layer, where);

        QImage expected = background;
        QPainter(&expected).drawImage(
            where.topLeft(),
            layer.scaled(where.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const QImage got = shown(box);
        // The layer is enlarged 4 times across and 2.4 times down, so the odd pixel at (49, 49)
        // ends up in the bottom right corner. Leaving out the last 20 columns and rows excludes it
        // and its smoothed edge; a difference of 1 allows for rounding.
        EXPECT_LE(largestDifference(got.copy(where.adjusted(0, 0, -20, -20)),
                                    expected.copy(where.adjusted(0, 0, -20, -20))),
                  1);
        EXPECT_EQ(got.pixel(5, 5), expected.pixel(5, 5));
    }
}

TEST(PictureLoading, AnOpaqueBoxPaintsEveryPixelWhateverItsPicture) {
    QImage seeThrough(40, 40, QImage::Format_ARGB32);
    seeThrough.fill(Qt::transparent);
    // Kept in proportion, this picture fills the height of the 100 by 80 box but only 20 of its
    // columns, so the box itself must paint the other 80.
    QImage tall(20, 80, QImage::Format_RGB32);
    tall.fill(Qt::red);
    struct Case {
        const char* what;
        QImage picture;
        bool proportional;
    };
    for (const Case& c :
         {Case{"no picture", QImage(), false}, Case{"a transparent picture", seeThrough, false},
          Case{"a picture narrower than the box", tall, true}}) {
        PictureBox box;
        box.setPicture(c.picture);
        box.setProportional(c.proportional);
        box.setOpaque(true);
        box.resize(100, 80);
        // shown() paints over black: none of it may be left.
        const QImage got = shown(box);
        const QRgb window = box.palette().window().color().rgba();
        // Expecting the window colour near two opposite corners also means the narrow picture
        // touches neither side.
        EXPECT_EQ(got.pixel(1, 1), window) << c.what;
        EXPECT_EQ(got.pixel(98, 78), window) << c.what;
    }
}

} // namespace

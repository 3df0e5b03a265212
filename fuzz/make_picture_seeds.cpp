// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the picture fuzzer's seeds: small PNGs of every pixel layout the
// encoder produces (1-bit, palette with transparency, grey 8/16, RGB, RGBA,
// 16-bit RGBA), sides on both sides of the cell's reduction limit, and a JPEG
// under a .png name. Usage: make_picture_seeds <folder>
#include <QColor>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

namespace {

QImage pattern(QSize size, QImage::Format format) {
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixelColor(
                x, y, QColor::fromHsv((x * 37 + y * 11) % 360, 200, 230, (x + y) % 2 ? 255 : 120));
    return image.convertToFormat(format);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    struct Seed {
        const char* name;
        QSize size;
        QImage::Format format;
        const char* encoding;
    };
    const Seed seeds[] = {
        {"mono-1x1.png", {1, 1}, QImage::Format_Mono, "PNG"},
        {"palette-4x3.png", {4, 3}, QImage::Format_Indexed8, "PNG"},
        {"grey8-5x5.png", {5, 5}, QImage::Format_Grayscale8, "PNG"},
        {"grey16-3x2.png", {3, 2}, QImage::Format_Grayscale16, "PNG"},
        {"rgb-2x2.png", {2, 2}, QImage::Format_RGB32, "PNG"},
        {"rgba-3x3.png", {3, 3}, QImage::Format_ARGB32, "PNG"},
        {"rgba64-2x2.png", {2, 2}, QImage::Format_RGBA64, "PNG"},
        {"wide-300x2.png", {300, 2}, QImage::Format_RGB32, "PNG"},
        {"tall-2x200.png", {2, 200}, QImage::Format_Grayscale8, "PNG"},
        {"jpeg-8x8.png", {8, 8}, QImage::Format_RGB32, "JPG"},
    };
    for (const Seed& seed : seeds) {
        QImage image = pattern(seed.size, seed.format);
        if (!image.save(out.filePath(QString::fromLatin1(seed.name)), seed.encoding)) {
            std::fprintf(stderr, "cannot write %s\n", seed.name);
            return 1;
        }
    }
    return 0;
}

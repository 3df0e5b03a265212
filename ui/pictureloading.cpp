// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/pictureloading.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSysInfo>

#include <png.h>

#include <cstdint>
#include <cstring>
#include <sys/mman.h>

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kSmallPage = 4096;

struct Mapping {
    void* address;
    std::size_t length;
};

void releaseMapping(void* info) {
    auto* mapping = static_cast<Mapping*>(info);
    munmap(mapping->address, mapping->length);
    delete mapping;
}

} // namespace

QImage largeImage(QSize size, QImage::Format format) {
    const int depth = static_cast<int>(QImage::toPixelFormat(format).bitsPerPixel());
    const qsizetype bytesPerLine = ((qsizetype{size.width()} * depth + 31) / 32) * 4;
    const auto length =
        static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(size.height());
    if (size.isEmpty() || length < kLargePage)
        return QImage(size, format);
    // Mapped with room to start on a large-page boundary; the ends outside
    // the aligned range are given back. The last part, short of a whole
    // large page, stays in small pages: memory is not rounded up.
    const std::size_t rounded = (length + kSmallPage - 1) / kSmallPage * kSmallPage;
    void* mapped = mmap(nullptr, rounded + kLargePage, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return QImage(size, format);
    auto* const base = static_cast<uchar*>(mapped);
    const std::size_t skip =
        (kLargePage - reinterpret_cast<std::uintptr_t>(base) % kLargePage) % kLargePage;
    uchar* const address = base + skip;
    if (skip > 0)
        munmap(base, skip);
    munmap(address + rounded, kLargePage - skip);
    // Only advice: without large pages the memory works as any other.
    madvise(address, rounded, MADV_HUGEPAGE);
    return QImage(address, size.width(), size.height(), bytesPerLine, format, releaseMapping,
                  new Mapping{address, rounded});
}

QImage decodePng(const QByteArray& bytes) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.constData(),
                                         static_cast<size_t>(bytes.size())) == 0)
        return {};
    // The simple reader takes 16-bit channels as linear light, where every
    // other reader (Qt's too) takes them as the same sRGB as 8-bit ones.
    if ((png.format & PNG_FORMAT_FLAG_LINEAR) != 0) {
        png_image_free(&png);
        return {};
    }
    const bool hasAlpha = (png.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // QImage's 32-bit formats are 0xAARRGGBB words, which little-endian
    // memory holds as B, G, R, A.
    png.format = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    QImage image = largeImage(QSize(static_cast<int>(png.width), static_cast<int>(png.height)),
                              hasAlpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull() ||
        png_image_finish_read(&png, nullptr, image.bits(),
                              static_cast<png_int_32>(image.bytesPerLine()), nullptr) == 0) {
        png_image_free(&png);
        return {};
    }
    return image;
}

QImage decodeDesignPicture(const QString& path) {
    if (path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QImage image = decodePng(file.readAll());
            if (!image.isNull())
                return image;
        }
    }
    QImageReader reader(path);
    // Read into large pages when the reader fills an image it is given (the
    // JPEG reader does, when the size and format already fit).
    QImage image;
    const QSize size = reader.size();
    const QImage::Format format = reader.imageFormat();
    if (size.isValid() && format != QImage::Format_Invalid)
        image = largeImage(size, format);
    if (!reader.read(&image))
        return {};
    return image;
}

QImage scaledPicture(QImage picture, QSize size) {
    if (picture.isNull() || picture.size() == size || size.isEmpty())
        return picture;
    // Shrinking by less than half, filtering between neighbouring pixels
    // looks the same as averaging whole areas; drawn into large pages, it
    // costs a third as much.
    const bool mild = size.width() * 2 >= picture.width() && size.height() * 2 >= picture.height();
    if (!mild)
        return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage scaled = largeImage(size, picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                               : QImage::Format_RGB32);
    QPainter painter(&scaled);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), picture);
    return scaled;
}

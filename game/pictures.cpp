// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace game {

bool hasPngSignature(QIODevice& device) {
    return device.peek(kPngSignature.size()) ==
           QByteArray::fromRawData(kPngSignature.data(), kPngSignature.size());
}

namespace {

[[noreturn]] void failOpen(const std::string& path, int err) {
    throw rt::PictureError(path, std::system_category().message(err));
}

// Qt reduces only non-interlaced 8-bit colour pictures (RGB, RGBA, grey with
// alpha) while it decodes them. Every other kind it first decodes whole, and
// refuses when that copy would pass its allocation limit, counting at least
// 4 bytes a pixel (8 for 16-bit colour) - with no more reason than "Unable to
// read image data". True when Qt refused this picture for its size.
bool refusedForItsSize(const QByteArray& header, QSize size) {
    if (header.size() < 29 || header.mid(12, 4) != "IHDR")
        return false;
    const int bitDepth = static_cast<unsigned char>(header[24]);
    const int colourType = static_cast<unsigned char>(header[25]);
    const bool interlaced = header[28] != 0;
    const bool colour = colourType == 2 || colourType == 4 || colourType == 6;
    if (colour && bitDepth == 8 && !interlaced)
        return false;
    const int limitMb = QImageReader::allocationLimit();
    if (limitMb <= 0)
        return false;
    const qint64 bytesPerPixel = colour && bitDepth == 16 ? 8 : 4;
    return qint64(size.width()) * size.height() * bytesPerPixel > qint64(limitMb) * 1024 * 1024;
}

// A chunk beside the image data that claims more bytes than the file holds.
// The decoder sets aside the full claimed size of a text chunk before it
// finds the file ends: gigabytes and seconds for a file of a few bytes. A
// file cut short inside its image data is left to the decoder, which reads
// that data in small pieces.
bool hasOverlongChunk(QFile& file) {
    const qint64 size = file.size();
    qint64 at = 8; // after the signature
    char head[8];
    bool overlong = false;
    while (at + 8 <= size && file.seek(at) && file.read(head, 8) == 8) {
        const qint64 length = qFromBigEndian<quint32>(head);
        const QByteArrayView type(head + 4, 4);
        if (at + 12 + length > size) {
            overlong = type != "IDAT";
            break;
        }
        if (type == "IEND")
            break;
        at += 12 + length;
    }
    file.seek(0);
    return overlong;
}

std::string tooLargeText(QSize size) {
    //: %1 x %2 are the picture's width and height in pixels.
    return QCoreApplication::translate("Pictures", "The picture is too large (%1 x %2 pixels)")
        .arg(size.width())
        .arg(size.height())
        .toStdString();
}

std::string notPngText() {
    return QCoreApplication::translate("Pictures", "The file is not a PNG picture").toStdString();
}

// Pictures up to this many pixels (4 MB decoded) are decoded whole.
constexpr qint64 kDecodeWhole = qint64{1024} * 1024;

// The file as the decoder reads it, failing every read once a stop is
// requested: the decoder reads a few kilobytes at a time, so even a picture
// that takes seconds stops within milliseconds.
class StoppableFile : public QIODevice {
public:
    StoppableFile(QFile& file, std::stop_token stop) : file_(file), stop_(std::move(stop)) {
        // Unbuffered: every read reaches readData, where the stop is seen.
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool stopped() const { return stop_.stop_requested(); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return file_.size(); }
    bool seek(qint64 position) override {
        return QIODevice::seek(position) && file_.seek(position);
    }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (stop_.stop_requested())
            return -1;
        return file_.read(data, maxSize);
    }
    qint64 writeData(const char* /*data*/, qint64 /*maxSize*/) override { return -1; }

private:
    QFile& file_;
    std::stop_token stop_;
};

DecodedPicture decodeGuarded(const PictureDecoder& decoder, const std::string& path, QSize cell,
                             const std::stop_token& stop) {
    if (stop.stop_requested())
        return {};
    try {
        return {decoder(path, cell, stop), std::nullopt};
    } catch (const rt::PictureError& e) {
        return {QImage(), e};
    } catch (const std::bad_alloc&) {
        return {
            QImage(),
            rt::PictureError(
                path, QCoreApplication::translate("Pictures", "Not enough memory").toStdString())};
    } catch (const std::exception& e) {
        return {QImage(), rt::PictureError(path, e.what())};
    }
}

// The workers of a level's pictures, kept apart from Qt's global pool: Qt
// splits the screen's own drawing and image conversions over that pool and
// waits for them, so pictures decoding there would freeze the screen all the
// same. They run below the screen's priority.
QThreadPool& decodingPool() {
    struct DecodingPool : QThreadPool {
        DecodingPool() { setThreadPriority(QThread::LowPriority); }
    };
    static DecodingPool pool;
    return pool;
}

PictureBatch batchOf(const QList<DecodedPicture>& decoded) {
    PictureBatch batch;
    for (const auto& d : decoded) {
        if (d.error) {
            batch.firstError = d.error;
            break;
        }
        batch.images.push_back(d.image);
    }
    return batch;
}

} // namespace

QImage loadCellPicture(const std::string& path, QSize cell, std::stop_token stop) {
    // Opened by hand: the system's own message is what the player is told.
    // Non-blocking, so that a named pipe in a level folder cannot hang the game.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        failOpen(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        int err = S_ISDIR(st.st_mode) ? EISDIR : errno;
        ::close(fd);
        failOpen(path, err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        throw rt::PictureError(path, notPngText());
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw rt::PictureError(path, file.errorString().toStdString());
    }

    if (!hasPngSignature(file))
        throw rt::PictureError(path, notPngText());
    // The signature, then the header chunk's length, type and fields.
    const QByteArray header = file.peek(29);
    if (hasOverlongChunk(file))
        throw rt::PictureError(
            path,
            QCoreApplication::translate("Pictures", "Unable to read image data").toStdString());

    StoppableFile device(file, std::move(stop));
    QImageReader reader(&device, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    QSize kept;
    if (size.isValid()) {
        // For pictures Qt reduces while decoding, its own allocation limit
        // counts only the reduced copy, and a header may claim anything.
        if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
            qint64(size.width()) * size.height() > kMaxPicturePixels)
            throw rt::PictureError(path, tooLargeText(size));
        kept = QSize(std::min(size.width(), 2 * cell.width()),
                     std::min(size.height(), 2 * cell.height()));
        // The decoder's own reduction saves the full-size buffer but costs
        // more than decoding small pictures whole and reducing them after.
        if (kept != size && !kept.isEmpty() && qint64(size.width()) * size.height() > kDecodeWhole)
            reader.setScaledSize(kept);
    }
    QImage image = reader.read();
    if (device.stopped())
        return {};
    if (image.isNull()) {
        if (size.isValid() && refusedForItsSize(header, size))
            throw rt::PictureError(path, tooLargeText(size));
        throw rt::PictureError(path, reader.errorString().toStdString());
    }
    if (!kept.isEmpty() && image.size() != kept)
        image = image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

PictureBatch loadCellPictures(const std::vector<std::string>& paths, QSize cell,
                              const PictureDecoder& decoder) {
    const std::stop_token never;
    const QList<DecodedPicture> decoded = QtConcurrent::blockingMapped<QList<DecodedPicture>>(
        paths, [&](const std::string& path) { return decodeGuarded(decoder, path, cell, never); });
    return batchOf(decoded);
}

DecodeCost decodeCost(const std::vector<std::string>& paths) {
    DecodeCost cost;
    for (const std::string& path : paths) {
        // As the decoder opens it: a named pipe must not hang the screen.
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        unsigned char header[24];
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
            cost.bytes += st.st_size;
            if (::read(fd, header, sizeof header) == sizeof header &&
                std::memcmp(header, kPngSignature.data(), kPngSignature.size()) == 0 &&
                std::memcmp(header + 12, "IHDR", 4) == 0) {
                const qint64 width = qFromBigEndian<quint32>(header + 16);
                const qint64 height = qFromBigEndian<quint32>(header + 20);
                // A picture over the limits is refused before it is decoded.
                if (width <= kMaxPictureSide && height <= kMaxPictureSide &&
                    width * height <= kMaxPicturePixels)
                    cost.pixels += width * height;
            }
        }
        ::close(fd);
    }
    return cost;
}

LevelPictures::LevelPictures(std::vector<std::string> paths, QSize cell, PictureDecoder decoder) {
    future_ = QtConcurrent::mapped(
        &decodingPool(), std::move(paths),
        [cell, decoder = std::move(decoder), stop = stop_.get_token()](const std::string& path) {
            return decodeGuarded(decoder, path, cell, stop);
        });
}

LevelPictures::~LevelPictures() {
    stop_.request_stop();
    future_.cancel();
}

PictureBatch LevelPictures::batch() {
    future_.waitForFinished();
    return batchOf(future_.results());
}

} // namespace game

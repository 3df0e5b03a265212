#include "game/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentMap>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace game {

namespace {

[[noreturn]] void failOpen(const std::string& path, int err) {
    throw rt::EPictureError(path, std::system_category().message(err));
}

bool hasPngSignature(QFile& file) {
    static const QByteArray kSignature("\x89PNG\r\n\x1a\n", 8);
    return file.peek(kSignature.size()) == kSignature;
}

QString sizeText(QSize size) {
    return QString::number(size.width()) + " x " + QString::number(size.height());
}

// Pictures up to this many pixels (4 MB decoded) are decoded whole.
constexpr qint64 kDecodeWhole = 1024 * 1024;

struct Decoded {
    QImage image;
    std::optional<rt::EPictureError> error;
};

} // namespace

QImage loadCellPicture(const std::string& path, QSize cell) {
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
        throw rt::EPictureError(path, "The file is not a PNG picture");
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw rt::EPictureError(path, file.errorString().toStdString());
    }

    if (!hasPngSignature(file))
        throw rt::EPictureError(path, "The file is not a PNG picture");

    QImageReader reader(&file, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    QSize kept;
    if (size.isValid()) {
        // Qt's own allocation limit no longer applies once a scaled size is
        // set, and a header may claim anything.
        if (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide ||
            qint64(size.width()) * size.height() > kMaxPicturePixels)
            throw rt::EPictureError(
                path, ("The picture is too large (" + sizeText(size) + " pixels)").toStdString());
        kept = QSize(std::min(size.width(), 2 * cell.width()),
                     std::min(size.height(), 2 * cell.height()));
        // The decoder's own reduction saves the full-size buffer but costs
        // more than decoding small pictures whole and reducing them after.
        if (kept != size && !kept.isEmpty() && qint64(size.width()) * size.height() > kDecodeWhole)
            reader.setScaledSize(kept);
    }
    QImage image = reader.read();
    if (image.isNull())
        throw rt::EPictureError(path, reader.errorString().toStdString());
    if (!kept.isEmpty() && image.size() != kept)
        image = image.scaled(kept, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

PictureBatch loadCellPictures(const std::vector<std::string>& paths, QSize cell) {
    auto decode = [cell](const std::string& path) -> Decoded {
        try {
            return {loadCellPicture(path, cell), std::nullopt};
        } catch (const rt::EPictureError& e) {
            return {QImage(), e};
        } catch (const std::bad_alloc&) {
            return {QImage(), rt::EPictureError(path, "Not enough memory")};
        }
    };
    const std::vector<Decoded> decoded =
        QtConcurrent::blockingMapped<std::vector<Decoded>>(paths, decode);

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

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/incoming.h"

#include "editor/errors.h"
#include "editor/texts.h"
#include "game/pictures.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>
#include <new>

namespace editor {

namespace {

// Brings a picture from outside into the editor as a PNG of one fixed size. The checks run from
// cheap to costly: kind of file, bytes, format by content, pixels, and only then the decoding.
// Nothing is written to the target folder until a picture has been decoded, and a refusal by any
// of these checks leaves as an EditorError naming the file. The decoded picture is centred on a
// canvas and saved under a fresh name. Previews go through the game's own loader instead, and turn
// a failure into an empty image.
const char* const kTaken[] = {"png", "jpeg", "webp", "svg"};

// The match is exact, so a format has to be spelled as in the list: "jpeg" is taken, "jpg" would
// not be.
bool taken(const QByteArray& format) {
    return std::any_of(std::begin(kTaken), std::end(kTaken),
                       [&](const char* name) { return format == name; });
}

// Undistorted and centred on a transparent canvas of the cell's proportions,
// since the game stretches every picture to its cell.
QImage fitted(const QImage& picture) {
    // A 400 x 200 picture becomes 194 x 97 and is drawn 40 pixels below the top of the 178 pixel
    // high canvas. takePicture() may have decoded at a reduced size already, but a photo turned on
    // its side can still be too high and is shrunk again here.
    const QImage scaled =
        picture.scaled(kStoredPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(kStoredPictureSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage starts with undefined pixels, so without this the margins would show garbage.
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage((canvas.width() - scaled.width()) / 2,
                      (canvas.height() - scaled.height()) / 2, scaled);
    // Painting has to be finished before the canvas is read by the conversion.
    painter.end();
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

std::vector<std::string> incomingFormats() {
    const auto supported = QImageReader::supportedImageFormats();
    std::vector<std::string> formats;
    // The result keeps the order of the list above, whatever order Qt reports.
    for (const char* name : kTaken)
        if (supported.contains(name))
            formats.emplace_back(name);
    return formats;
}

IncomingPicture takePicture(const std::string& source, const std::string& intoFolder) {
    const QString path = QFile::decodeName(source.c_str());
    // Each sentence names the file by its name alone, in quotes.
    const QString name = QFileInfo(path).fileName();
    const QFileInfo info(path);
    if (info.isDir())
        throw EditorError(filled(
            QCoreApplication::translate("IncomingPicture", "\"%1\" is a folder, not a picture."),
            name));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        //: %2 is what the system says.
        throw EditorError(
            filled(QCoreApplication::translate("IncomingPicture", "\"%1\" cannot be opened: %2."),
                   name, file.errorString()));
    // Asked after the opening, so that a missing file is reported with the system's reason. What
    // is caught here opens but is no regular file, such as a device.
    if (!info.isFile())
        throw EditorError(filled(
            QCoreApplication::translate("IncomingPicture", "\"%1\" is not a picture file."), name));
    // A file of exactly the limit still passes.
    if (file.size() > kMaxIncomingBytes)
        throw EditorError(filled(
            QCoreApplication::translate("IncomingPicture",
                                        "\"%1\" is larger than %2 MB; no picture in a level needs "
                                        "so much."),
            name, kMaxIncomingBytes / (1024LL * 1024)));

    // What the file holds decides, not its name: a JPEG called .png is a JPEG.
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    // Turns a photo as its orientation mark says. The size asked for below is the one before this
    // turning.
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format.isEmpty())
        throw EditorError(filled(
            QCoreApplication::translate("IncomingPicture",
                                        "\"%1\" is not a PNG, JPEG, WebP or SVG picture, whatever "
                                        "its name says."),
            name));
    if (!taken(format))
        //: %2 is the picture format the file holds, such as GIF or BMP.
        throw EditorError(filled(
            QCoreApplication::translate("IncomingPicture",
                                        "\"%1\" is not a PNG, JPEG, WebP or SVG picture, whatever "
                                        "its name says (it holds a %2 picture)."),
            name, QString::fromLatin1(format.toUpper())));
    // Comes from the header, without decoding. A format that does not tell its size gives an
    // invalid one; the picture is then decoded unscaled, and its decoded size is reported at the
    // end.
    const QSize size = reader.size();
    // The product is taken in 64 bits, since two int sides could overflow it.
    if (size.isValid() &&
        (size.width() > game::kMaxPictureSide || size.height() > game::kMaxPictureSide ||
         qint64(size.width()) * size.height() > game::kMaxPicturePixels))
        throw EditorError(filled(
            QCoreApplication::translate("IncomingPicture",
                                        "\"%1\" is too large (%2 x %3 pixels); the game takes "
                                        "pictures up to %4 pixels a side."),
            name, size.width(), size.height(), game::kMaxPictureSide));
    // Decoded (or drawn, for SVG) straight at the size it is stored at where
    // the reader can: a camera photo then needs no full-size buffer.
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(
            size.scaled(kStoredPictureSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));

    QImage picture;
    try {
        picture = reader.read();
    } catch (const std::bad_alloc&) {
        throw EditorError(
            filled(QCoreApplication::translate(
                       "IncomingPicture", "\"%1\" cannot be read: there is not enough memory."),
                   name));
    }
    // The reader reports a damaged file by a null image, not by an exception.
    if (picture.isNull())
        //: %2 is what the picture reader says.
        throw EditorError(filled(QCoreApplication::translate(
                                     "IncomingPicture", "\"%1\" cannot be read as a picture: %2."),
                                 name, reader.errorString()));

    // Qt replaces the X's with characters that make the name unique, so earlier pictures in the
    // folder are not overwritten.
    QTemporaryFile stored(QFile::decodeName(intoFolder.c_str()) + "/picture-XXXXXX.png");
    // The file must outlive this object, as the caller gets its path. That is why a failed save
    // below has to remove it by hand.
    stored.setAutoRemove(false);
    const auto cannotStore = [&] {
        //: %1 is a folder, %2 what the system says.
        return EditorError(filled(QCoreApplication::translate(
                                      "IncomingPicture", "The picture cannot be stored in %1: %2."),
                                  intoFolder, stored.errorString()));
    };
    if (!stored.open())
        throw cannotStore();
    // The flush brings out write errors, such as a full disk, that buffering would otherwise hide
    // until after the return.
    if (!fitted(picture).save(&stored, "PNG") || !stored.flush()) {
        stored.remove();
        throw cannotStore();
    }
    return {QFile::encodeName(stored.fileName()).toStdString(), format.toStdString(),
            size.isValid() ? size : picture.size()};
}

QImage cellPreview(const std::string& file) {
    try {
        return game::loadCellPicture(file, game::kCellSize);
    } catch (...) {
        // Callers recognise a failure by the image being null; the reason is dropped.
        return {};
    }
}

} // namespace editor

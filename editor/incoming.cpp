// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/incoming.h"

#include "editor/errors.h"
#include "game/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryFile>

#include <algorithm>
#include <new>

namespace editor {

namespace {

const char* const kTaken[] = {"png", "jpeg", "webp", "svg"};

bool taken(const QByteArray& format) {
    return std::any_of(std::begin(kTaken), std::end(kTaken),
                       [&](const char* name) { return format == name; });
}

std::string sizeText(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height()) + " pixels";
}

// Undistorted and centred on a transparent canvas of the cell's proportions,
// since the game stretches every picture to its cell.
QImage fitted(const QImage& picture) {
    const QImage scaled =
        picture.scaled(kStoredPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage canvas(kStoredPictureSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.drawImage((canvas.width() - scaled.width()) / 2,
                      (canvas.height() - scaled.height()) / 2, scaled);
    painter.end();
    return canvas.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

std::vector<std::string> incomingFormats() {
    const auto supported = QImageReader::supportedImageFormats();
    std::vector<std::string> formats;
    for (const char* name : kTaken)
        if (supported.contains(name))
            formats.emplace_back(name);
    return formats;
}

IncomingPicture takePicture(const std::string& source, const std::string& intoFolder) {
    const QString path = QFile::decodeName(source.c_str());
    const std::string name = "\"" + QFileInfo(path).fileName().toStdString() + "\"";
    const QFileInfo info(path);
    if (info.isDir())
        throw EditorError(name + " is a folder, not a picture.");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EditorError(name + " cannot be opened: " + file.errorString().toStdString() + ".");
    if (!info.isFile())
        throw EditorError(name + " is not a picture file.");
    if (file.size() > kMaxIncomingBytes)
        throw EditorError(name + " is larger than " +
                          std::to_string(kMaxIncomingBytes / (1024LL * 1024)) +
                          " MB; no picture in a level needs so much.");

    // What the file holds decides, not its name: a JPEG called .png is a JPEG.
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    if (format.isEmpty() || !taken(format))
        throw EditorError(name +
                          " is not a PNG, JPEG, WebP or SVG picture, whatever its name "
                          "says" +
                          (format.isEmpty()
                               ? std::string()
                               : " (it holds a " + format.toUpper().toStdString() + " picture)") +
                          ".");
    const QSize size = reader.size();
    if (size.isValid() &&
        (size.width() > game::kMaxPictureSide || size.height() > game::kMaxPictureSide ||
         qint64(size.width()) * size.height() > game::kMaxPicturePixels))
        throw EditorError(name + " is too large (" + sizeText(size) +
                          "); the game takes pictures up to " +
                          std::to_string(game::kMaxPictureSide) + " pixels a side.");
    // Decoded (or drawn, for SVG) straight at the size it is stored at where
    // the reader can: a camera photo then needs no full-size buffer.
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(
            size.scaled(kStoredPictureSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));

    QImage picture;
    try {
        picture = reader.read();
    } catch (const std::bad_alloc&) {
        throw EditorError(name + " cannot be read: there is not enough memory.");
    }
    if (picture.isNull())
        throw EditorError(
            name + " cannot be read as a picture: " + reader.errorString().toStdString() + ".");

    QTemporaryFile stored(QFile::decodeName(intoFolder.c_str()) + "/picture-XXXXXX.png");
    stored.setAutoRemove(false);
    if (!stored.open())
        throw EditorError("The picture cannot be stored in " + intoFolder + ": " +
                          stored.errorString().toStdString() + ".");
    if (!fitted(picture).save(&stored, "PNG") || !stored.flush()) {
        stored.remove();
        throw EditorError("The picture cannot be stored in " + intoFolder + ": " +
                          stored.errorString().toStdString() + ".");
    }
    return {QFile::encodeName(stored.fileName()).toStdString(), format.toStdString(),
            size.isValid() ? size : picture.size()};
}

QImage cellPreview(const std::string& file) {
    try {
        return game::loadCellPicture(file, game::kCellSize);
    } catch (...) {
        return {};
    }
}

} // namespace editor

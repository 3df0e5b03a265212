// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-made PNG files for tests that need pictures Qt would not write: any
// size claimed in the header, and very large pictures made from one repeated
// row without ever holding the picture itself.
#pragma once

#include <QBuffer>
#include <QImage>
#include <string>

#include <QByteArray>
#include <string>

namespace png {

inline void putBigEndian(QByteArray& bytes, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>(value >> shift));
}

inline void appendChunk(QByteArray& file, const char* type, const QByteArray& data) {
    putBigEndian(file, static_cast<quint32>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    quint32 crc = 0xFFFFFFFFu;
    for (unsigned char b : typed) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    file.append(typed);
    putBigEndian(file, ~crc);
}

enum class Pixels { Mono, Grey, Rgb };

// A PNG of `width` x `height` whose rows all hold `row` (the filter byte
// included); the header states the size whether or not the rows match it.
inline std::string withRows(quint32 width, quint32 height, Pixels pixels, const QByteArray& row,
                            quint32 rows) {
    QByteArray raw;
    raw.reserve(qsizetype(row.size()) * rows);
    for (quint32 y = 0; y < rows; ++y)
        raw.append(row);
    const QByteArray deflated = qCompress(raw, 1).mid(4); // qCompress puts the length first
    raw = QByteArray();

    QByteArray header;
    putBigEndian(header, width);
    putBigEndian(header, height);
    header.append(static_cast<char>(pixels == Pixels::Mono ? 1 : 8)); // bit depth
    header.append(static_cast<char>(pixels == Pixels::Rgb ? 2 : 0));  // colour type
    header.append("\x00\x00\x00", 3);                                 // no interlace
    QByteArray file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", deflated);
    appendChunk(file, "IEND", {});
    return file.toStdString();
}

inline int rowBytes(int width, Pixels pixels) {
    return pixels == Pixels::Mono ? (width + 7) / 8 : width * (pixels == Pixels::Rgb ? 3 : 1);
}

// A valid square picture, black on its left half and white on its right.
inline std::string halfAndHalf(int side, Pixels pixels) {
    const int bytes = rowBytes(side, pixels);
    QByteArray row(1 + bytes, '\0'); // filter "none", then the pixels
    for (int i = 1 + bytes / 2; i < row.size(); ++i)
        row[i] = static_cast<char>(0xFF);
    return withRows(side, side, pixels, row, side);
}

// A small grey picture's data under a header claiming width x height.
inline std::string claiming(quint32 width, quint32 height) {
    return withRows(width, height, Pixels::Grey, QByteArray(1 + 4, '\x80'), 4);
}

} // namespace png

// The bytes of a picture as a file of the given format would hold them.
inline std::string encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

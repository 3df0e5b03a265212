// SPDX-License-Identifier: GPL-3.0-or-later
// PNG bytes for tests, fuzzers and benchmarks: the checksum and big-endian
// fields a PNG is made of, the bytes of a picture as Qt encodes it, and
// hand-made files with what Qt would not write: any size claimed in the
// header, and very large pictures made from one repeated row without ever
// holding the picture itself.
#pragma once

#include "game/pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace png {

// The CRC-32 that PNG chunks carry over their type and data.
inline std::uint32_t crc32(const unsigned char* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
inline std::uint32_t crc32(std::string_view bytes) {
    return crc32(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

inline void putBigEndian(QByteArray& bytes, quint32 value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>(value >> shift));
}

// Overwrites the four bytes at `at` with `value`, most significant first.
inline void putBigEndianAt(std::string& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

inline void appendChunk(QByteArray& file, const char* type, const QByteArray& data) {
    putBigEndian(file, static_cast<quint32>(data.size()));
    const QByteArray typed = QByteArray(type, 4) + data;
    file.append(typed);
    putBigEndian(file, crc32(std::string_view(typed.constData(), typed.size())));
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
    QByteArray file(game::kPngSignature.data(), game::kPngSignature.size());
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Level picture loading on any bytes, the input being a level's image1.png.
// A picture either decodes to a copy no larger than twice the cell, or is
// refused with the picture error; nothing else may happen.
#include "fuzz_support.h"

#include "game/pictures.h"
#include "support/png.h"

#include <QImage>

#include <cstdlib>
#include <cstring>

namespace {

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Gives every whole chunk after the signature its right checksum.
void fixChunkChecksums(std::uint8_t* data, std::size_t size) {
    std::size_t at = game::kPngSignature.size();
    while (at + 12 <= size) {
        const std::uint32_t length = bigEndian(data + at);
        if (length > size - at - 12)
            break;
        const std::uint32_t crc = png::crc32(data + at + 4, 4 + length);
        std::uint8_t* out = data + at + 8 + length;
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += 12 + length;
    }
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

// Most mutations of a PNG would only break a chunk's checksum, which the
// decoder refuses before looking further; with the checksums mended they
// reach the header fields, the compressed rows and the pixel conversions.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    const std::string_view signature = game::kPngSignature;
    if (size >= signature.size() && std::memcmp(data, signature.data(), signature.size()) == 0)
        fixChunkChecksums(data, size);
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::putFile("GameData/Levels/1/image1.png", data, size);
    try {
        const QImage image =
            game::loadCellPicture("./GameData/Levels/1/image1.png", game::kCellSize);
        if (image.isNull() || image.width() > 2 * game::kCellSize.width() ||
            image.height() > 2 * game::kCellSize.height())
            std::abort();
    } catch (const rt::PictureError&) {
    }
    return 0;
}

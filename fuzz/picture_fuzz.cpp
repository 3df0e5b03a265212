// Level picture loading on any bytes, the input being a level's image1.png.
// A picture either decodes to a copy no larger than twice the cell, or is
// refused with the picture error; nothing else may happen.
#include "fuzz_support.h"

#include "game/pictures.h"

#include <QImage>

#include <cstdlib>

namespace {
const QSize kCell(97, 89);
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::enterWorkDir(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::putFile("GameData/Levels/1/image1.png", data, size);
    try {
        const QImage image = game::loadCellPicture("./GameData/Levels/1/image1.png", kCell);
        if (image.isNull() || image.width() > 2 * kCell.width() ||
            image.height() > 2 * kCell.height())
            std::abort();
    } catch (const rt::EPictureError&) {
    }
    return 0;
}

// Level pictures for the 97 x 89 answer cells. The cells stretch whatever
// they get, so a picture is kept no larger than twice the cell (sharp on a
// 2x display), and a large one is decoded straight to that size without a
// full-size buffer: a level of fifteen camera photos then costs a few
// megabytes, not hundreds.
#pragma once

#include "runtime/errors.h"

#include <QImage>
#include <QSize>

#include <optional>
#include <string>
#include <vector>

namespace game {

// A picture level shows this many pictures, each in a cell of this size.
inline constexpr std::size_t kPictureCount = 15;
inline constexpr QSize kCellSize{97, 89};

// Pictures claiming more than this are refused before any pixel is decoded.
inline constexpr int kMaxPictureSide = 20000;
inline constexpr qint64 kMaxPicturePixels = 256LL * 1024 * 1024;

// Decodes one PNG (recognised by its content, whatever its name) for a cell
// of size `cell`. Raises rt::PictureError with `path` as given and the
// reason: the system's message when the file cannot be opened, the decoder's
// when it cannot be read.
QImage loadCellPicture(const std::string& path, QSize cell);

struct PictureBatch {
    // The pictures before the first failure, in order.
    std::vector<QImage> images;
    // The failure of picture images.size() + 1, if any.
    std::optional<rt::PictureError> firstError;

    void throwIfFailed() const {
        if (firstError)
            throw *firstError;
    }
};

// Decodes all pictures in parallel and reports them as loading them one by
// one would: the cells before a failing picture get theirs, then that
// picture's error.
PictureBatch loadCellPictures(const std::vector<std::string>& paths, QSize cell);

} // namespace game

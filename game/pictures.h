// SPDX-License-Identifier: GPL-3.0-or-later
// Level pictures for the 97 x 89 answer cells. The cells stretch whatever
// they get, so a picture is kept no larger than twice the cell (sharp on a
// 2x display), and a large one is decoded straight to that size without a
// full-size buffer: a level of fifteen camera photos then costs a few
// megabytes, not hundreds.
#pragma once

#include "runtime/errors.h"

#include <QFuture>
#include <QIODevice>
#include <QImage>
#include <QSize>

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A picture level shows this many pictures, each in a cell of this size.
inline constexpr std::size_t kPictureCount = 15;
inline constexpr QSize kCellSize{97, 89};

// The eight bytes every PNG file starts with; the game reads a level picture
// as PNG only when its content begins with them, whatever its name.
inline constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
bool hasPngSignature(QIODevice& device);

// Pictures claiming more than this are refused before any pixel is decoded.
inline constexpr int kMaxPictureSide = 20000;
inline constexpr qint64 kMaxPicturePixels = 256LL * 1024 * 1024;

// Decodes one PNG (recognised by its content, whatever its name) for a cell
// of size `cell`. Raises rt::PictureError with `path` as given and the
// reason: the system's message when the file cannot be opened, the decoder's
// when it cannot be read. Once `stop` is requested the decoder's next read of
// the file fails, and a null image comes back without an error.
QImage loadCellPicture(const std::string& path, QSize cell, std::stop_token stop = {});

// How a level's picture is decoded: loadCellPicture, or a stand-in of a test.
using PictureDecoder =
    std::function<QImage(const std::string& path, QSize cell, std::stop_token stop)>;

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
PictureBatch loadCellPictures(const std::vector<std::string>& paths, QSize cell,
                              const PictureDecoder& decoder = loadCellPicture);

// The decode budget of the screen's thread. Decoding costs about the pixels
// a picture holds, whatever size it is shown at: a 16000 x 16000 PNG takes
// seconds even when it is reduced to the cell while it is read. The screen
// waits for a level's pictures only when their headers claim no more than
// this in all - fifteen pictures of about 1000 x 1000, far above what levels
// usually hold and far below the seconds of the largest; any larger level
// opens at once and shows its pictures when the workers are done.
inline constexpr qint64 kWaitablePixels = qint64{16} * 1024 * 1024;
// The bytes read count too: a small picture may come with a large file.
inline constexpr qint64 kWaitableBytes = qint64{64} * 1024 * 1024;

// What the level's pictures cost to decode, from their headers alone: the
// pixels the PNGs claim and the size of the files. A file that is missing or
// no PNG counts as nothing: its decoder fails at once.
struct DecodeCost {
    qint64 pixels = 0;
    qint64 bytes = 0;
    bool waitable() const { return pixels <= kWaitablePixels && bytes <= kWaitableBytes; }
};
DecodeCost decodeCost(const std::vector<std::string>& paths);

struct DecodedPicture {
    QImage image;
    std::optional<rt::PictureError> error;
};

// One level's pictures, decoding on worker threads from construction on.
// Destroying it (the level was left or another opened) stops the decoders
// at their next read and never waits for them; nothing of theirs comes back.
class LevelPictures {
public:
    LevelPictures(std::vector<std::string> paths, QSize cell, PictureDecoder decoder);
    ~LevelPictures();
    LevelPictures(const LevelPictures&) = delete;
    LevelPictures& operator=(const LevelPictures&) = delete;

    // Finishes when every picture has been decoded or has failed.
    QFuture<DecodedPicture> future() const { return future_; }
    // Waits for the pictures, and reports them as loadCellPictures does.
    PictureBatch batch();

private:
    std::stop_source stop_;
    QFuture<DecodedPicture> future_;
};

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that come into the editor from outside (opened, dropped,
// imported): PNG, JPEG, WebP or SVG, recognised by what the file holds, not
// by its name. Each is checked as the game checks a level picture (the size
// limits), fitted undistorted onto a canvas of the cell's proportions, and
// stored as PNG, so the level writer and the game get a picture they accept.
#pragma once

#include <QImage>
#include <QSize>

#include <cstdint>
#include <string>
#include <vector>

namespace editor {

// Files larger than this are refused unread: no picture a cell shows needs
// more, and reading a huge file would freeze the editor.
inline constexpr std::int64_t kMaxIncomingBytes = 64LL * 1024 * 1024;

// The stored picture's size: twice the cell, as the game keeps its pictures.
inline constexpr QSize kStoredPictureSize{194, 178};

// The formats this system can read right now, of those the editor takes
// ("png", "jpeg", "webp", "svg"): WebP and SVG need Qt's plugins.
std::vector<std::string> incomingFormats();

struct IncomingPicture {
    // The stored PNG, in the folder given to takePicture().
    std::string file;
    // What the content turned out to be ("png", "jpeg", "webp", "svg").
    std::string format;
    // The picture's own size before fitting (an SVG's default size).
    QSize originalSize;
};

// Reads `source`, checks it and stores it as a new PNG in `intoFolder`
// (which must exist) under a name of its own. Raises EditorError in plain
// words for a file that cannot be opened, is too large (bytes, or pixels as
// the game counts them), or is not a picture in one of the formats above
// whatever its name says.
IncomingPicture takePicture(const std::string& source, const std::string& intoFolder);

// The picture as a cell would show it, for thumbnails and previews: decoded
// by the game's own loader when it is a PNG the game takes, an empty image
// otherwise. Never throws.
QImage cellPreview(const std::string& file);

} // namespace editor

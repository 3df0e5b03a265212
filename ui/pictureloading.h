// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding and scaling the windows' own pictures, fast enough for the first
// frame. Safe to call from any thread.
//
// Two costs dominate here, and neither is the decoding itself:
// - Qt's image reader asks every installed image plugin whether it reads a
//   PNG before using its own reader, which loads all of them (TIFF, WebP,
//   SVG, ...) the first time a PNG is read: the windows' PNGs go straight
//   through libpng instead.
// - The first touch of each 4 KiB page of a new screen-sized picture costs
//   the kernel as much as decoding the pixels in it: large pictures are kept
//   in memory the kernel may back with 2 MiB pages.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The PNG in `bytes` as QImage::Format_ARGB32 (Format_RGB32 when it has no
// transparency), or a null image when the bytes are not a PNG libpng reads
// or it has 16-bit channels (which its simple reader takes for linear light).
QImage decodePng(const QByteArray& bytes);

// The picture in the file or resource at `path`: PNGs through decodePng,
// other formats through Qt's reader. Null when it cannot be read.
QImage decodeDesignPicture(const QString& path);

// `picture` scaled to `size` with smoothing; the picture itself when it has
// that size already.
QImage scaledPicture(QImage picture, QSize size);

// An uninitialised image, in large pages when it is large enough for that
// to matter.
QImage largeImage(QSize size, QImage::Format format);

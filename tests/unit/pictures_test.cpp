// SPDX-License-Identifier: GPL-3.0-or-later
// Level pictures: decoded small for their cells, refused with a clear
// message when they cannot be read, and loaded in order as a batch.
#include "game/paths.h"
#include "game/pictures.h"
#include "support/memory.h"
#include "support/png.h"
#include "support/tempcwd.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QPainter>

#include <fstream>
#include <sys/stat.h>

namespace {

// Small pictures are encoded in memory, written to numbered paths of one level, sometimes damaged
// on purpose, and read back through the cell picture loader. The single-picture tests go through
// pictureError or loadCellPicture and compare exact messages, sizes or sample pixels, and two of
// them also watch peak memory. The batch tests check that results stay in path order and that
// loading stops counting at the first failure. The fixture's SetUp makes the level's folder before
// a test writes into it.
QImage solid(QSize size, QColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A real PNG whose header claims another size, with a valid header checksum,
// so only the claim itself can be refused.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    std::string bytes = encode(solid({4, 4}, Qt::green), "PNG");
    // A PNG opens with an 8-byte signature, then the header chunk's 4-byte length and 4-byte type,
    // which puts the width at offset 16 and the height at 20.
    png::putBigEndianAt(bytes, 16, width);
    png::putBigEndianAt(bytes, 20, height);
    // The checksum covers the chunk's type and its 13 data bytes, 17 bytes from offset 12, and is
    // stored right after them at 29. It must be computed after both sizes are in place.
    png::putBigEndianAt(bytes, 29, png::crc32(std::string_view(bytes).substr(12, 17)));
    return bytes;
}

// Turns the outcome into one comparable text. A picture that loads against expectation gives
// "(loaded)", which shows up as a plain mismatch, while an exception of another type passes
// through and fails the test.
std::string pictureError(const std::string& path) {
    try {
        game::loadCellPicture(path, game::kCellSize);
    } catch (const rt::PictureError& e) {
        return e.message();
    }
    return "(loaded)";
}

class Pictures : public ::testing::Test {
protected:
    // The path is relative to the working directory at this moment. As a member, cwd_ is already
    // constructed when SetUp runs.
    void SetUp() override { QDir().mkpath("GameData/Levels/3"); }
    static std::string picture(int k) { return game::picturePath("3", k); }
    TempCwd cwd_;
};

TEST_F(Pictures, UnreadableFilesNameThePathAndTheReason) {
    const std::string png = encode(solid({40, 30}, Qt::red), "PNG");
    writeBytes(picture(2), "");
    // Half a file still has its signature, so it passes as a PNG and fails later, in decoding.
    // That is why its reason differs from the one for an empty file or a JPG.
    writeBytes(picture(3), png.substr(0, png.size() / 2));
    writeBytes(picture(4), encode(solid({40, 30}, Qt::red), "JPG"));
    writeBytes(picture(5), encode(solid({40, 30}, Qt::red), "BMP"));
    // The eight signature bytes are right and nothing valid follows, so this too must fail in
    // decoding and not in the format check.
    writeBytes(picture(6), "\x89PNG\r\n\x1a\n but not really");
    QDir().mkpath(QString::fromStdString(picture(7)));
    // Nothing opens the pipe for writing, so a plain blocking open for reading would hang the test
    // here.
    ASSERT_EQ(::mkfifo(picture(8).c_str(), 0600), 0);

    const std::pair<int, std::string> cases[] = {
        {1, "No such file or directory"},
        {2, "The file is not a PNG picture"},
        {3, "Unable to read image data"},
        {4, "The file is not a PNG picture"},
        {5, "The file is not a PNG picture"},
        {6, "Unable to read image data"},
        {7, "Is a directory"},
        {8, "The file is not a PNG picture"}, // a named pipe must not block
    };
    for (const auto& [k, reason] : cases)
        EXPECT_EQ(pictureError(picture(k)), "Cannot open file \"./GameData/Levels/3/image" +
                                                std::to_string(k) + ".png\". " + reason);
}

TEST_F(Pictures, AHeaderClaimingAHugePictureIsRefusedBeforeDecoding) {
    // 20001 by 10 is only about 200,000 pixels, so the long side alone must be enough for a
    // refusal. 20000 by 20000 comes to 400 million pixels and must be refused as well.
    const std::pair<std::uint32_t, std::uint32_t> claims[] = {
        {100000, 100000}, {20001, 10}, {10, 20001}, {20000, 20000}};
    for (const auto& [width, height] : claims) {
        writeBytes(picture(1), pngClaiming(width, height));
        const long before = peakResidentKb();
        const std::string message = pictureError(picture(1));
        EXPECT_EQ(message, "Cannot open file \"./GameData/Levels/3/image1.png\". The picture is "
                           "too large (" +
                               std::to_string(width) + " x " + std::to_string(height) + " pixels)");
        // The allowance is 64 MB, counted in kilobytes. At four bytes a pixel, 20000 by 20000
        // would take about 1.6 GB.
        EXPECT_LT(peakResidentKb() - before, 64 * 1024) << "no buffer for the claimed size";
    }
}

TEST_F(Pictures, AChunkClaimingMoreThanTheFileHoldsIsRefusedWithoutMemorySetAside) {
    // Found by fuzzing: a 58-byte file whose text chunk claims 1.9 GB made the
    // decoder set that much aside, for seconds, before finding the end.
    const unsigned char found[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xfd,
        0xd4, 0x9a, 0x73, 0x73, 0x73, 0xa0, 0xc8, 0x7a, 0x54, 0x58, 0x74, 0x00, 0x15, 0xff, 0x01,
        0x24, 0xdc, 0xf8, 0x9c, 0x53, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44};
    // The first 33 bytes are the signature (8) and the complete header chunk (4 + 4 + 13 + 4), so
    // the next byte begins a new chunk.
    std::string textClaimingAGigabyte = encode(solid({4, 4}, Qt::red), "PNG").substr(0, 33);
    // The length field 0x40000000 claims 1 GiB, while seven bytes of data follow. The explicit
    // count of 15 is needed because the text holds zero bytes, at which a plain C string would
    // end.
    textClaimingAGigabyte += std::string("\x40\x00\x00\x00tEXtComment", 15);
    for (const std::string& bytes :
         {std::string(reinterpret_cast<const char*>(found), sizeof found), textClaimingAGigabyte}) {
        writeBytes(picture(1), bytes);
        resetPeakResident(); // measure this load's peak alone
        const long before = peakResidentKb();
        EXPECT_EQ(pictureError(picture(1)),
                  "Cannot open file \"./GameData/Levels/3/image1.png\". Unable to read image data");
        EXPECT_LT(peakResidentKb() - before, 64 * 1024);
    }
}

TEST_F(Pictures, ABigPictureDecodesToASmallCopyThatKeepsItsLayout) {
    QImage big(3000, 2000, QImage::Format_RGB32);
    big.fill(Qt::red);
    // The temporary painter is destroyed at the end of this statement, so painting has finished
    // before the picture is encoded.
    QPainter(&big).fillRect(1500, 0, 1500, 2000, Qt::blue);
    writeBytes(picture(1), encode(big, "PNG"));

    const QImage small = game::loadCellPicture(picture(1), game::kCellSize);
    // The stored picture is 3:2 and the result is not: width and height are reduced separately, so
    // the picture is squeezed to fit and not cropped.
    EXPECT_EQ(small.size(), QSize(194, 178));
    // Both samples lie ten pixels in from a side edge, far from the seam near column 97 where
    // scaling may blend red into blue.
    EXPECT_EQ(QColor(small.pixel(10, 89)), QColor(Qt::red));
    EXPECT_EQ(QColor(small.pixel(183, 89)), QColor(Qt::blue));
}

TEST_F(Pictures, OnlySidesLargerThanTwiceTheCellAreReduced) {
    // At 1000 by 50 the width drops to 194 and the height stays 50. A side exactly at the limit is
    // left as it is.
    const std::pair<QSize, QSize> cases[] = {{{4, 4}, {4, 4}},
                                             {{194, 178}, {194, 178}},
                                             {{1000, 50}, {194, 50}},
                                             {{60, 900}, {60, 178}}};
    for (const auto& [stored, decoded] : cases) {
        writeBytes(picture(1), encode(solid(stored, Qt::yellow), "PNG"));
        EXPECT_EQ(game::loadCellPicture(picture(1), game::kCellSize).size(), decoded);
    }
}

TEST_F(Pictures, ABatchKeepsItsOrder) {
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::cyan, Qt::magenta};
    std::vector<std::string> paths;
    for (int k = 1; k <= 15; ++k) {
        // Neighbouring pictures differ in colour, so two swapped results would be noticed. Picture
        // 1 is green and picture 5 is red, as 5 % 5 is 0.
        writeBytes(picture(k), encode(solid({300, 300}, colours[k % 5]), "PNG"));
        paths.push_back(picture(k));
    }
    const auto batch = game::loadCellPictures(paths, game::kCellSize);
    ASSERT_FALSE(batch.firstError);
    ASSERT_EQ(batch.images.size(), 15u);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(QColor(batch.images[k - 1].pixel(0, 0)), colours[k % 5]) << k;
    EXPECT_NO_THROW(batch.throwIfFailed());
}

TEST_F(Pictures, ABatchGivesThePicturesBeforeTheFirstFailureAndThatFailure) {
    std::vector<std::string> paths;
    for (int k = 1; k <= 15; ++k) {
        paths.push_back(picture(k));
        // Two pictures fail for different reasons: 5 is missing and 9 is written below as plain
        // text. The batch must report 5, and the good pictures from 6 onwards are not handed out.
        if (k != 5 && k != 9)
            writeBytes(picture(k), encode(solid({8, 8}, Qt::red), "PNG"));
    }
    writeBytes(picture(9), "not a picture");

    const auto batch = game::loadCellPictures(paths, game::kCellSize);
    EXPECT_EQ(batch.images.size(), 4u);
    ASSERT_TRUE(batch.firstError);
    const std::string expected =
        "Cannot open file \"./GameData/Levels/3/image5.png\". No such file or directory";
    EXPECT_EQ(batch.firstError->message(), expected);
    try {
        batch.throwIfFailed();
        // Reached only if nothing was thrown. FAIL returns from the test and does not throw, so
        // the handler below cannot swallow it.
        FAIL();
    } catch (const rt::PictureError& e) {
        EXPECT_EQ(e.message(), expected);
    }
}

} // namespace

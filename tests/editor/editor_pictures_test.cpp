// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures that come in: PNG, JPEG, WebP and SVG are told apart by what they
// hold, stored as PNG that the game's loader takes, fitted undistorted; a
// file that is not what its name says, or too large, is refused in plain words.
#include "editor/errors.h"
#include "editor/incoming.h"
#include "editor_fixture.h"
#include "game/pictures.h"
#include "support/png.h"
#include "support/tempcwd.h"

#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace {

bool formatReadable(const char* format) {
    return QImageReader::supportedImageFormats().contains(format);
}

const char* const kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">
<rect width="100" height="50" fill="#00ff00"/></svg>
)";

struct FormatCase {
    const char* file;
    const char* written; // the writer's format; nullptr: the SVG text
    const char* read;    // what the content is
};

// Each file comes in as a PNG the game's own loader takes, fitted, not
// stretched: the wide picture leaves the canvas clear above it.
void expectComesIn(const FormatCase& c) {
    SCOPED_TRACE(c.file);
    if (c.written == nullptr) {
        writeBytes(c.file, kSvg);
    } else {
        QImage image(100, 50, QImage::Format_ARGB32);
        image.fill(Qt::green);
        QImageWriter writer(QString::fromLatin1(c.file), c.written);
        ASSERT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    }
    const auto picture = editor::takePicture(c.file, "stored");
    EXPECT_EQ(picture.format, c.read);
    EXPECT_EQ(picture.originalSize, QSize(100, 50));
    const QImage stored = game::loadCellPicture(picture.file, game::kCellSize);
    EXPECT_EQ(stored.size(), editor::kStoredPictureSize);
    EXPECT_EQ(qAlpha(stored.pixel(stored.width() / 2, 2)), 0);
    EXPECT_GT(qGreen(stored.pixel(stored.width() / 2, stored.height() / 2)), 200);
}

TEST(IncomingPictures, PngAndJpegComeInByWhatTheyHoldWhateverTheirName) {
    TempCwd cwd;
    QDir().mkpath("stored");
    const FormatCase cases[] = {
        {"photo.png", "png", "png"},           {"photo.jpg", "jpeg", "jpeg"},
        {"really-a-jpeg.png", "jpeg", "jpeg"}, {"really-a-png.jpg", "png", "png"},
        {"no-extension", "png", "png"},
    };
    for (const auto& c : cases)
        expectComesIn(c);
}

TEST(IncomingPictures, WebpAndSvgComeIn) {
    // Their readers are Qt plugins from qt6-image-formats-plugins and
    // libqt6svg6, dependencies of the build and of the package.
    for (const char* format : {"webp", "svg"})
        if (!formatReadable(format))
            GTEST_SKIP() << "no " << format << " reader is installed on this system";
    TempCwd cwd;
    QDir().mkpath("stored");
    const FormatCase cases[] = {
        {"photo.webp", "webp", "webp"},
        {"drawing.svg", nullptr, "svg"},
        {"webp-named.png", "webp", "webp"},
    };
    for (const auto& c : cases)
        expectComesIn(c);
    const auto formats = editor::incomingFormats();
    EXPECT_EQ(formats, (std::vector<std::string>{"png", "jpeg", "webp", "svg"}));
}

TEST(IncomingPictureFaults, FilesThatAreNoPictureOrTooLargeAreRefused) {
    TempCwd cwd;
    QDir().mkpath("stored");
    QDir().mkpath("a folder.png");
    writeBytes("text.png", "Dear parents, the school trip is on Monday.");
    writeBytes("empty.png", "");
    writeBytes("huge.png", png::claiming(30000, 10));
    writeBytes("many-pixels.png", png::claiming(19000, 19000));
    QImage bmp(8, 8, QImage::Format_RGB32);
    bmp.fill(Qt::blue);
    bmp.save("bitmap.png", "BMP");
    editor_test::writePicture("whole.png", "PNG");
    writeBytes("cut.png", readBytes("whole.png").substr(0, 60));
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"text.png", "is not a PNG, JPEG, WebP or SVG picture, whatever its name says"},
        {"empty.png", "is not a PNG, JPEG, WebP or SVG picture"},
        {"bitmap.png", "(it holds a BMP picture)"},
        {"huge.png", "is too large (30000 x 10 pixels)"},
        {"many-pixels.png", "is too large (19000 x 19000 pixels)"},
        {"cut.png", "cannot be read as a picture"},
        {"missing.png", "cannot be opened"},
        {"a folder.png", "is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            editor::takePicture(c.file, "stored");
            ADD_FAILURE() << "taken";
        } catch (const editor::EditorError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('"'), 0u) << "the file is named first";
        }
    }
    EXPECT_TRUE(QDir("stored").isEmpty()) << "a refused picture leaves nothing behind";
}

TEST(IncomingPictureFaults, AFileOverTheByteLimitIsRefusedUnread) {
    TempCwd cwd;
    QDir().mkpath("stored");
    {
        QFile big("big.png");
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(editor::kMaxIncomingBytes + 1)); // sparse: costs no disk
    }
    try {
        editor::takePicture("big.png", "stored");
        ADD_FAILURE() << "taken";
    } catch (const editor::EditorError& e) {
        EXPECT_NE(std::string(e.what()).find("larger than 64 MB"), std::string::npos) << e.what();
    }
}

} // namespace

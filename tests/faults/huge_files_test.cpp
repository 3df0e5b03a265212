// SPDX-License-Identifier: GPL-3.0-or-later
// Files far larger than any level needs: a description of a gigabyte on one
// line and pictures of twenty thousand pixels a side. The game must answer as
// fast as for a small level and without holding the file in memory.
#include "support/fixture.h"
#include "support/memory.h"
#include "support/png.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr qint64 kGigabyte = 1LL << 30;
constexpr long kMemoryBoundKb = 64L * 1024;

// Writes `head`, then a hole of `gap` bytes that reads as NUL bytes and costs
// no disk, then `tail`.
void writeSparse(const std::string& path, const std::string& head, qint64 gap,
                 const std::string& tail) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::pwrite(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
    const off_t end = static_cast<off_t>(head.size() + gap);
    ASSERT_EQ(::ftruncate(fd, end), 0);
    ASSERT_EQ(::pwrite(fd, tail.data(), tail.size(), end), static_cast<ssize_t>(tail.size()));
    ::close(fd);
}

class HugeFiles : public ::testing::Test {
protected:
    TempCwd cwd;
};

TEST_F(HugeFiles, AGigabyteLineInALevelIsSkippedQuicklyWithoutBeingKept) {
    struct Case {
        const char* name;
        std::string head;
        std::string tail;
        bool sentence;
    };
    const std::string options = "Word 1: in\r\nWord 2: on\r\nWord 3: at\r\nWord 4: by\r\n"
                                "Word 5: up\r\nWord 6: of\r\nWord 7: to\r\nWord 8: as\r\n";
    const Case cases[] = {
        // The text before the blank runs on for a gigabyte; every line after it still counts.
        {"long line inside",
         "Exercise: make propositions\r\nSound text: a cat\r\nRight word: 2\r\nBefore: The cat "
         "sits",
         "\r\nAfter:  the mat.\r\n" + options, true},
        // The whole file is one line: its type is no type, so nothing else is read.
        {"one line", "Exercise: make propositions", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makeLevelFolder(1);
        writeSparse("GameData/Levels/1/datelevel.txt", c.head, kGigabyte, c.tail);
        Game g;
        g.clickName("levelselect");
        resetPeakResident();
        const long before = peakResidentKb();
        QElapsedTimer clock;
        clock.start();
        g.clickName("level_button_1");
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_LT(peakResidentKb() - before, kMemoryBoundKb);
        EXPECT_TRUE(g.errors.messages.empty());
        EXPECT_TRUE(g.ui().gamepn->isVisible());
        EXPECT_EQ(g.ui().game2words->isVisible(), c.sentence);
        if (c.sentence) {
            EXPECT_EQ(g.ui().textbefore->text(),
                      QStringLiteral("The cat sits") + QString(48, QChar(0)));
            EXPECT_EQ(g.ui().textafter->text(), "the mat.");
            EXPECT_EQ(g.ui().wordoption_8->text(), "as");
            EXPECT_EQ(g.session().answer(), 2);
        }
    }
}

TEST_F(HugeFiles, ValidBigPicturesOpenWithinBoundedMemoryOrAreRefusedClearly) {
    struct Case {
        const char* name;
        int side;
        png::Pixels pixels;
        bool opens;
    };
    const Case cases[] = {
        {"20000 x 20000, over the game's own limit", 20000, png::Pixels::Mono, false},
        // Decoded whole before reducing, which Qt refuses at this size.
        {"grey 6000 x 6000", 6000, png::Pixels::Grey, false},
        // Reduced while decoding: a full copy would take 256 MiB.
        {"colour 8192 x 8192", 8192, png::Pixels::Rgb, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        makePictureLevel(1, 1);
        writeFile("GameData/Levels/1/image4.png", png::halfAndHalf(c.side, c.pixels));
        Game g;
        g.clickName("levelselect");
        resetPeakResident();
        const long before = peakResidentKb();
        g.clickName("level_button_1");
        // Pictures this large are decoded off the screen's thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !g.form->picturesPending(); }, 60000));
        EXPECT_LT(peakResidentKb() - before, kMemoryBoundKb);
        if (c.opens) {
            EXPECT_TRUE(g.errors.messages.empty());
            const QImage& shown = g.ui().imgsel_4->picture();
            EXPECT_EQ(shown.size(), QSize(194, 178));
            EXPECT_EQ(QColor(shown.pixel(20, 90)), QColor(Qt::black));
            EXPECT_EQ(QColor(shown.pixel(170, 90)), QColor(Qt::white));
        } else {
            const std::string side = std::to_string(c.side);
            EXPECT_EQ(
                g.errors.messages,
                std::vector<std::string>{"Cannot open file \"./GameData/Levels/1/image4.png\". The "
                                         "picture is too large (" +
                                         side + " x " + side + " pixels)"});
            // The cells before it have their pictures, and the player can leave.
            EXPECT_FALSE(g.ui().imgsel_3->picture().isNull());
            g.clickName("returnhome");
            EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
        }
    }
}

} // namespace

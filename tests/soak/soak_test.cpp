// SPDX-License-Identifier: GPL-3.0-or-later
// A long session in one process: level after level, picture and sentence in
// turn, each answered with real mouse events and left through "Next Level",
// with the poll running between them. Resident memory, sampled after a
// warm-up, must not creep: a leak of a few bytes a level shows over
// thousands of levels.
//
// QUILLORY_SOAK_LEVELS sets how many levels to open (1000 by default).
#include "support/fixture.h"
#include "support/memory.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <malloc.h>

namespace {

constexpr int kLevelsInTree = 10; // odd: picture, even: sentence
constexpr long kAllowedDriftKb = 5L * 1024;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif

int levelsToOpen() {
    const char* text = std::getenv("QUILLORY_SOAK_LEVELS");
    const int n = text != nullptr ? std::atoi(text) : 0;
    return n > 0 ? n : 1000;
}

// Pictures the size of a small photo, so every load decodes and reduces them.
void makeTree() {
    const std::vector<std::string> words = {"in", "on", "under", "at", "by", "up", "of", "to"};
    for (int n = 1; n <= kLevelsInTree; ++n) {
        if (n % 2 == 1) {
            makePictureLevel(n, n % 15 + 1, "word " + std::to_string(n), 0);
            for (int k = 1; k <= 15; ++k) {
                QImage picture(320, 240, QImage::Format_RGB32);
                picture.fill(QColor::fromHsv((n * 40 + k * 24) % 360, 180, 230));
                picture.save(QStringLiteral("GameData/Levels/%1/image%2.png").arg(n).arg(k));
            }
        } else {
            makeSentenceLevel(n, std::to_string(n % 8 + 1), "The cat sits", "the mat.", words);
        }
    }
}

// Drags a word option into the blank with a press, moves and a release.
void dragIntoBlank(QLabel* word) {
    const QPoint grab(10, 8);
    const QPoint start = word->mapToGlobal(grab);
    const QPoint delta = QPoint(400, 40) - word->pos();
    QTest::mousePress(word, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(word, word->mapFromGlobal(start + delta * step / 4));
    QTest::mouseRelease(word, Qt::LeftButton, {}, word->mapFromGlobal(start + delta));
}

// Answers the open level rightly, as a player would.
void solve(Game& g) {
    const int answer = g.session().answer();
    if (g.ui().game1pictures->isVisible()) {
        g.click(g.find(("imgsel_" + std::to_string(answer)).c_str()));
    } else {
        g.form->pollState(); // a player is slower than the poll: the blank counts as free
        dragIntoBlank(g.find<QLabel>(("wordoption_" + std::to_string(answer)).c_str()));
        g.form->pollState(); // the scan finds the word in the blank
        g.clickName("verify_bt");
    }
}

long settledResidentKb() {
    QCoreApplication::processEvents();
    malloc_trim(0); // count what is in use, not what the allocator keeps
    return residentKb();
}

TEST(Soak, ThousandsOfLevelsKeepResidentMemoryFlat) {
    TempCwd cwd(memoryBackedTempPath());
    makeTree();
    const int levels = levelsToOpen();
    const int warmUp = std::max(50, levels / 10);
    const int sampleEvery = std::max(10, levels / 50);

    Game g;
    long baseline = 0;
    long highest = 0;
    long last = 0;
    int opened = 0;
    while (opened < levels) {
        if (!g.ui().gamepn->isVisible()) { // home: start again from level 1
            g.clickName("levelselect");
            g.clickName("level_button_1");
        } else {
            g.clickName("nextlv");
        }
        if (!g.ui().gamepn->isVisible())
            continue; // the last level led home
        ++opened;
        ASSERT_TRUE(g.errors.messages.empty()) << g.errors.messages.front();
        solve(g);
        ASSERT_EQ(g.ui().Scoretxt->text(), "Correct!") << "level " << g.session().levelFolder();
        g.form->pollState();
        g.voices.spoken.clear();

        if (opened == warmUp)
            baseline = highest = settledResidentKb();
        else if (opened > warmUp && opened % sampleEvery == 0)
            highest = std::max(highest, last = settledResidentKb());
    }
    last = settledResidentKb();
    highest = std::max(highest, last);
    std::cout << levels << " levels: resident " << baseline << " KiB after " << warmUp
              << " levels, " << last << " KiB at the end, highest " << highest << " KiB\n";
    EXPECT_GT(g.session().tokens(), 0);
    if (kAddressSanitizer) {
        // The sanitizer holds freed memory back in its quarantine, which
        // grows the resident set by design; leaks are its own check at exit.
        std::cout << "(drift not judged under AddressSanitizer)\n";
        return;
    }
    EXPECT_LE(highest - baseline, kAllowedDriftKb);
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// A level's pictures decode off the screen's thread: a level too large to
// wait for opens at once, the window goes on answering clicks and keys while
// a decoder held back by the test works, and the pictures show when it is
// done - never those of a level that was left meanwhile.
#include "game/pictures.h"
#include "support/fixture.h"
#include "ui/reach.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace {

// The game's own decoder, held back until the test lets it go, for the
// pictures of the levels it holds (all when none are named). A held decode
// does not see a stop until it is let go, as a real one sees it only at its
// next read: its result may come after the level was left.
class HeldDecoder {
public:
    explicit HeldDecoder(std::string onlyLevel = {}) : onlyLevel_(std::move(onlyLevel)) {}
    ~HeldDecoder() { letGo(); }
    HeldDecoder(const HeldDecoder&) = delete;
    HeldDecoder& operator=(const HeldDecoder&) = delete;

    game::PictureDecoder decoder() {
        return [state = state_, only = onlyLevel_](const std::string& path, QSize cell,
                                                   const std::stop_token& stop) {
            if (!only.empty() && path.find("/Levels/" + only + "/") == std::string::npos)
                return game::loadCellPicture(path, cell, stop);
            std::unique_lock lock(state->mutex);
            ++state->running;
            // Not for ever: a window that waits for its pictures then fails
            // the test instead of hanging it.
            state->changed.wait_for(lock, std::chrono::seconds(30), [&] { return state->open; });
            lock.unlock();
            QImage picture = game::loadCellPicture(path, cell, stop);
            lock.lock();
            --state->running;
            return picture;
        };
    }
    void letGo() {
        {
            const std::lock_guard lock(state_->mutex);
            state_->open = true;
        }
        state_->changed.notify_all();
    }
    // Held decodes not yet returned.
    int running() {
        const std::lock_guard lock(state_->mutex);
        return state_->running;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable changed;
        bool open = false;
        int running = 0;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::string onlyLevel_;
};

// A picture level whose fifteen pictures, `side` pixels square and of one
// colour, claim more than the screen waits for when `side` is 2000.
void makeLevelOf(int n, int answer, int side, QColor colour) {
    makePictureLevel(n, answer, "cat");
    QImage picture(side, side, QImage::Format_RGB32);
    picture.fill(colour);
    const QString folder = QStringLiteral("GameData/Levels/%1/").arg(n);
    ASSERT_TRUE(picture.save(folder + "image1.png"));
    for (int k = 2; k <= 15; ++k) {
        QFile::remove(folder + QStringLiteral("image%1.png").arg(k));
        ASSERT_TRUE(
            QFile::copy(folder + "image1.png", folder + QStringLiteral("image%1.png").arg(k)));
    }
}

constexpr int kLarge = 2000;

std::vector<std::string> levelPaths(int n) {
    std::vector<std::string> paths;
    for (int k = 1; k <= 15; ++k)
        paths.push_back(game::picturePath(std::to_string(n), k));
    return paths;
}

void openLevel(Game& g, int button) {
    g.clickName("levelselect");
    g.clickName(("level_button_" + std::to_string(button)).c_str());
}

QColor shownColour(PictureBox* cell) {
    const QImage& picture = cell->picture();
    return picture.isNull() ? QColor() : QColor(picture.pixel(picture.width() / 2, 0));
}

class LevelPictures : public ::testing::Test {
protected:
    TempCwd cwd;
    HeldDecoder held;
};

TEST_F(LevelPictures, TheBudgetCountsWhatThePictureHeadersClaim) {
    makeLevelOf(1, 1, 4, Qt::red);
    makeLevelOf(2, 1, kLarge, Qt::red);
    EXPECT_TRUE(game::decodeCost(levelPaths(1)).waitable());
    const game::DecodeCost large = game::decodeCost(levelPaths(2));
    EXPECT_EQ(large.pixels, 15LL * kLarge * kLarge);
    EXPECT_FALSE(large.waitable());
    // Missing, not a PNG, or over the limits: refused before decoding, so free.
    writeFile("GameData/Levels/1/image2.png", "not a picture");
    QFile::remove("GameData/Levels/1/image3.png");
    QImage(1, 1, QImage::Format_RGB32).save("GameData/Levels/1/image4.png");
    QFile header("GameData/Levels/1/image4.png");
    ASSERT_TRUE(header.open(QIODevice::ReadWrite));
    header.seek(16);
    header.write(QByteArray::fromHex("0000ffff0000ffff")); // 65535 x 65535
    header.close();
    EXPECT_EQ(game::decodeCost(levelPaths(1)).pixels, 12 * 4 * 4);
}

TEST_F(LevelPictures, AStoppedDecodeEndsWithoutPictureOrError) {
    makeLevelOf(1, 1, kLarge, Qt::red);
    std::stop_source stop;
    stop.request_stop();
    EXPECT_TRUE(
        game::loadCellPicture(levelPaths(1)[0], game::kCellSize, stop.get_token()).isNull());
}

TEST_F(LevelPictures, ALargeLevelOpensAtOnceAndTheWindowKeepsAnswering) {
    makeLevelOf(1, 3, kLarge, Qt::blue);
    Game g;
    g.form->setPictureDecoder(held.decoder());
    QSignalSpy done(g.form.get(), &MainWindow::levelPicturesDone);

    openLevel(g, 1);
    EXPECT_TRUE(g.form->picturesPending());
    EXPECT_TRUE(g.ui().gamepn->isVisible());
    EXPECT_FALSE(g.ui().levels->isVisible());
    EXPECT_EQ(g.ui().titletxt->text(), "Loading the pictures...");
    EXPECT_FALSE(g.ui().game1pictures->isVisible());

    // Clicks and keys meanwhile: the word is spoken, Tab moves the focus, and
    // no picture can be reached or answered before it shows.
    g.clickName("sound");
    EXPECT_EQ(g.voices.spoken.back(), "cat");
    QTest::keyClick(g.form.get(), Qt::Key_Tab);
    ASSERT_NE(g.form->focusWidget(), nullptr);
    EXPECT_TRUE(g.form->focusWidget()->isVisible());
    EXPECT_FALSE(reach::canTakeFocus(g.ui().imgsel_3));
    g.form->answerPicture(3);
    EXPECT_FALSE(g.ui().Scoretxt->isVisible());
    EXPECT_FALSE(g.session().rightAnswerShown());
    EXPECT_EQ(done.count(), 0);

    held.letGo();
    ASSERT_TRUE(done.wait(60000));
    EXPECT_FALSE(g.form->picturesPending());
    EXPECT_EQ(g.ui().titletxt->text(), "Select the right Image!");
    EXPECT_TRUE(g.ui().game1pictures->isVisible());
    for (const char* cell : {"imgsel_1", "imgsel_15"}) {
        const QImage& picture = g.find<PictureBox>(cell)->picture();
        EXPECT_EQ(picture.size(), game::kCellSize * 2) << cell;
        EXPECT_EQ(shownColour(g.find<PictureBox>(cell)), QColor(Qt::blue)) << cell;
    }
    g.clickName("imgsel_3");
    EXPECT_EQ(g.ui().Scoretxt->text(), "Correct!");
    EXPECT_TRUE(g.errors.messages.empty());
}

TEST_F(LevelPictures, PicturesOfALevelLeftWhileDecodingNeverShow) {
    struct Case {
        const char* name;
        int nextSide; // the level opened after leaving the first
        bool leaveByEscape;
    };
    for (const Case& c : {Case{"a small level next, left by Return Home", 4, false},
                          Case{"a large level next, left by Escape", kLarge, true}}) {
        SCOPED_TRACE(c.name);
        TempCwd local;
        // A small level is waited for, so only the first is held then.
        HeldDecoder decoder(c.nextSide == kLarge ? "" : "1");
        makeLevelOf(1, 1, kLarge, Qt::red);
        makeLevelOf(2, 2, c.nextSide, Qt::green);
        Game g;
        g.form->setPictureDecoder(decoder.decoder());
        QSignalSpy done(g.form.get(), &MainWindow::levelPicturesDone);
        openLevel(g, 1);
        ASSERT_TRUE(g.form->picturesPending());
        ASSERT_TRUE(QTest::qWaitFor([&decoder] { return decoder.running() > 0; }, 60000));
        if (c.leaveByEscape)
            QTest::keyClick(g.form.get(), Qt::Key_Escape);
        else
            g.clickName("returnhome");
        EXPECT_FALSE(g.form->picturesPending());
        EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");

        openLevel(g, 2);
        decoder.letGo();
        if (g.form->picturesPending()) {
            ASSERT_TRUE(done.wait(60000));
        }
        // Level 1's decodes all come back, and their news is handled.
        ASSERT_TRUE(QTest::qWaitFor([&decoder] { return decoder.running() == 0; }, 60000));
        QTest::qWait(50);
        EXPECT_EQ(done.count(), c.nextSide == kLarge ? 1 : 0);
        EXPECT_EQ(g.session().levelFolder(), "2");
        EXPECT_TRUE(g.ui().game1pictures->isVisible());
        EXPECT_EQ(shownColour(g.ui().imgsel_1), QColor(Qt::green));
        EXPECT_EQ(shownColour(g.ui().imgsel_15), QColor(Qt::green));
        g.clickName("imgsel_2");
        EXPECT_EQ(g.ui().Scoretxt->text(), "Correct!");
        EXPECT_TRUE(g.errors.messages.empty());
    }
}

TEST_F(LevelPictures, ALargeLevelWithABrokenPictureGivesOneMessage) {
    makeLevelOf(1, 1, kLarge, Qt::red);
    writeFile("GameData/Levels/1/image7.png", "not a picture");
    Game g;
    g.form->setPictureDecoder(held.decoder());
    QSignalSpy done(g.form.get(), &MainWindow::levelPicturesDone);
    openLevel(g, 1);
    EXPECT_TRUE(g.errors.messages.empty());
    held.letGo();
    ASSERT_TRUE(done.wait(60000));
    ASSERT_EQ(g.errors.messages.size(), 1u);
    EXPECT_EQ(
        g.errors.messages[0].rfind("Cannot open file \"./GameData/Levels/1/image7.png\". ", 0), 0u)
        << g.errors.messages[0];
    EXPECT_FALSE(g.ui().game1pictures->isVisible());
    EXPECT_EQ(g.ui().titletxt->text(), "Select the right Image!");
    g.clickName("returnhome");
    EXPECT_EQ(g.ui().titletxt->text(), "Welcome!");
}

} // namespace

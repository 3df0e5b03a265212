// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence exercise played with real mouse drags, and with clicks alone,
// through the widgets; and the panels a dragged word crosses, which skip the
// repaints that fall inside their borders.
#include "support/fixture.h"
#include "ui/widgets.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QFrame>
#include <QPaintEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const std::vector<std::string> kWords = {"in", "on", "under", "at", "by", "up", "of", "to"};

class Sentence : public ::testing::Test {
protected:
    TempCwd cwd;
    void SetUp() override { makeSentenceLevel(1, "2", "The cat sits", "the mat.", kWords); }
};

QLabel* option(Game& g, int k) {
    return g.find<QLabel>(("wordoption_" + std::to_string(k)).c_str());
}

// Drags option k so that its top-left ends at (left, top) in its panel, with
// several intermediate moves, using any mouse button.
void drag(Game& g, int k, int left, int top, Qt::MouseButton button = Qt::LeftButton) {
    QLabel* w = option(g, k);
    // While the button is held the pressed label receives every move, in its
    // own (moving) coordinates, as a real pointer grab delivers them.
    const QPoint grab(10, 8);
    const QPoint start = w->mapToGlobal(grab);
    const QPoint delta = QPoint(left, top) - w->pos();
    QTest::mousePress(w, button, {}, grab);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(w, w->mapFromGlobal(start + delta * step / 4));
    QTest::mouseRelease(w, button, {}, w->mapFromGlobal(start + delta));
}

void openSentence(Game& g) {
    g.clickName("levelselect");
    g.clickName("level_button_1");
}

TEST_F(Sentence, LoadsTheSentenceAndPutsEveryWordHome) {
    Game g;
    openSentence(g);
    EXPECT_EQ(g.ui().titletxt->text(), "Complete the proposition");
    EXPECT_TRUE(g.ui().game2words->isVisible());
    EXPECT_FALSE(g.ui().game1pictures->isVisible());
    EXPECT_EQ(g.ui().textbefore->text(), "The cat sits");
    EXPECT_EQ(g.ui().textafter->text(), "the mat.");
    EXPECT_EQ(option(g, 3)->text(), "under");
    EXPECT_EQ(option(g, 5)->pos(), QPoint(208, 199));
    EXPECT_EQ(g.session().answer(), 2);
    EXPECT_EQ(g.session().levelText(), "The cat sits on the mat");
}

TEST_F(Sentence, DropsCountOnlyStrictlyInsideTheZone) {
    struct DropCase {
        int left, top;
        bool counts;
    };
    const DropCase cases[] = {{367, 45, false}, {368, 45, true}, {497, 45, true}, {498, 45, false},
                              {400, 36, false}, {400, 37, true}, {400, 56, true}, {400, 57, false}};
    Game g;
    openSentence(g);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "," << c.top);
        g.form->scanBlank(); // every word home: the blank is free
        drag(g, 4, c.left, c.top);
        EXPECT_EQ(option(g, 4)->pos(), c.counts ? QPoint(380, 35) : QPoint(544, 166));
        EXPECT_EQ(g.session().blankFree(), !c.counts);
        g.form->putWordsHome();
    }
}

TEST_F(Sentence, ATakenBlankSendsASecondWordHomeAndLiftingFreesItAtTheNextScan) {
    Game g;
    openSentence(g);
    g.form->scanBlank();
    drag(g, 2, 400, 40, Qt::RightButton);
    EXPECT_EQ(option(g, 2)->pos(), QPoint(380, 35));
    drag(g, 6, 400, 40);
    EXPECT_EQ(option(g, 6)->pos(), QPoint(336, 199));

    // Lifting the word out and back before a scan: the blank still counts as taken.
    drag(g, 2, 420, 45);
    EXPECT_EQ(option(g, 2)->pos(), QPoint(288, 166));
    g.form->scanBlank();
    EXPECT_EQ(g.session().wordInBlank(), 0);
    drag(g, 2, 420, 45);
    EXPECT_EQ(option(g, 2)->pos(), QPoint(380, 35));
}

TEST_F(Sentence, VerifyJudgesTheLastScan) {
    Game g;
    openSentence(g);
    g.form->scanBlank();

    g.clickName("verify_bt"); // empty blank
    EXPECT_EQ(g.ui().Scoretxt->text(), "Try Again!");
    EXPECT_EQ(g.voices.spoken.back(), "Sorry, but thats not right.");

    drag(g, 2, 400, 40);
    g.clickName("verify_bt"); // right word, but no scan since the drop
    EXPECT_EQ(g.ui().Scoretxt->text(), "Try Again!");
    EXPECT_FALSE(g.ui().nextlv->isVisible());

    g.form->pollState();
    EXPECT_EQ(g.session().wordInBlank(), 2);
    g.clickName("verify_bt");
    EXPECT_EQ(g.ui().Scoretxt->text(), "Correct!");
    EXPECT_TRUE(g.ui().score_good->isVisible());
    EXPECT_TRUE(g.ui().nextlv->isVisible());
}

TEST_F(Sentence, SwitchingBetweenPictureAndSentenceLevels) {
    makePictureLevel(2, 1);
    makeSentenceLevel(3, "1", "A", "B", kWords);
    Game g;
    openSentence(g);
    g.form->scanBlank();
    drag(g, 2, 400, 40);
    g.form->scanBlank();
    EXPECT_FALSE(g.session().blankFree());
    g.controller->goToNextLevel(); // to the picture level
    EXPECT_TRUE(g.ui().game1pictures->isVisible());
    EXPECT_FALSE(g.ui().game2words->isVisible());
    g.controller->goToNextLevel(); // back to a sentence level: every word home, the blank as the
                                   // last scan left it
    EXPECT_TRUE(g.ui().game2words->isVisible());
    EXPECT_FALSE(g.ui().game1pictures->isVisible());
    EXPECT_EQ(option(g, 2)->pos(), QPoint(288, 166));
    EXPECT_FALSE(g.session().blankFree());
}

// Clicks alone: a press and release that stay within the drag distance.
TEST_F(Sentence, ClicksAlonePlaceWordsAndVerifyJudgesThemAtOnce) {
    Game g;
    openSentence(g);
    g.form->scanBlank();
    g.click(option(g, 3));
    EXPECT_EQ(option(g, 3)->pos(), QPoint(380, 35));
    EXPECT_EQ(g.ui().blcolor->accessibleName(), "Blank: under");

    g.click(option(g, 2)); // takes the blank; option 3 goes home
    EXPECT_EQ(option(g, 2)->pos(), QPoint(380, 35));
    EXPECT_EQ(option(g, 3)->pos(), QPoint(416, 166));
    g.clickName("verify_bt"); // no poll in between: the click ran the scan
    EXPECT_EQ(g.ui().Scoretxt->text(), "Correct!");

    g.click(option(g, 2)); // the word in the blank goes home
    EXPECT_EQ(option(g, 2)->pos(), QPoint(288, 166));
    EXPECT_EQ(g.session().wordInBlank(), 0);
    EXPECT_EQ(g.ui().blcolor->accessibleName(), "Blank, empty");
}

TEST_F(Sentence, APressThatMovesTheDragDistanceIsADragNotAClick) {
    const int distance = QApplication::startDragDistance();
    Game g;
    openSentence(g);
    g.form->scanBlank();
    QLabel* w = option(g, 5);
    const QPoint grab(10, 8);
    const QPoint start = w->mapToGlobal(grab);

    // Less than the distance: a click, wherever the word was pulled to.
    QTest::mousePress(w, Qt::LeftButton, {}, grab);
    QTest::mouseMove(w, w->mapFromGlobal(start + QPoint(distance - 1, 0)));
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(start + QPoint(distance - 1, 0)));
    EXPECT_EQ(w->pos(), QPoint(380, 35));
    g.click(w);
    ASSERT_EQ(w->pos(), QPoint(208, 199));

    // The full distance: a drag released outside the zone, so the word goes home.
    QTest::mousePress(w, Qt::LeftButton, {}, grab);
    QTest::mouseMove(w, w->mapFromGlobal(start + QPoint(distance, 0)));
    QTest::mouseRelease(w, Qt::LeftButton, {}, w->mapFromGlobal(start + QPoint(distance, 0)));
    EXPECT_EQ(w->pos(), QPoint(208, 199));
    EXPECT_EQ(g.session().wordInBlank(), 0);

    // Another button never clicks: its press and release are a drop, as before.
    QTest::mousePress(w, Qt::RightButton, {}, grab);
    QTest::mouseRelease(w, Qt::RightButton, {}, grab);
    EXPECT_EQ(w->pos(), QPoint(208, 199));
}

// Installed before the filter under test, so it sees only the paint events
// that filter lets through; it swallows them, as they come outside a paint.
class PaintsLetThrough : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint)
            return false;
        ++count;
        return true;
    }
};

TEST(Frames, APlainFrameSkipsRepaintsInsideItsBorderOnly) {
    struct Case {
        QFrame::Shape shape;
        QRect repaint;
        bool reachesTheFrame;
        const char* what;
    };
    // A 100 x 60 frame with lines 2 pixels wide.
    const Case cases[] = {
        {QFrame::NoFrame, QRect(0, 0, 100, 60), false, "no frame, any repaint"},
        {QFrame::Panel, QRect(2, 2, 96, 56), false, "a panel, inside its border"},
        {QFrame::Panel, QRect(1, 10, 20, 20), true, "a panel, over its border"},
        {QFrame::StyledPanel, QRect(10, 10, 20, 20), true,
         "a styled panel, which a style may fill"},
        {QFrame::HLine, QRect(10, 10, 20, 20), true, "a horizontal line, drawn across the middle"},
    };
    for (const Case& c : cases) {
        QWidget root;
        auto* frame = new QFrame(&root);
        frame->setGeometry(0, 0, 100, 60);
        frame->setFrameShape(c.shape);
        frame->setLineWidth(2);
        auto* label = new QLabel(&root); // a QFrame subclass that paints its inside
        label->setGeometry(0, 0, 100, 60);
        PaintsLetThrough seen;
        frame->installEventFilter(&seen);
        label->installEventFilter(&seen);
        skipPaintsInsideFrames(&root);

        QPaintEvent framePaint(c.repaint);
        QCoreApplication::sendEvent(frame, &framePaint);
        EXPECT_EQ(seen.count, c.reachesTheFrame ? 1 : 0) << c.what;
        QPaintEvent labelPaint(QRect(10, 10, 20, 20));
        QCoreApplication::sendEvent(label, &labelPaint);
        EXPECT_EQ(seen.count, c.reachesTheFrame ? 2 : 1) << c.what;
    }
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling, word order and read and choose played through the game's
// widgets: with mouse drags, with clicks alone and with keys alone. The
// tiles' sizes and their fit in the game area are checked too, which the
// scaled run repeats at a display scale of 1.5.
#include "support/fixture.h"
#include "ui/keyboardnavigator.h"
#include "ui/widgets.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include <set>

namespace {

// cwd is built before a test's body runs and destroyed after the body's own Game has gone, so it
// covers the whole life of the relative GameData paths. Each test writes its level files first and
// builds the Game after them.
class ExerciseKinds : public ::testing::Test {
protected:
    TempCwd cwd;
};

// A level of a further kind with a picture, image1.png.
void makeKindLevel(int n, const std::string& lines) {
    // The order matters: datelevel.txt is written last, so `lines` is what the file holds whatever
    // makePictureLevel has put in the folder.
    makePictureLevel(n, 1, "cat", 1);
    writeFile("GameData/Levels/" + std::to_string(n) + "/datelevel.txt", lines);
}

// Starts from the home screen, where "levelselect" is shown. A test that is already in a level has
// to click "returnhome" before it calls this again.
void openLevel(Game& g, int n) {
    g.clickName("levelselect");
    g.clickName(("level_button_" + std::to_string(n)).c_str());
}

// Tiles and slots are numbered from 1. They are found whether shown or not, so callers test
// isVisible() themselves.
TextLabel* tile(Game& g, int k) {
    return g.find<TextLabel>(("tile_" + std::to_string(k)).c_str());
}
TextLabel* slot(Game& g, int k) {
    return g.find<TextLabel>(("slot_" + std::to_string(k)).c_str());
}

// The first tile among the tiles that shows `text`.
TextLabel* tileShowing(Game& g, const QString& text) {
    // With equal texts the lowest number wins. The comparison is exact, so "The" and "the" are two
    // different tiles.
    for (int k = 1; k <= 13; ++k)
        if (tile(g, k)->isVisible() && tile(g, k)->text() == text)
            return tile(g, k);
    // ADD_FAILURE marks the test as failed but lets it run on, so a real tile is returned for the
    // caller to click or drag instead of a null pointer.
    ADD_FAILURE() << "no tile shows " << text.toStdString();
    return tile(g, 1);
}

// The list is a snapshot in tile order. Placing a tile changes which ones are shown, so tests call
// this again after a move.
std::vector<TextLabel*> shownTiles(Game& g) {
    std::vector<TextLabel*> shown;
    for (int k = 1; k <= 13; ++k)
        if (tile(g, k)->isVisible())
            shown.push_back(tile(g, k));
    return shown;
}

// Drags `from` so that its middle lands on the middle of `onto`.
void drag(TextLabel* from, QWidget* onto) {
    const QPoint grab(10, 10);
    const QPoint start = from->mapToGlobal(grab);
    // The pointer holds the tile at `grab`, not at its middle, and has to stop short by that
    // difference. For a 48 by 48 tile, whose centre is (23, 23), and a target centre at (300,
    // 200), the pointer ends at (287, 187).
    const QPoint end = onto->mapToGlobal(onto->rect().center()) - from->rect().center() + grab;
    QTest::mousePress(from, Qt::LeftButton, {}, grab);
    // The path is kept in global coordinates and mapped back at each step, because a tile that
    // follows the pointer changes its own local coordinates. The fourth step lands exactly on
    // `end`.
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(from, from->mapFromGlobal(start + (end - start) * step / 4));
    QTest::mouseRelease(from, Qt::LeftButton, {}, from->mapFromGlobal(end));
}

void key(Game& g, int k, const QString& text = {}) {
    // Without a focused control the window itself gets the key. sendEvent delivers at once and
    // takes no ownership, so the event can live on the stack and the result can be checked on the
    // next line.
    QWidget* target = g.form->focusWidget() != nullptr ? g.form->focusWidget() : g.form.get();
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

std::string result(Game& g) {
    // A hidden score text counts as no result, so wording left over from an earlier answer cannot
    // pass for a new one.
    auto* text = g.find<TextLabel>("Scoretxt");
    return text->isVisible() ? text->text().toStdString() : "";
}

// Every shown control of the panel lies inside the game area.
void expectInsideGameArea(Game& g, QWidget* panel) {
    QWidget* area = g.find("Game");
    EXPECT_EQ(area->size(), QSize(1065, 600));
    // findChildren goes down through all levels of nesting, so controls inside inner frames are
    // checked too; the panel itself is not among them.
    for (QWidget* w : panel->findChildren<QWidget*>()) {
        if (!w->isVisible())
            continue;
        // mapTo needs `area` to be an ancestor of the control. Touching the edge still counts as
        // inside: a 48 wide control at x 1017 ends on pixel 1064, the last of 1065.
        const QRect where(w->mapTo(area, QPoint(0, 0)), w->size());
        EXPECT_TRUE(area->rect().contains(where)) << w->objectName().toStdString();
    }
}

} // namespace

TEST_F(ExerciseKinds, SpellingWithDragsAndClicks) {
    // Three letters and one extra give four tiles but only three slots, which is why slot 4 must
    // stay hidden.
    makeKindLevel(1, "Exercise: spell word\r\nSound text: cat\r\nExtra letters: b\r\n");
    Game g;
    openLevel(g, 1);
    EXPECT_EQ(g.find<TextLabel>("titletxt")->text(), "Spell the word!");
    EXPECT_EQ(g.voices.spoken.back(), "cat") << "the word is said as the level opens";
    EXPECT_TRUE(g.find<QFrame>("game3tiles")->isVisible());
    EXPECT_TRUE(g.find<PictureBox>("tilepicture")->isVisible());
    EXPECT_FALSE(g.find<QFrame>("game1pictures")->isVisible());
    ASSERT_EQ(shownTiles(g).size(), 4U);
    EXPECT_FALSE(slot(g, 4)->isVisible());
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(slot(g, k)->accessibleName(), QStringLiteral("Slot %1, empty").arg(k));
    for (TextLabel* t : shownTiles(g)) {
        EXPECT_EQ(t->accessibleName(), "Letter " + t->text());
        EXPECT_GE(t->width(), 48);
        EXPECT_GE(t->height(), 48);
    }

    drag(tileShowing(g, QStringLiteral("t")), slot(g, 3));
    // A clicked tile goes to the first empty slot, here slot 1, although slot 3 is already filled.
    // The board now reads b, empty, t, which is judged wrong.
    g.click(tileShowing(g, QStringLiteral("b")));
    EXPECT_EQ(slot(g, 1)->accessibleName(), "Slot 1: b");
    EXPECT_EQ(slot(g, 3)->accessibleName(), "Slot 3: t");
    g.clickName("verify_tiles");
    EXPECT_EQ(result(g), "Try Again!");
    g.click(slot(g, 1)); // back among the tiles
    // Slot 1 has just been emptied, so the click puts c there, and dragging a into slot 2
    // completes "cat".
    g.click(tileShowing(g, QStringLiteral("c")));
    drag(tileShowing(g, QStringLiteral("a")), slot(g, 2));
    g.clickName("verify_tiles");
    EXPECT_EQ(result(g), "Correct!");
    EXPECT_TRUE(g.find<FlatButton>("nextlv")->isVisible());
    expectInsideGameArea(g, g.find("game3tiles"));
}

TEST_F(ExerciseKinds, WordOrderWithClicksAlone) {
    // Six words make six tiles. The full stop stays on its word, so the last tile reads "mat.".
    makeKindLevel(1, "Exercise: order words\r\nSound text: The cat sits on the mat.\r\n");
    Game g;
    openLevel(g, 1);
    EXPECT_EQ(g.find<TextLabel>("titletxt")->text(), "Put the words in order!");
    EXPECT_FALSE(g.find<PictureBox>("tilepicture")->isVisible());
    ASSERT_EQ(shownTiles(g).size(), 6U);
    for (TextLabel* t : shownTiles(g)) {
        EXPECT_EQ(t->accessibleName(), t->text()) << "a word tile is named by its word";
        EXPECT_GE(t->width(), 122);
        EXPECT_GE(t->height(), 25);
    }
    for (const char* word : {"The", "cat", "sits", "on", "the", "mat."})
        g.click(tileShowing(g, QString::fromLatin1(word)));
    EXPECT_EQ(slot(g, 2)->accessibleName(), "Slot 2: cat");
    // A placed word no longer counts as a shown tile, so none are left once all six slots are
    // filled.
    EXPECT_TRUE(shownTiles(g).empty());
    g.clickName("verify_tiles");
    EXPECT_EQ(result(g), "Correct!");
    expectInsideGameArea(g, g.find("game3tiles"));
}

TEST_F(ExerciseKinds, SpellingAndChoosingWithKeysAlone) {
    makeKindLevel(1, "Exercise: spell word\r\nSound text: sun\r\nExtra letters: \r\n");
    // The spaces after "Word:" do not become part of the word: choice 3 is later named plain
    // "cat".
    makeKindLevel(2, "Exercise: choose word\r\nSound text: cat\r\nRight word: 3\r\n"
                     "Word:   cot\r\nWord:   hat\r\nWord:   cat\r\nWord:   cap\r\n");
    Game g;
    key(g, Qt::Key_Tab);
    key(g, Qt::Key_Return); // the level selector
    key(g, Qt::Key_Return); // level 1
    ASSERT_EQ(g.find<TextLabel>("titletxt")->text(), "Spell the word!");
    // Only the start of the name is checked, so the test does not depend on which letter the first
    // tile holds.
    EXPECT_TRUE(g.form->focusWidget()->objectName().startsWith("tile_"));
    // Letters type, S included; Backspace takes the last one back.
    key(g, Qt::Key_U, QStringLiteral("u"));
    key(g, Qt::Key_Backspace);
    // The word was said when the level opened, so the list is emptied before checking that S stays
    // silent.
    g.voices.spoken.clear();
    key(g, Qt::Key_S, QStringLiteral("s"));
    EXPECT_TRUE(g.voices.spoken.empty()) << "S types on a spelling level";
    key(g, Qt::Key_U, QStringLiteral("u"));
    // The last letter placed with Enter on its tile, then focus is on Verify.
    EXPECT_EQ(g.form->focusWidget()->property("text").toString(), "n");
    key(g, Qt::Key_Return);
    EXPECT_EQ(g.form->focusWidget()->objectName(), "verify_tiles");
    key(g, Qt::Key_Return);
    EXPECT_EQ(result(g), "Correct!");
    EXPECT_EQ(g.form->focusWidget()->objectName(), "nextlv");
    key(g, Qt::Key_Return); // Next Level: read and choose

    ASSERT_EQ(g.find<TextLabel>("titletxt")->text(), "Which word is it?");
    EXPECT_EQ(g.form->focusWidget()->objectName(), "choice_1");
    g.voices.spoken.clear();
    key(g, Qt::Key_S, QStringLiteral("s"));
    EXPECT_TRUE(g.voices.spoken.empty()) << "not said before the answer";
    // Focus moves from "cot" to "hat", a wrong choice; the next Right reaches "cat", word 3.
    key(g, Qt::Key_Right);
    key(g, Qt::Key_Return);
    EXPECT_EQ(result(g), "Try Again!");
    EXPECT_EQ(g.voices.spoken.back(), "cat") << "said after the answer";
    key(g, Qt::Key_Right);
    EXPECT_EQ(g.form->focusWidget()->accessibleName(), "cat");
    key(g, Qt::Key_Return);
    EXPECT_EQ(result(g), "Correct!");
    expectInsideGameArea(g, g.find("game4choice"));
}

TEST_F(ExerciseKinds, ThirteenLettersLieInTwoRowsInsideTheGameArea) {
    // Ten letters and three extras make 13 tiles, as many as the helpers look through.
    makeKindLevel(1, "Exercise: spell word\r\nSound text: watermelon\r\nExtra letters: xyz\r\n");
    makeKindLevel(2, "Exercise: order words\r\nSound text: Where did my small brown "
                     "dog go today?\r\n");
    Game g;
    openLevel(g, 1);
    // A set keeps each height once, so its size is the number of rows.
    std::set<int> rows;
    for (TextLabel* t : shownTiles(g))
        rows.insert(t->y());
    EXPECT_EQ(rows.size(), 2U);
    EXPECT_EQ(shownTiles(g).size(), 13U);
    expectInsideGameArea(g, g.find("game3tiles"));
    g.clickName("returnhome");
    openLevel(g, 2);
    // The same Game showed 13 tiles a moment ago, so this also checks that tiles 9 to 13 are
    // hidden again.
    EXPECT_EQ(shownTiles(g).size(), 8U);
    expectInsideGameArea(g, g.find("game3tiles"));
}

TEST_F(ExerciseKinds, TypingAfterAClickPlaysTheBoardSoEnterVerifies) {
    makeKindLevel(1, "Exercise: spell word\r\nSound text: sun\r\nExtra letters: \r\n");
    Game g;
    openLevel(g, 1); // by mouse: the keys' focus is wherever the clicks left it
    EXPECT_EQ(g.find("sound")->accessibleDescription(), "Says the word again");
    // No tile is chosen first: the letters go to whichever control has the focus and still fill
    // the slots in order, after which the focus moves to Verify.
    for (const char* letter : {"s", "u", "n"})
        key(g, Qt::Key_A + (letter[0] - 'a'), QString::fromLatin1(letter));
    EXPECT_EQ(g.form->focusWidget()->objectName(), "verify_tiles");
    key(g, Qt::Key_Return);
    EXPECT_EQ(result(g), "Correct!");
}

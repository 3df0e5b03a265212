// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told, read through Qt's accessibility interfaces
// (the same that AT-SPI serves): roles, names, actions, which controls the
// tree leaves out, and that no picture gives its answer away.
#include "support/fixture.h"
#include "ui/widgets.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QDir>
#include <QFrame>
#include <gtest/gtest.h>

namespace {

// Plays the game through Qt's accessibility interfaces and checks what a reader would be told at
// each step. The tests that need level or token files write them into a temporary working
// directory before building a Game; then they act through press and read back through name,
// pressable and inTree. These helpers all go through face and use its result unchecked, so a
// widget passed to them must have an accessible interface. Many expectations depend on the presses
// before them, so the order of steps within a test matters.
const std::vector<std::string> kWords = {"in", "on", "under", "at", "by", "up", "of", "to"};

class Accessibility : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so files written by one are not seen by the
    // next. The old working directory comes back after the test body, when its Game is already
    // gone.
    TempCwd cwd;
};

// Qt keeps the interface in its own cache, so callers must not delete it.
QAccessibleInterface* face(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}
std::string name(QWidget* w) {
    return face(w)->text(QAccessible::Name).toStdString();
}
bool pressable(QWidget* w) {
    // Having no action interface and having one without a press action both count as not
    // pressable.
    QAccessibleActionInterface* actions = face(w)->actionInterface();
    return actions != nullptr &&
           actions->actionNames().contains(QAccessibleActionInterface::pressAction());
}
// The control must have an action interface, as it is used unchecked. doAction returns nothing, so
// a press without effect shows up only in the checks that follow it.
void press(QWidget* w) {
    face(w)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The widgets a reader finds under `panel`, showing or not.
std::vector<QWidget*> treeChildren(QWidget* panel) {
    // Goes one level down, to the panel's direct children. The cast relies on each child interface
    // standing for a widget.
    std::vector<QWidget*> found;
    QAccessibleInterface* p = face(panel);
    found.reserve(static_cast<std::size_t>(p->childCount()));
    for (int i = 0; i < p->childCount(); ++i)
        found.push_back(static_cast<QWidget*>(p->child(i)->object()));
    return found;
}
// Compares pointers among direct children, so a control nested deeper gives false. A false result
// says something only when the panel is the one the control would be listed under.
bool inTree(QWidget* panel, QWidget* w) {
    const auto children = treeChildren(panel);
    return std::find(children.begin(), children.end(), w) != children.end();
}

TEST_F(Accessibility, APictureLevelIsPlayedThroughPressActionsAndNoCellTellsTheWord) {
    // The picture in cell 4 is the right one and "butterfly" is its word: pressing imgsel_4 has to
    // score, and no cell may mention the word.
    makePictureLevel(1, 4, "butterfly");
    Game g;
    EXPECT_EQ(face(g.find<FlatButton>("levelselect"))->role(), QAccessible::Button);
    EXPECT_FALSE(pressable(g.find<FlatButton>("level_button_1")))
        << "a control of a hidden screen has no action";
    press(g.find<FlatButton>("levelselect"));
    // An ASSERT, because the steps below press controls of this screen, and those have no action
    // while it is hidden.
    ASSERT_TRUE(g.find<QFrame>("levels")->isVisible());
    EXPECT_EQ(name(g.find<QFrame>("levels")), "Select a Level!")
        << "the screen is named by its title";
    EXPECT_EQ(name(g.find<FlatButton>("level_button_1")), "Level 1");
    EXPECT_EQ(name(g.find<TextLabel>("pagetxt")), "Page 1");
    press(g.find<FlatButton>("level_button_1"));
    ASSERT_TRUE(g.find<QFrame>("game1pictures")->isVisible());
    EXPECT_EQ(name(g.find<QFrame>("gamepn")), "Select the right Image!");
    EXPECT_EQ(face(g.find<TextLabel>("titletxt"))->role(), QAccessible::Heading);

    // All fifteen cells are held to the same expectations, so the right one cannot stand out by
    // its role, name or state. The trace adds the cell's number to a failure.
    for (int k = 1; k <= 15; ++k) {
        QWidget* cell = g.find(("imgsel_" + std::to_string(k)).c_str());
        SCOPED_TRACE(k);
        EXPECT_EQ(face(cell)->role(), QAccessible::Button);
        EXPECT_EQ(name(cell), "Picture " + std::to_string(k));
        for (auto t :
             {QAccessible::Name, QAccessible::Description, QAccessible::Help, QAccessible::Value})
            EXPECT_FALSE(
                face(cell)->text(t).contains(QStringLiteral("butterfly"), Qt::CaseInsensitive));
        // Playing without a mouse takes both: an action to trigger and a place in the focus order.
        EXPECT_TRUE(pressable(cell));
        EXPECT_TRUE(face(cell)->state().focusable);
    }
    EXPECT_EQ(name(g.find<FlatButton>("sound")), "Listen");

    press(g.find<PictureBox>("imgsel_4"));
    EXPECT_EQ(face(g.find<TextLabel>("Scoretxt"))->role(), QAccessible::Notification);
    EXPECT_EQ(name(g.find<TextLabel>("Scoretxt")), "Correct!");
    EXPECT_FALSE(face(g.find<TextLabel>("Scoretxt"))->state().invisible);
    // After a right answer the focus has to land on the button for the next level, so a keyboard
    // player can go on from there.
    EXPECT_EQ(g.form->focusWidget(), g.find<FlatButton>("nextlv"));
}

TEST_F(Accessibility, ASentenceLevelNamesItsWordsAndTheBlank) {
    // Options count from 1, so answer "2" is the second entry of kWords, "on", the word that
    // wordoption_2 carries below.
    makeSentenceLevel(1, "2", "The cat sits", "the mat.", kWords);
    Game g;
    press(g.find<FlatButton>("levelselect"));
    press(g.find<FlatButton>("level_button_1"));
    ASSERT_TRUE(g.find<QFrame>("game2words")->isVisible());
    EXPECT_EQ(name(g.find<TextLabel>("blcolor")), "Blank, empty");
    EXPECT_EQ(face(g.find<TextLabel>("blcolor"))->role(), QAccessible::StaticText);
    EXPECT_EQ(name(g.find<TextLabel>("wordoption_2")), "on");
    EXPECT_EQ(face(g.find<TextLabel>("wordoption_2"))->role(), QAccessible::Button);

    // Pressing a word fills the blank and marks the word as used; the result is checked only after
    // verify_bt is pressed.
    press(g.find<TextLabel>("wordoption_2"));
    EXPECT_EQ(name(g.find<TextLabel>("blcolor")), "Blank: on");
    EXPECT_EQ(face(g.find<TextLabel>("wordoption_2"))->text(QAccessible::Description).toStdString(),
              "In the blank");
    press(g.find<FlatButton>("verify_bt"));
    EXPECT_EQ(name(g.find<TextLabel>("Scoretxt")), "Correct!");
}

TEST_F(Accessibility, OnlyTheTopOfTwoStackedControlsIsInTheTreeAndDecorationsAreLeftOut) {
    Game g;
    QWidget* game = g.find<QFrame>("Game");
    EXPECT_TRUE(inTree(game, g.find<FlatButton>("disablesoundbt")));
    // Passes when the second button is out of the tree or merely not visible; after the press
    // below, the tree alone is checked, in both directions.
    EXPECT_FALSE(inTree(game, g.find<FlatButton>("enablesound")) &&
                 g.find<FlatButton>("enablesound")->isVisible());
    // The name tells the present state, not what a press would do: the button that turns the sound
    // off reads "Sound on".
    EXPECT_EQ(name(g.find<FlatButton>("disablesoundbt")), "Sound on");
    press(g.find<FlatButton>("disablesoundbt"));
    EXPECT_TRUE(inTree(game, g.find<FlatButton>("enablesound")));
    EXPECT_FALSE(inTree(game, g.find<FlatButton>("disablesoundbt")));
    EXPECT_EQ(name(g.find<FlatButton>("enablesound")), "Sound off");
    EXPECT_FALSE(pressable(g.find<FlatButton>("disablesoundbt")));

    EXPECT_FALSE(inTree(game, g.find<PictureBox>("fade")));
    EXPECT_FALSE(inTree(game, g.find<PictureBox>("bookico")));
    EXPECT_FALSE(inTree(g.form.get(), g.find<PictureBox>("WallpaperA")));
    // The counterpart to the wallpaper check: it shows that the form does list children, so the
    // wallpaper's absence is not just an empty tree.
    EXPECT_TRUE(inTree(g.form.get(), g.find<QFrame>("menusys")));
    for (const char* icon : {"sysicon_reload", "sysicon_settings", "sysicon_about",
                             "sysicon_grownups", "systemicon_minimise", "sysicon_exit"}) {
        // The icons keep their names while the menu is closed, as checked below, but must offer no
        // press and report themselves as off screen.
        EXPECT_FALSE(pressable(g.find(icon))) << icon << ": the closed menu hides its icons";
        EXPECT_TRUE(face(g.find(icon))->state().offscreen) << icon;
    }
    EXPECT_EQ(name(g.find<PictureBox>("sysicon_reload")), "Reload levels");
    EXPECT_EQ(name(g.find<PictureBox>("systemicon_minimise")), "Minimise");
    EXPECT_TRUE(pressable(g.find<PictureBox>("dropdown")));
}

TEST_F(Accessibility,
       ShopItemsTellTheirPriceAndWhetherTheyWereBoughtAndTheBlockedOnesHaveNoAction) {
    QDir().mkpath(QStringLiteral("GameData/Data"));
    // A balance of 12 covers the 10 Tokens that buy2 costs below, and the line end must not show
    // up in the spoken "12 Tokens".
    writeFile("GameData/Data/tks.dat", "12\r\n");
    Game g;
    g.form->pollState();
    press(g.find<FlatButton>("tokenshop"));
    EXPECT_EQ(name(g.find<TextLabel>("tokenstxt")), "12 Tokens");
    EXPECT_EQ(name(g.find<FlatButton>("buy1")), "Buy Cute Cat, 5 Tokens");
    EXPECT_EQ(name(g.find<FlatButton>("buy5")), "Rent Coming Soon!, 35 Tokens");
    EXPECT_FALSE(pressable(g.find<FlatButton>("buy5")))
        << "the blocking panel lies over the Rent buttons";
    EXPECT_FALSE(face(g.find<FlatButton>("buy5"))->state().focusable);
    // A blocked item stays in the tree so its name and price can still be read, though it can be
    // neither pressed nor focused; the panel that blocks it is left out.
    EXPECT_TRUE(inTree(g.find<QFrame>("Shop"), g.find<FlatButton>("buy5")));
    EXPECT_FALSE(inTree(g.find<QFrame>("Shop"), g.find<PictureBox>("tempblock")));

    press(g.find<FlatButton>("buy2"));
    // Buying changes the name from the "Buy ..." form to one ending in "bought" and takes the
    // press action away, so an item cannot be bought twice this way.
    EXPECT_EQ(name(g.find<FlatButton>("buy2")), "Mystical Forest, 10 Tokens, bought");
    EXPECT_FALSE(pressable(g.find<FlatButton>("buy2")));

    g.form->openSettings();
    g.form->pollState();
    // Wallpaper numbers run one ahead of the shop's: buying buy2 frees wallpaper_3, while
    // wallpaper_2 stays locked because buy1 was not bought.
    EXPECT_EQ(name(g.findInSettings<PictureBox>("wallpaper_2")), "Wallpaper 2, locked");
    EXPECT_FALSE(pressable(g.findInSettings<PictureBox>("wallpaper_2")));
    EXPECT_EQ(name(g.findInSettings<PictureBox>("wallpaper_3")), "Wallpaper 3");
    EXPECT_TRUE(pressable(g.findInSettings<PictureBox>("wallpaper_3")));
    // The lock picture needs no entry of its own, since the wallpaper's name already says
    // "locked".
    EXPECT_FALSE(inTree(g.settings.get(), g.findInSettings<PictureBox>("lock_1")));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's pages of the further kinds: a spelling, a word-order
// and a reading level made through their widgets, saved as the game reads
// them and shown in the game's layout; a level the game refuses opened with
// its reason and nothing lost; every control named, reached by Tab and
// fitting its page.
#include "editor_fixture.h"

#include "editorapp/wordpicture.h"
#include "game/exercisekinds.h"
#include "game/levelcheck.h"
#include "game/paths.h"
#include "support/fixture_texts.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

std::vector<std::string> findingsOf(const std::string& level) {
    std::vector<std::string> found;
    for (const game::LevelFinding& finding : game::checkLevels().findings) {
        if (finding.level == level)
            found.push_back(finding.reason);
    }
    return found;
}

// The toolbar's "Other kinds" menu, as a grown-up opens a new level from it.
void startNew(Editor& editor, const char* action) {
    auto* button = editor.find<QToolButton>("newOtherKind");
    ASSERT_NE(button, nullptr);
    for (QAction* kind : button->menu()->actions()) {
        if (kind->objectName() == QLatin1String(action)) {
            kind->trigger();
            return;
        }
    }
    FAIL() << action << " is not in the toolbar's menu";
}

template <typename T> T* inPage(KindPage* page, const char* name) {
    T* found = page->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

struct KindCase {
    const char* action;
    const char* save;
    QString heading;
    std::function<void(Editor&, KindPage*)> fill;
    game::KindLevel level;
    QString typeName;
    QString text;
    int slotCount;
    QStringList tiles; // sorted
    bool picture;
};

std::vector<KindCase> kindCases() {
    std::vector<KindCase> cases;
    cases.push_back({"newSpelling", "saveSpelling", "New spelling level, to be level 1",
                     [](Editor& editor, KindPage* page) {
                         editor.type("spellingWord", QStringLiteral("cat"));
                         editor.type("extraLetters", QStringLiteral("xz"));
                         // Leaving the word searched the library for it.
                         auto* results = inPage<QListWidget>(page, "pictureResults");
                         ASSERT_GT(results->count(), 0);
                         EXPECT_EQ(results->item(0)->text(), QStringLiteral("cat"));
                         results->setFocus();
                         QTest::keyClick(results, Qt::Key_Return);
                     },
                     game::SpellingLevel{"cat", "xz"}, "Spelling", "cat", 3,
                     QStringList{"a", "c", "t", "x", "z"}, true});
    cases.push_back(
        {"newOrder", "saveOrder", "New word order level, to be level 1",
         [](Editor& editor, KindPage*) {
             editor.type("orderSentence", QStringLiteral("The cat sits on the mat."));
         },
         game::OrderLevel{"The cat sits on the mat.", {"The", "cat", "sits", "on", "the", "mat."}},
         "Word order", "The cat sits on the mat.", 6,
         QStringList{"The", "cat", "mat.", "on", "sits", "the"}, false});
    cases.push_back(
        {"newChoice", "saveChoice", "New reading level, to be level 1",
         [](Editor& editor, KindPage* page) {
             // The place marked right takes the word as it is typed.
             QTest::mouseClick(inPage<QRadioButton>(page, "choiceRight_3"), Qt::LeftButton);
             editor.type("choiceWord", QStringLiteral("dog"));
             EXPECT_EQ(editor.find<QLineEdit>("choiceWord_3")->text(), QStringLiteral("dog"));
             editor.type("choiceWord_1", QStringLiteral("dot"));
             editor.type("choiceWord_2", QStringLiteral("log"));
             editor.type("choiceWord_4", QStringLiteral("dig"));
             editor.asker.files = {pictureFile(QStringLiteral("dog.png"), Qt::darkYellow)};
             QTest::mouseClick(inPage<QPushButton>(page, "openPicture"), Qt::LeftButton);
         },
         game::ChoiceLevel{"dog", 3, {"dot", "log", "dog", "dig"}}, "Reading", "dog", 0,
         QStringList{"dig", "dog", "dot", "log"}, true});
    return cases;
}

TEST(EditorKinds, EachKindIsMadeOnItsPageShownAsTheGameShowsItAndSaved) {
    for (const KindCase& c : kindCases()) {
        SCOPED_TRACE(c.action);
        Editor editor;
        editor.open();
        startNew(editor, c.action);
        KindPage* page = editor.window->spellingPage();
        if (c.typeName == "Word order")
            page = editor.window->orderPage();
        else if (c.typeName == "Reading")
            page = editor.window->choicePage();
        ASSERT_TRUE(page->isVisible());
        EXPECT_EQ(editor.find<QLabel>("heading")->text(), c.heading);
        c.fill(editor, page);
        EXPECT_EQ(editor.asker.told, std::vector<QString>{});

        // What the child gets: the slots empty, the tiles or the words.
        EXPECT_EQ(editor.window->preview()->slotCount(), c.slotCount);
        EXPECT_EQ(sorted(editor.window->preview()->tiles()), c.tiles);
        EXPECT_TRUE(inPage<QLabel>(page, c.typeName == "Spelling"     ? "spellingNote"
                                         : c.typeName == "Word order" ? "orderNote"
                                                                      : "choiceNote")
                        ->isHidden());

        editor.click(c.save);
        EXPECT_EQ(editor.asker.told, std::vector<QString>{});
        const std::optional<game::KindRead> read = game::readKindLevel("1");
        ASSERT_TRUE(read && read->level);
        EXPECT_EQ(*read->level, c.level);
        EXPECT_EQ(rt::fileExists(game::picturePath("1", 1)), c.picture);
        EXPECT_EQ(findingsOf("1"), std::vector<std::string>{});
        ASSERT_EQ(editor.window->levels()->levels().size(), 1U);
        EXPECT_EQ(editor.window->levels()->levels().front().typeName, c.typeName);
        EXPECT_EQ(editor.texts(), std::vector<QString>{c.text});

        // Opened again, the page holds the level as it was made.
        editor.window->newPictureLevel();
        editor.window->editLevel(1);
        const std::optional<editor::LevelDraft> shown = editor.window->document().levelDraft();
        ASSERT_TRUE(shown);
        EXPECT_EQ(editor::kindLevelOf(*shown), c.level);
        editor.window->document().undoStack()->undo();
        EXPECT_FALSE(game::levelExists(1));
        EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
    }
}

// A level the game refuses opens with what its file holds and the reader's
// reason under it; it is not saved so, and once mended it is.
TEST(EditorKinds, ARefusedLevelOpensWithItsReasonAndNothingIsLost) {
    Editor editor;
    const std::string file = "Exercise: spell word\r\nSound text: Apple\r\nExtra letters: q\r\n";
    writeBytes("GameData/Levels/1/datelevel.txt", file);
    pictureFile(QStringLiteral("GameData/Levels/1/image1.png"), Qt::red);
    editor.open();
    editor.window->editLevel(1);
    const auto* word = editor.find<QLineEdit>("spellingWord");
    EXPECT_EQ(word->text(), QStringLiteral("Apple"));
    EXPECT_EQ(editor.find<QLineEdit>("extraLetters")->text(), QStringLiteral("q"));
    const auto* note = editor.find<QLabel>("spellingNote");
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("The word to spell may hold only the letters a-z."));
    EXPECT_EQ(editor.window->levels()->levels().front().problems,
              QStringList{QString::fromStdString(
                  game::kindProblemText(game::KindProblem::WordNotLetters))});

    editor.click("saveSpelling");
    ASSERT_EQ(editor.asker.told.size(), 1U);
    EXPECT_TRUE(editor.asker.told[0].contains(
        QStringLiteral("refuse this level, so it was not saved:\n• The word to spell may hold")))
        << editor.asker.told[0].toStdString();
    EXPECT_EQ(readBytes("GameData/Levels/1/datelevel.txt"), file);
    EXPECT_EQ(word->text(), QStringLiteral("Apple"));

    editor.type("spellingWord", QStringLiteral("apple"));
    EXPECT_TRUE(note->isHidden());
    editor.click("saveSpelling");
    EXPECT_EQ(editor.asker.told.size(), 1U);
    EXPECT_EQ(*game::readKindLevel("1")->level,
              (game::KindLevel{game::SpellingLevel{"apple", "q"}}));
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

// Every control of the three pages has a name a screen reader says, Tab
// reaches it, and its text fits it without the page scrolling sideways.
TEST(EditorKinds, EveryControlIsNamedReachedByTabAndFits) {
    Editor editor;
    editor.open();
    const struct {
        const char* action;
        const char* first;
        const char* scroll;
    } pages[] = {
        {"newSpelling", "spellingWord", "spellingScroll"},
        {"newOrder", "orderSentence", "orderScroll"},
        {"newChoice", "choiceWord", "choiceScroll"},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.action);
        startNew(editor, p.action);
        auto* scroll = editor.find<QScrollArea>(p.scroll);
        ASSERT_TRUE(scroll->isVisible());
        QWidget* page = scroll->widget();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

        std::set<QWidget*> controls;
        for (QWidget* widget : page->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(editor.window.get()) || !widget->isEnabled() ||
                (widget->focusPolicy() & Qt::TabFocus) == 0 ||
                qobject_cast<QScrollArea*>(widget) != nullptr || widget->inherits("QScrollBar"))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
            controls.insert(widget);
        }
        ASSERT_FALSE(controls.empty());

        // Round the page by Tab; one of a group of radio buttons stands for
        // the group, whose arrow keys go on from there.
        editor.find(p.first)->setFocus();
        std::set<QWidget*> reached;
        bool radio = false;
        for (int step = 0; step < 60; ++step) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            reached.insert(focused);
            radio = radio || qobject_cast<QRadioButton*>(focused) != nullptr;
            QTest::keyClick(focused, Qt::Key_Tab);
        }
        for (QWidget* control : controls)
            if (qobject_cast<QRadioButton*>(control) == nullptr) {
                EXPECT_EQ(reached.count(control), 1U) << control->objectName().toStdString();
            }
        EXPECT_EQ(radio, std::string(p.action) == "newChoice");

        for (const ClippedText& clipped : clippedTexts(page))
            ADD_FAILURE() << clipped.describe().toStdString();
        EXPECT_LE(page->minimumSizeHint().width(), scroll->viewport()->width());
    }
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's window: picture levels from the library and from
// dropped files, sentence levels from a bracketed sentence, moving and
// deleting levels, each undone and done again through the undo stack.
#include "editor_fixture.h"

#include "game/level.h"
#include "game/levelcheck.h"
#include "game/paths.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <gtest/gtest.h>
#include <map>

namespace {

std::vector<std::string> findingsOf(const std::string& level) {
    std::vector<std::string> found;
    for (const game::LevelFinding& finding : game::checkLevels().findings) {
        if (finding.level == level)
            found.push_back(finding.reason);
    }
    return found;
}

TEST(EditorLevels, APictureLevelFromTheLibraryIsSavedAndUndone) {
    Editor editor;
    makePictureLevel(1, 2, "dog");
    editor.open();
    editor.window->newPictureLevel();
    editor.type("word", QStringLiteral("cat"));
    editor.click("hear");
    EXPECT_EQ(editor.voices.spoken, std::vector<std::string>{"cat"});

    // The library's cat goes into cell 4, and the rest is filled around it.
    editor.window->picturePage()->cells()->setCurrent(3);
    editor.type("librarySearch", QStringLiteral("cat"));
    QTest::keyClick(editor.find("librarySearch"), Qt::Key_Return);
    auto* results = editor.find<QListWidget>("libraryResults");
    ASSERT_GT(results->count(), 0);
    EXPECT_EQ(results->item(0)->text(), QStringLiteral("cat"));
    QTest::keyClick(results, Qt::Key_Return);
    EXPECT_FALSE(editor.pictures().files[3].isEmpty());
    QTest::keyClick(editor.cell(4), Qt::Key_Space);
    EXPECT_EQ(editor.pictures().answer, 4);
    editor.click("fillRest");
    for (const QString& file : editor.pictures().files)
        EXPECT_FALSE(file.isEmpty());
    EXPECT_EQ(editor.pictures().answer, 4);

    editor.click("save");
    EXPECT_EQ(editor.asker.told, std::vector<QString>{});
    EXPECT_EQ(editor.numbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(game::readLevel("2").sound, "cat");
    EXPECT_EQ(game::readLevel("2").answerText, "4");
    EXPECT_EQ(findingsOf("2"), std::vector<std::string>{});
    EXPECT_TRUE(editor.window->notice().contains(QStringLiteral("reload icon")));
    EXPECT_EQ(editor.window->document().level(), 2);

    editor.window->document().undoStack()->undo();
    EXPECT_FALSE(game::levelExists(2));
    EXPECT_EQ(editor.numbers(), std::vector<int>{1});
    editor.window->document().undoStack()->redo();
    EXPECT_EQ(game::readLevel("2").sound, "cat");
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

TEST(EditorLevels, DroppedFilesFillTheCellsAndTheKeysRearrangeThem) {
    Editor editor;
    editor.open();
    const QString outside = QString::fromStdString(editor.cwd.path()) + "/Downloads/";
    QStringList files;
    for (int k = 1; k <= 15; ++k)
        files << pictureFile(outside +
                                 QStringLiteral("photo%1.%2").arg(k).arg(k % 2 ? "png" : "jpg"),
                             QColor::fromHsv(k * 23, 200, 220), k % 2 ? "png" : "jpeg");
    // A text file that calls itself a picture is refused, and nothing moves.
    writeBytes((outside + "notes.png").toStdString(), "not a picture at all");

    editor.window->newPictureLevel();
    editor.type("word", QStringLiteral("rainbow"));
    ASSERT_TRUE(dropFiles(editor.cell(1), files.mid(0, 14)));
    ASSERT_TRUE(dropFiles(editor.cell(15), {outside + "notes.png"}));
    ASSERT_EQ(editor.asker.told.size(), 1U);
    EXPECT_TRUE(editor.pictures().files[14].isEmpty());
    ASSERT_TRUE(dropFiles(editor.cell(15), {files[14]}));
    for (const QString& file : editor.pictures().files) {
        // Every picture that came in is stored as PNG in the game folder.
        EXPECT_TRUE(file.endsWith(QStringLiteral(".png"))) << file.toStdString();
        EXPECT_FALSE(file.startsWith(outside)) << file.toStdString();
    }

    // Dragging cell 1 onto cell 2 trades their pictures.
    const QString first = editor.pictures().files[0];
    const QString second = editor.pictures().files[1];
    QMimeData cellDrag;
    cellDrag.setData(QString::fromLatin1(PictureCell::kCellMime), "0");
    ASSERT_TRUE(dropOn(editor.cell(2), &cellDrag));
    EXPECT_EQ(editor.pictures().files[0], second);
    EXPECT_EQ(editor.pictures().files[1], first);

    // Space marks cell 2; Ctrl+Down carries it, mark and all, to cell 7.
    editor.cell(2)->setFocus();
    QTest::keyClick(editor.cell(2), Qt::Key_Space);
    QTest::keyClick(editor.cell(2), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(editor.pictures().answer, 7);
    EXPECT_EQ(editor.pictures().files[6], first);
    EXPECT_TRUE(editor.cell(7)->hasFocus());
    EXPECT_TRUE(editor.cell(7)->accessibleName().contains(QStringLiteral("right picture")));

    editor.click("save");
    EXPECT_EQ(editor.asker.told.size(), 1U);
    EXPECT_EQ(game::readLevel("1").answerText, "7");
    EXPECT_EQ(findingsOf("1"), std::vector<std::string>{});
    editor.window->document().undoStack()->undo();
    EXPECT_FALSE(game::levelExists(1));
}

TEST(EditorLevels, ASentenceLevelFromABracketedSentence) {
    Editor editor;
    editor.open();
    editor.window->newSentenceLevel();
    const std::vector<QString> others{"in", "under", "at", "by", "up", "of", "to"};
    for (std::size_t k = 0; k < others.size(); ++k)
        editor.type(QStringLiteral("other_%1").arg(k + 1).toLatin1().constData(), others[k]);

    // A sentence without its brackets is explained, and not saved.
    editor.type("sentence", QStringLiteral("The cat is on the mat."));
    EXPECT_FALSE(editor.find<QLabel>("sentenceNote")->text().isEmpty());
    editor.click("saveSentence");
    EXPECT_EQ(editor.asker.told.size(), 1U);
    EXPECT_FALSE(game::levelExists(1));

    editor.type("sentence", QStringLiteral("The cat is [on] the mat."));
    EXPECT_TRUE(editor.find<QLabel>("sentenceNote")->text().isEmpty());
    editor.click("saveSentence");
    ASSERT_EQ(editor.asker.told.size(), 1U);
    const game::LevelDescription level = game::readLevel("1");
    EXPECT_EQ(level.type, game::ExerciseType::Sentence);
    EXPECT_EQ(level.before, "The cat is");
    EXPECT_EQ(level.after, "the mat.");
    EXPECT_EQ(level.options.at(std::size_t(std::stoi(level.answerText) - 1)), "on");
    EXPECT_EQ(findingsOf("1"), std::vector<std::string>{});

    // Opened again, it reads as it was typed.
    editor.window->newPictureLevel();
    editor.window->editLevel(1);
    EXPECT_EQ(editor.window->sentencePage()->form().sentence,
              QStringLiteral("The cat is [on] the mat."));
    editor.window->document().undoStack()->undo();
    EXPECT_FALSE(game::levelExists(1));
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

TEST(EditorLevels, ALevelTheGameWouldRefuseIsNotSavedAndNothingIsLost) {
    Editor editor;
    editor.open();
    editor.window->newPictureLevel();
    editor.type("word", QStringLiteral("cat"));
    editor.click("save");
    ASSERT_EQ(editor.asker.told.size(), 1U);
    EXPECT_TRUE(editor.asker.told[0].contains(QStringLiteral("refuse")));
    EXPECT_FALSE(game::levelExists(1));
    EXPECT_EQ(editor.pictures().word, QStringLiteral("cat"));
    EXPECT_EQ(editor.window->document().undoStack()->count(), 0);
}

TEST(EditorLevels, MovingAndDeletingRenumberAndUndoPutsThemBack) {
    Editor editor;
    makePictureLevel(1, 1, "cat");
    makePictureLevel(2, 1, "dog");
    makePictureLevel(3, 1, "sun");
    editor.open();
    EXPECT_EQ(editor.texts(), (std::vector<QString>{"cat", "dog", "sun"}));

    editor.window->editLevel(1);
    editor.window->moveLevel(1);
    EXPECT_EQ(editor.texts(), (std::vector<QString>{"dog", "cat", "sun"}));
    EXPECT_EQ(editor.window->document().level(), 2);
    EXPECT_EQ(game::readLevel("2").sound, "cat");
    editor.window->document().undoStack()->undo();
    EXPECT_EQ(editor.texts(), (std::vector<QString>{"cat", "dog", "sun"}));
    EXPECT_EQ(game::readLevel("1").sound, "cat");

    // The confirmation names the level; "no" keeps it.
    editor.window->editLevel(2);
    editor.asker.answers = {false, true};
    editor.window->deleteLevel();
    ASSERT_EQ(editor.asker.questions.size(), 1U);
    EXPECT_EQ(editor.asker.questions[0], QStringLiteral("Delete level 2 (dog)?"));
    EXPECT_EQ(editor.numbers(), (std::vector<int>{1, 2, 3}));
    editor.window->deleteLevel();
    EXPECT_EQ(editor.texts(), (std::vector<QString>{"cat", "sun"}));
    EXPECT_FALSE(game::levelExists(3));
    editor.window->document().undoStack()->undo();
    EXPECT_EQ(editor.texts(), (std::vector<QString>{"cat", "dog", "sun"}));

    editor.window->editLevel(3);
    editor.window->duplicateLevel();
    EXPECT_EQ(editor.texts(), (std::vector<QString>{"cat", "dog", "sun", "sun"}));
    editor.window->document().undoStack()->undo();
    EXPECT_EQ(editor.numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

// Every file of a level folder, by name, as it is on disk.
std::map<std::string, std::string> levelFiles(int n) {
    std::map<std::string, std::string> files;
    const QDir folder(QString::fromStdString(game::levelFolder(std::to_string(n))));
    for (const QString& name : folder.entryList(QDir::Files))
        files[name.toStdString()] = readFile(folder.filePath(name).toStdString());
    return files;
}

// However a grown-up chooses a level in the list, the page opens it and
// Delete removes that one and no other.
TEST(EditorLevels, TheLevelChosenInTheListIsTheOneOpenedAndDeleted) {
    enum class Way { Click, DoubleClick, ArrowKey, FilteredClick };
    for (const Way way : {Way::Click, Way::DoubleClick, Way::ArrowKey, Way::FilteredClick}) {
        SCOPED_TRACE(int(way));
        Editor editor;
        makePictureLevel(1, 1, "elephant");
        makePictureLevel(2, 2, "giraffe");
        makePictureLevel(3, 3, "zebra");
        editor.open();
        const auto first = levelFiles(1);
        const auto third = levelFiles(3);
        auto* list = editor.find<QTableView>("levels");
        ASSERT_EQ(editor.window->document().level(), 1);
        const auto rowCentre = [&](int row) {
            return list->visualRect(list->model()->index(row, LevelListModel::Text)).center();
        };
        switch (way) {
        case Way::Click:
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(1));
            break;
        case Way::DoubleClick:
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(1));
            break;
        case Way::ArrowKey:
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Down);
            break;
        case Way::FilteredClick:
            editor.type("filterWord", QStringLiteral("gir"));
            // Filtering alone chooses nothing.
            EXPECT_EQ(editor.window->document().level(), 1);
            ASSERT_EQ(list->model()->rowCount(), 1);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(0));
            break;
        }
        EXPECT_EQ(editor.window->document().level(), 2);
        EXPECT_EQ(editor.find<QLineEdit>("word")->text(), QStringLiteral("giraffe"));
        EXPECT_EQ(editor.find<QLabel>("heading")->text(),
                  QStringLiteral("Level 2, a picture level"));

        editor.asker.answers = {true};
        list->setFocus();
        QTest::keyClick(editor.window.get(), Qt::Key_Delete, Qt::ControlModifier);
        ASSERT_EQ(editor.asker.questions.size(), 1U);
        EXPECT_EQ(editor.asker.questions[0], QStringLiteral("Delete level 2 (giraffe)?"));
        EXPECT_EQ(editor.numbers(), (std::vector<int>{1, 2}));
        EXPECT_EQ(levelFiles(1), first);
        EXPECT_EQ(levelFiles(2), third);
        EXPECT_FALSE(game::levelExists(3));
        EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
    }
}

// Leaving a page with changes asks first; "Cancel" keeps the page and the
// list's highlight on the level being edited.
TEST(EditorLevels, ChoosingAnotherLevelAsksBeforeChangesAreLost) {
    Editor editor;
    makePictureLevel(1, 1, "elephant");
    makePictureLevel(2, 2, "giraffe");
    editor.open();
    auto* list = editor.find<QTableView>("levels");
    editor.type("word", QStringLiteral("elk"));
    const auto highlighted = [&] {
        return list->currentIndex().data(LevelListModel::kNumberRole).toInt();
    };
    const QPoint second = list->visualRect(list->model()->index(1, LevelListModel::Text)).center();

    editor.asker.answers = {false};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    QApplication::processEvents();
    ASSERT_EQ(editor.asker.questions.size(), 1U);
    EXPECT_EQ(editor.asker.questions[0], QStringLiteral("Level 1 has changes that are not saved."));
    EXPECT_EQ(editor.window->document().level(), 1);
    EXPECT_EQ(editor.find<QLineEdit>("word")->text(), QStringLiteral("elk"));
    EXPECT_EQ(highlighted(), 1);
    EXPECT_EQ(list->selectionModel()->selectedRows().size(), 1);
    EXPECT_TRUE(list->selectionModel()->isRowSelected(0, {}));

    editor.asker.answers = {true};
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(editor.window->document().level(), 2);
    EXPECT_EQ(editor.find<QLineEdit>("word")->text(), QStringLiteral("giraffe"));
    EXPECT_EQ(highlighted(), 2);
    EXPECT_EQ(game::readLevel("1").sound, "elephant");
}

TEST(EditorLevels, TheListFiltersByWordAndByProblem) {
    Editor editor;
    makePictureLevel(1, 1, "cat");
    makePictureLevel(2, 1, "dog", 14); // a picture is missing
    makePictureLevel(3, 1, "catfish");
    editor.open();
    auto* list = editor.find<QTableView>("levels");
    ASSERT_NE(list, nullptr);
    const auto shown = [&] {
        std::vector<int> numbers;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            numbers.push_back(
                list->model()->index(row, 0).data(LevelListModel::kNumberRole).toInt());
        return numbers;
    };
    EXPECT_FALSE(editor.window->levels()->levels()[1].problems.isEmpty());
    editor.type("filterWord", QStringLiteral("cat"));
    EXPECT_EQ(shown(), (std::vector<int>{1, 3}));
    editor.type("filterWord", QString());
    editor.find<QComboBox>("filterProblems")->setCurrentIndex(1);
    EXPECT_EQ(shown(), std::vector<int>{2});
    editor.find<QComboBox>("filterProblems")->setCurrentIndex(2);
    EXPECT_EQ(shown(), (std::vector<int>{1, 3}));
}

TEST(EditorLevels, AnEmptyFolderIsSeededWithTheStarterPack) {
    Editor editor;
    // A small stand-in for the starter pack, beside the data folder.
    QTemporaryDir pack;
    const std::string starter = pack.path().toStdString() + "/GameData";
    writeBytes(starter + "/Levels/1/datelevel.txt",
               "Exercise: make propositions\r\nSound text: Hi\r\nRight word: 1\r\n");
    editor.open(QString::fromStdString(starter));
    EXPECT_TRUE(game::levelExists(1));
    EXPECT_EQ(editor.numbers(), std::vector<int>{1});
    EXPECT_FALSE(editor.window->notice().isEmpty());
}

// The grown-up writes the word's meaning in the computer's language: the save
// changes that line alone, an emptied field removes it, and a meaning the
// game could not keep is refused with the reason, nothing typed lost.
TEST(EditorLevels, TheMeaningInTheComputersLanguageIsSavedBesideTheOthers) {
    Editor editor;
    makePictureLevel(1, 2, "apple");
    const std::string glosses = "GameData/Levels/1/glosses.txt";
    const std::string kept = "es\tmanzana\r\nde\tApfel\tAp-fel\r\nja\t\u6797\u6A8E\r\n";
    writeFile(glosses, kept);
    editor.glossLanguage = QStringLiteral("de");
    editor.open();
    ASSERT_EQ(editor.window->document().level(), 1);

    auto* gloss = editor.find<QLineEdit>("gloss");
    auto* label = editor.find<QLabel>("glossLabel");
    ASSERT_TRUE(gloss->isVisible());
    EXPECT_EQ(label->text(), QStringLiteral("Meaning in Deutsch:"));
    EXPECT_EQ(label->buddy(), gloss);
    EXPECT_GE(label->width(), label->sizeHint().width()) << "the label is not cut off";
    EXPECT_GE(gloss->width(), 150);
    EXPECT_EQ(gloss->accessibleName(), QStringLiteral("Meaning in Deutsch"));
    EXPECT_FALSE(gloss->accessibleDescription().isEmpty());
    EXPECT_EQ(gloss->text(), QStringLiteral("Apfel"));
    editor.find("hear")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), gloss) << "Tab leads from the word to its meaning";

    editor.click("save");
    EXPECT_EQ(readFile(glosses), kept) << "an unchanged meaning leaves the file as it was";

    editor.type("gloss", QStringLiteral("Apfelbaum"));
    editor.click("save");
    EXPECT_EQ(readFile(glosses), "es\tmanzana\r\nde\tApfelbaum\r\nja\t\u6797\u6A8E\r\n");

    const std::string saved = readFile(glosses);
    const QString tooLong(61, QLatin1Char('x'));
    for (const auto& [typed, reason] :
         {std::pair{tooLong,
                    "The meaning in Deutsch is 61 characters long; a level keeps at most 60."},
          std::pair{QStringLiteral("Ap\tfel"), "The meaning in Deutsch holds a tab"}}) {
        editor.asker.told.clear();
        gloss->selectAll();
        gloss->insert(typed);
        editor.click("save");
        ASSERT_EQ(editor.asker.told.size(), 1U);
        EXPECT_TRUE(editor.asker.told[0].contains(QString::fromLatin1(reason)))
            << editor.asker.told[0].toStdString();
        EXPECT_EQ(gloss->text(), typed) << "nothing typed is lost";
        EXPECT_EQ(readFile(glosses), saved);
    }

    editor.type("gloss", QString());
    editor.click("save");
    EXPECT_EQ(readFile(glosses), "es\tmanzana\r\nja\t\u6797\u6A8E\r\n");
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

// English needs no gloss: with English as the computer's language there is
// no field, and the level's glosses stay as they are through a save.
TEST(EditorLevels, AnEnglishComputerHasNoMeaningFieldAndKeepsTheGlosses) {
    Editor editor;
    makePictureLevel(1, 2, "apple");
    writeFile("GameData/Levels/1/glosses.txt", "de\tApfel\n");
    editor.glossLanguage = QStringLiteral("en");
    editor.open();
    EXPECT_FALSE(editor.find("gloss")->isVisible());
    EXPECT_FALSE(editor.find("glossLabel")->isVisible());
    editor.type("word", QStringLiteral("apples"));
    editor.click("save");
    EXPECT_EQ(game::readLevel("1").sound, "apples");
    EXPECT_EQ(readFile("GameData/Levels/1/glosses.txt"), "de\tApfel\n");
}

// Every control the keyboard can reach has a name a screen reader can say.
TEST(EditorLevels, EveryControlHasAnAccessibleName) {
    Editor editor;
    makePictureLevel(1, 1, "cat");
    editor.open();
    for (bool picture : {true, false}) {
        if (picture)
            editor.window->newPictureLevel();
        else
            editor.window->newSentenceLevel();
        for (QWidget* widget : editor.window->findChildren<QWidget*>()) {
            if (!widget->isVisibleTo(editor.window.get()) || widget->focusPolicy() == Qt::NoFocus ||
                qobject_cast<QScrollArea*>(widget) != nullptr || widget->inherits("QScrollBar"))
                continue;
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(face, nullptr);
            EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
                << widget->metaObject()->className() << " " << widget->objectName().toStdString();
        }
    }
}

} // namespace

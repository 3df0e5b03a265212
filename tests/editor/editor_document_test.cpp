// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's document, without a window: which level is on the page, whether
// its draft holds changes that are not saved, the undo stack, and the signals
// the window follows, through opening a folder, editing, saving, undoing,
// leaving a level and deleting or moving levels around the one on the page.
#include "editor/document.h"
#include "editor/errors.h"
#include "editor_fixture.h"
#include "support/tempcwd.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>
#include <gtest/gtest.h>

namespace {

using editor_test::pictureDraft;
using editor_test::sentenceDraft;
using Texts = std::vector<std::string>;

// Levels 1 "cat" and 2 "dog" (pictures) and 3 "The sun [is] hot.", written
// by a folder of their own that is gone before the document opens.
void writeThreeLevels() {
    editor::GameFolder folder;
    folder.saveLevel(1, pictureDraft("cat"), editor::Overwrite::Refuse);
    folder.saveLevel(2, pictureDraft("dog", 3, "dog"), editor::Overwrite::Refuse);
    folder.saveLevel(3, sentenceDraft("The sun", "is", "hot."), editor::Overwrite::Refuse);
}

const Texts kThree{"cat", "dog", "The sun ___ hot."};

// What the window would show of the document.
struct Shown {
    int level;
    bool modified;
    // undoStack()->index(): how many changes undo can take back.
    int undoable;
    Texts texts;
    // The word of a picture level, the typed sentence of a sentence level.
    std::string draft;
    // The signals of the step, in order.
    std::string signalNames;

    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << "level " << shown.level << (shown.modified ? ", modified" : "") << ", " << shown.undoable
        << " to undo, [";
    for (const std::string& text : shown.texts)
        *os << text << ";";
    *os << "], draft \"" << shown.draft << "\", signals " << shown.signalNames;
}

struct Step {
    const char* what;
    std::function<void(editor::Document&)> act;
    Shown after;
};

struct Scenario {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Scenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

std::string draftText(const editor::Document& document) {
    if (const auto* picture = std::get_if<editor::PictureDraft>(&document.draft()))
        return picture->word;
    return std::get<editor::TypedSentence>(document.draft()).sentence;
}

// The grown-up types another word for the picture level on the page.
void typeWord(editor::Document& document, const std::string& word) {
    auto draft = std::get<editor::PictureDraft>(document.draft());
    draft.word = word;
    document.changeDraft(draft);
}

void open(editor::Document& document) {
    document.open(QDir::currentPath(), std::string());
}

void undo(editor::Document& document) {
    document.undoStack()->undo();
}

void redo(editor::Document& document) {
    document.undoStack()->redo();
}

const std::vector<Scenario> kScenarios{
    {"AnEditIsUnsavedUntilItIsSavedAndUndoTakesTheSaveBack",
     {
         {"open", open, {1, false, 0, kThree, "cat", "folder,levels,draft,level"}},
         {"type", [](auto& d) { typeWord(d, "kitten"); }, {1, true, 0, kThree, "kitten", "edit"}},
         {"save",
          [](auto& d) { ASSERT_TRUE(d.save().change); },
          {1, false, 1, {"kitten", "dog", "The sun ___ hot."}, "kitten", "levels,draft,level"}},
         {"undo", undo, {1, false, 0, kThree, "cat", "levels,draft,level"}},
         {"redo",
          redo,
          {1, false, 1, {"kitten", "dog", "The sun ___ hot."}, "kitten", "levels,draft,level"}},
     }},
    {"LeavingALevelWithChangesLosesThemOnlyWhenDiscarded",
     {
         {"open", open, {1, false, 0, kThree, "cat", "folder,levels,draft,level"}},
         {"type", [](auto& d) { typeWord(d, "kitten"); }, {1, true, 0, kThree, "kitten", "edit"}},
         // Choosing the level on the page again is no leaving.
         {"choose it again", [](auto& d) { d.openLevel(1); }, {1, true, 0, kThree, "kitten", ""}},
         {"discard", [](auto& d) { d.discardChanges(); }, {1, false, 0, kThree, "kitten", ""}},
         {"choose 3",
          [](auto& d) { d.openLevel(3); },
          {3, false, 0, kThree, "The sun [is] hot.", "draft,level"}},
     }},
    {"ANewLevelSavedAfterTheLastAndUndoneStaysOnThePage",
     {
         {"open", open, {1, false, 0, kThree, "cat", "folder,levels,draft,level"}},
         {"new", [](auto& d) { d.newPictureLevel(); }, {0, false, 0, kThree, "", "draft,level"}},
         {"fill",
          [](auto& d) { d.changeDraft(pictureDraft("apple")); },
          {0, true, 0, kThree, "apple", "edit"}},
         {"save",
          [](auto& d) { ASSERT_TRUE(d.save().change); },
          {4,
           false,
           1,
           {"cat", "dog", "The sun ___ hot.", "apple"},
           "apple",
           "levels,draft,level"}},
         // The level went; what the page holds waits to be saved as new.
         {"undo", undo, {0, false, 0, kThree, "apple", "levels,level"}},
     }},
    {"ADraftTheGameWouldRefuseIsNotWrittenAndStaysUnsaved",
     {
         {"open", open, {1, false, 0, kThree, "cat", "folder,levels,draft,level"}},
         {"new sentence",
          [](auto& d) { d.newSentenceLevel(); },
          {0, false, 0, kThree, "", "draft,level"}},
         {"type without brackets",
          [](auto& d) {
              editor::TypedSentence typed;
              typed.sentence = "The cat is on the mat.";
              d.changeDraft(typed);
              const editor::SaveOutcome outcome = d.save();
              EXPECT_FALSE(outcome.change);
              EXPECT_NE(outcome.notALevel, "");
          },
          {0, true, 0, kThree, "The cat is on the mat.", "edit"}},
         {"bracket it, no other words",
          [](auto& d) {
              editor::TypedSentence typed;
              typed.sentence = "The cat is [on] the mat.";
              d.changeDraft(typed);
              const editor::SaveOutcome outcome = d.save();
              EXPECT_FALSE(outcome.change);
              EXPECT_FALSE(outcome.problems.empty());
          },
          {0, true, 0, kThree, "The cat is [on] the mat.", "edit"}},
     }},
    {"DeletingAndMovingKeepThePageOnTheLevelTheyLeaveThere",
     {
         {"open", open, {1, false, 0, kThree, "cat", "folder,levels,draft,level"}},
         {"choose 2", [](auto& d) { d.openLevel(2); }, {2, false, 0, kThree, "dog", "draft,level"}},
         // Level 3 takes the deleted level's number, and the page.
         {"delete 2",
          [](auto& d) { ASSERT_TRUE(d.deleteLevel()); },
          {2, false, 1, {"cat", "The sun ___ hot."}, "The sun [is] hot.", "levels,draft,level"}},
         {"undo", undo, {2, false, 0, kThree, "dog", "levels,draft,level"}},
         {"move down",
          [](auto& d) { ASSERT_TRUE(d.moveLevel(1)); },
          {3, false, 1, {"cat", "The sun ___ hot.", "dog"}, "dog", "levels,draft,level"}},
         {"move past the end",
          [](auto& d) { EXPECT_FALSE(d.moveLevel(1)); },
          {3, false, 1, {"cat", "The sun ___ hot.", "dog"}, "dog", ""}},
         // The last level deleted: the one before it is on the page.
         {"delete 3",
          [](auto& d) { ASSERT_TRUE(d.deleteLevel()); },
          {2, false, 2, {"cat", "The sun ___ hot."}, "The sun [is] hot.", "levels,draft,level"}},
         {"duplicate 2",
          [](auto& d) { ASSERT_TRUE(d.duplicateLevel()); },
          {3,
           false,
           3,
           {"cat", "The sun ___ hot.", "The sun ___ hot."},
           "The sun [is] hot.",
           "levels,draft,level"}},
         {"new level: nothing to delete",
          [](auto& d) {
              d.newPictureLevel();
              EXPECT_FALSE(d.deleteLevel());
          },
          {0, false, 3, {"cat", "The sun ___ hot.", "The sun ___ hot."}, "", "draft,level"}},
     }},
    {"AFolderThatCannotBeOpenedLeavesTheOpenOneAsItWas",
     {
         {"open", open, {1, false, 0, kThree, "cat", "folder,levels,draft,level"}},
         {"type", [](auto& d) { typeWord(d, "kitten"); }, {1, true, 0, kThree, "kitten", "edit"}},
         {"open a file",
          [](auto& d) {
              writeBytes("not-a-folder", "text");
              EXPECT_THROW(d.open(QStringLiteral("not-a-folder/GameData"), std::string()),
                           editor::EditorError);
              EXPECT_EQ(d.folder(), QDir::currentPath());
          },
          {1, true, 0, kThree, "kitten", ""}},
     }},
};

class DocumentScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(DocumentScenario, ShowsWhatEachStepLeaves) {
    TempCwd cwd;
    writeThreeLevels();
    editor::Document document(7);
    std::vector<std::string> emitted;
    const auto note = [&](const char* name) {
        return [&emitted, name] { emitted.push_back(name); };
    };
    QObject::connect(&document, &editor::Document::folderOpened, note("folder"));
    QObject::connect(&document, &editor::Document::levelsChanged, note("levels"));
    QObject::connect(&document, &editor::Document::draftReplaced, note("draft"));
    QObject::connect(&document, &editor::Document::levelChanged, note("level"));
    QObject::connect(&document, &editor::Document::draftEdited, note("edit"));
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.what);
        emitted.clear();
        step.act(document);
        Texts texts;
        for (const editor::LevelSummary& level : document.levels())
            texts.push_back(level.text);
        std::string signalNames;
        for (const std::string& name : emitted)
            signalNames += (signalNames.empty() ? "" : ",") + name;
        EXPECT_EQ((Shown{document.level(), document.isModified(), document.undoStack()->index(),
                         texts, draftText(document), signalNames}),
                  step.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Steps, DocumentScenario, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.name);
                         });

// An empty folder gets the starter levels, and the first of them is on the
// page; without a starter pack it opens empty, with a new picture level.
TEST(Document, AnEmptyFolderOpensSeededOrWithANewLevel) {
    TempCwd cwd;
    QTemporaryDir pack;
    const std::string starter = pack.path().toStdString() + "/GameData";
    {
        TempCwd packFolder(pack.path());
        {
            editor::GameFolder folder;
            folder.saveLevel(1, pictureDraft("owl"), editor::Overwrite::Refuse);
        }
        ASSERT_TRUE(QDir().rename(QStringLiteral("GameData"), QString::fromStdString(starter)));
    }
    editor::Document document(7);
    EXPECT_EQ(document.open(QDir::current().filePath(QStringLiteral("seeded")), starter),
              editor::SeedOutcome::Seeded);
    EXPECT_EQ(document.level(), 1);
    EXPECT_EQ(draftText(document), "owl");

    EXPECT_EQ(document.open(QDir::current().filePath(QStringLiteral("empty")), std::string()),
              editor::SeedOutcome::NoStarterPack);
    EXPECT_TRUE(document.levels().empty());
    EXPECT_EQ(document.level(), 0);
    EXPECT_TRUE(document.isPicture());
    EXPECT_EQ(document.nextNumber(), 1);
}

} // namespace

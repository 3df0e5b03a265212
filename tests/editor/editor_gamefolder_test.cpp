// SPDX-License-Identifier: GPL-3.0-or-later
// Changing levels: save, new, duplicate, delete, move and insert, each undone
// and done again; the level numbers stay without gaps, and the answers and
// the practice schedule in the progress store follow their level.
#include "editor/errors.h"
#include "editor/gamefolder.h"
#include "editor_fixture.h"
#include "game/level.h"
#include "game/levelcheck.h"
#include "game/paths.h"
#include "progress/database.h"
#include "progress/store.h"
#include "support/tempcwd.h"

#include <QDir>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

using editor_test::pictureDraft;
using editor_test::sentenceDraft;

// The word or the text before the blank of each level, in order: which level
// is where.
std::vector<std::string> levelWords() {
    std::vector<std::string> words;
    // Counting stops at the first number without a level, so a gap cuts the list short: a
    // comparison with the full list of names also shows that the numbers run on from 1.
    for (int n = 1; game::levelExists(n); ++n) {
        const auto level = game::readLevel(std::to_string(n));
        // A picture level has no text before a blank, so the word it was drafted with stands for
        // it, as "apple" does below.
        words.push_back(level.type == game::ExerciseType::Picture ? level.sound : level.before);
    }
    return words;
}

using Words = std::vector<std::string>;

// Levels one to four, each a sentence level named by its text before the blank.
void writeFour(editor::GameFolder& folder) {
    int n = 0;
    // The order matters, since a new level may only take the number right after the last one.
    // Refuse also makes this throw if one of the four numbers is already in use.
    for (const char* name : {"one", "two", "three", "four"})
        folder.saveLevel(++n, sentenceDraft(name, "is", "here."), editor::Overwrite::Refuse);
}

TEST(GameFolder, SavesNewLevelsOnlyWithoutAGapAndReplacesOnlyWhenTold) {
    TempCwd cwd;
    editor::GameFolder folder;
    folder.saveLevel(1, sentenceDraft("one", "is", "here."), editor::Overwrite::Refuse);
    // With only level 1 there, saving level 3 would leave number 2 empty.
    EXPECT_THROW(
        folder.saveLevel(3, sentenceDraft("three", "is", "here."), editor::Overwrite::Refuse),
        editor::EditorError);
    try {
        // A try block rather than EXPECT_THROW, because the message is checked too. ADD_FAILURE
        // records the failure without throwing, so it does not end up in the handler below.
        folder.saveLevel(1, sentenceDraft("other", "is", "here."), editor::Overwrite::Refuse);
        ADD_FAILURE() << "replaced without being told";
    } catch (const editor::EditorError& e) {
        EXPECT_NE(std::string(e.what()).find("exists already"), std::string::npos);
    }
    // A draft the game would refuse is not written, and says why.
    auto bad = sentenceDraft("two", "is", "here.");
    // Index 5 is the sixth word, and the message counts from one. The right answer sits in slot 2,
    // so this empties one of the wrong choices.
    bad.words[5].clear();
    try {
        folder.saveLevel(2, bad, editor::Overwrite::Refuse);
        ADD_FAILURE() << "saved a level the game would refuse";
    } catch (const editor::EditorError& e) {
        EXPECT_NE(std::string(e.what()).find("Word 6 is empty"), std::string::npos) << e.what();
    }
    // The refused saves left level 1 as it was and made no level 2.
    EXPECT_EQ(levelWords(), Words{"one"});

    // The returned Change is what undo and redo take; the same object serves for both, in turn.
    const auto replaced =
        folder.saveLevel(1, sentenceDraft("uno", "is", "here."), editor::Overwrite::Replace);
    EXPECT_EQ(levelWords(), Words{"uno"});
    EXPECT_EQ(replaced.description(), "Save level 1");
    folder.undo(replaced);
    EXPECT_EQ(levelWords(), Words{"one"});
    folder.redo(replaced);
    EXPECT_EQ(levelWords(), Words{"uno"});

    const auto added = folder.saveLevel(2, pictureDraft("apple"), editor::Overwrite::Refuse);
    EXPECT_EQ(levelWords(), (Words{"uno", "apple"}));
    folder.undo(added);
    EXPECT_EQ(levelWords(), Words{"uno"});
    // levelWords only asks whether a level exists, so the folder itself is looked for as well:
    // undoing a new level must not leave its directory behind.
    EXPECT_FALSE(QDir("GameData/Levels/2").exists());
    folder.redo(added);
    EXPECT_EQ(levelWords(), (Words{"uno", "apple"}));
}

TEST(GameFolder, RenumbersWithoutGapsAndUndoesEachChange) {
    TempCwd cwd;
    editor::GameFolder folder;
    writeFour(folder);
    struct Case {
        const char* what;
        std::function<editor::Change()> change;
        Words after;
        int selected;
    };
    // The lambdas only run in the loop below, each on the four levels the case before it has
    // restored. A move's target is the place in the finished order: moving 1 to 3 takes "one" out,
    // leaving two, three, four, and puts it back third, giving two, three, one, four. After
    // deleting the last level the selection falls back to 3, as 4 is gone.
    const Case cases[] = {
        {"delete the second", [&] { return folder.deleteLevel(2); }, {"one", "three", "four"}, 2},
        {"delete the last", [&] { return folder.deleteLevel(4); }, {"one", "two", "three"}, 3},
        {"move up", [&] { return folder.moveLevel(1, 3); }, {"two", "three", "one", "four"}, 3},
        {"move down", [&] { return folder.moveLevel(4, 2); }, {"one", "four", "two", "three"}, 2},
        {"duplicate after itself",
         [&] { return folder.duplicateLevel(2, 3); },
         {"one", "two", "two", "three", "four"},
         3},
        {"duplicate to the end",
         [&] { return folder.duplicateLevel(1, 5); },
         {"one", "two", "three", "four", "one"},
         5},
        {"insert two in the middle",
         [&] {
             // The drafts take numbers 2 and 3 in the order given, "two" moves from 2 to 4, and
             // the first inserted level is the one selected.
             return folder.insertLevels(
                 2, {sentenceDraft("new", "is", "here."), pictureDraft("apple")});
         },
         {"one", "new", "apple", "two", "three", "four"},
         2},
    };
    const Words before{"one", "two", "three", "four"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const editor::Change change = c.change();
        EXPECT_EQ(levelWords(), c.after);
        EXPECT_EQ(change.levelAfter(), c.selected);
        EXPECT_TRUE(game::checkLevels().findings.empty());
        folder.undo(change);
        EXPECT_EQ(levelWords(), before);
        folder.redo(change);
        EXPECT_EQ(levelWords(), c.after);
        // The second undo shows that a redone change can be taken back again, and it returns the
        // folder to the order the next case starts from.
        folder.undo(change);
        EXPECT_EQ(levelWords(), before);
    }
    // Just past the valid range for four levels: there is no level 5 to delete, a move keeps the
    // count at four so 5 is no place to move to, and inserting at 6 would leave 5 empty.
    EXPECT_THROW(folder.deleteLevel(5), editor::EditorError);
    EXPECT_THROW(folder.moveLevel(1, 5), editor::EditorError);
    EXPECT_THROW(folder.insertLevels(6, {pictureDraft("apple")}), editor::EditorError);
}

TEST(GameFolder, UndoStepsBackThroughAChainOfChanges) {
    TempCwd cwd;
    editor::GameFolder folder;
    writeFour(folder);
    std::vector<editor::Change> done;
    // Step by step the order becomes: two, three, four; then four, two, three; then four, apple,
    // three; then four, apple, three, apple.
    done.push_back(folder.deleteLevel(1));
    done.push_back(folder.moveLevel(3, 1));
    done.push_back(folder.saveLevel(2, pictureDraft("apple"), editor::Overwrite::Replace));
    done.push_back(folder.duplicateLevel(2, 4));
    EXPECT_EQ(levelWords(), (Words{"four", "apple", "three", "apple"}));
    // Newest first, because the level numbers in a change only fit the order it was made in. The
    // index is unsigned, so it is tested before it is lowered and the loop ends after 0. Redo runs
    // oldest first for the same reason.
    for (std::size_t i = done.size(); i-- > 0;)
        folder.undo(done[i]);
    EXPECT_EQ(levelWords(), (Words{"one", "two", "three", "four"}));
    for (const auto& change : done)
        folder.redo(change);
    EXPECT_EQ(levelWords(), (Words{"four", "apple", "three", "apple"}));
}

TEST(GameFolder, KeepsItsHiddenFolderForTheSessionOnlyAndClearsThoseOfKilledEditors) {
    TempCwd cwd;
    // What an editor killed earlier left: its lock is free.
    QDir().mkpath("GameData/.quillory-editor-dead01/level-1");
    writeBytes("GameData/.quillory-editor-dead01/lock", "");
    {
        editor::GameFolder folder;
        // Nothing has been called on the folder yet, so the clearing has to happen while it is
        // constructed.
        EXPECT_FALSE(QDir("GameData/.quillory-editor-dead01").exists());
        writeFour(folder);
        folder.deleteLevel(2);
        // QDir::Hidden is needed, since names that begin with a dot are otherwise left out of the
        // listing.
        EXPECT_EQ(
            QDir("GameData").entryList({".quillory-editor-*"}, QDir::Dirs | QDir::Hidden).size(),
            1);
        // A second editor on the same folder leaves the live one alone.
        editor::GameFolder other;
        EXPECT_EQ(
            QDir("GameData").entryList({".quillory-editor-*"}, QDir::Dirs | QDir::Hidden).size(),
            1);
    }
    // Both editors are destroyed by now, and their hidden folder must go with them, while the
    // levels keep the deletion made in the session.
    EXPECT_TRUE(
        QDir("GameData").entryList({".quillory-editor-*"}, QDir::Dirs | QDir::Hidden).isEmpty());
    EXPECT_EQ(levelWords(), (Words{"one", "three", "four"}));
}

// Rows of one table as "level:prompt" (answers) or "level" (others), sorted.
std::vector<std::string> rowsOf(const char* table) {
    progress::Connection connection;
    connection.openLocal("GameData/Data/progress.sqlite", "seat");
    const bool answers = std::string(table) == "answers";
    // Table and column names cannot be bound as query values, so they are put into the text; they
    // come only from this test's own constants. "ORDER BY level, 2" sorts by level and then by the
    // second selected column. For the other tables that column is the player, which does not
    // appear in the result.
    QSqlQuery query = progress::run(connection.db(), "reading",
                                    QString("SELECT level, %1 FROM %2 ORDER BY level, 2")
                                        .arg(answers ? "prompt" : "player")
                                        .arg(table));
    std::vector<std::string> rows;
    while (query.next())
        rows.push_back(query.value(0).toString().toStdString() +
                       (answers ? ":" + query.value(1).toString().toStdString() : ""));
    return rows;
}

TEST(GameFolder, AnswersAndPracticeFollowTheirLevels) {
    TempCwd cwd;
    editor::GameFolder folder;
    writeFour(folder);
    QDir().mkpath("GameData/Data");
    {
        // The store lives in its own block, so it is closed before the editor renumbers the rows.
        progress::Store store("GameData/Data");
        const QDateTime when = QDateTime::currentDateTimeUtc().addDays(-10);
        int n = 0;
        for (const char* word : {"one", "two", "three", "four"}) {
            progress::Answer a;
            a.level = ++n;
            // The prompt holds the level's first name and stays with the row, so "1:two" later
            // shows that the answer to "two" now belongs to level 1.
            a.prompt = word;
            a.chosen = "x";
            a.correct = false;
            a.firstTry = true; // a miss: the level goes into the practice
            a.answeredAt = when;
            ASSERT_TRUE(store.record(a));
        }
    }
    using Rows = std::vector<std::string>;
    const Rows answersBefore{"1:one", "2:two", "3:three", "4:four"};
    const Rows levelsBefore{"1", "2", "3", "4"};

    const auto moved = folder.moveLevel(1, 3);
    EXPECT_EQ(rowsOf("answers"), (Rows{"1:two", "2:three", "3:one", "4:four"}));
    // These rows show only numbers, and a move merely reorders the numbers 1 to 4, so the list
    // looks the same as before.
    EXPECT_EQ(rowsOf("level_results"), levelsBefore);
    EXPECT_EQ(rowsOf("practice"), levelsBefore);
    folder.undo(moved);
    EXPECT_EQ(rowsOf("answers"), answersBefore);

    // A deleted level's answers stay, under a level number no level has; its
    // practice goes, since the game would open it.
    const auto deleted = folder.deleteLevel(2);
    EXPECT_EQ(rowsOf("answers"), (Rows{"-1:two", "1:one", "2:three", "3:four"}));
    EXPECT_EQ(rowsOf("level_results"), (Rows{"-1", "1", "2", "3"}));
    EXPECT_EQ(rowsOf("practice"), (Rows{"1", "2", "3"}));
    // Another deletion keeps its answers apart from the first one's.
    const auto again = folder.deleteLevel(2);
    EXPECT_EQ(rowsOf("answers"), (Rows{"-2:three", "-1:two", "1:one", "2:four"}));
    // The later deletion is undone first, so "three" is back at 2 before "two" needs that number
    // again.
    folder.undo(again);
    folder.undo(deleted);
    EXPECT_EQ(rowsOf("answers"), answersBefore);
    EXPECT_EQ(rowsOf("level_results"), levelsBefore);
    EXPECT_EQ(rowsOf("practice"), levelsBefore);
    folder.redo(deleted);
    EXPECT_EQ(rowsOf("answers"), (Rows{"-1:two", "1:one", "2:three", "3:four"}));
    EXPECT_EQ(rowsOf("practice"), (Rows{"1", "2", "3"}));
    folder.undo(deleted);

    const auto inserted = folder.insertLevels(1, {pictureDraft("apple")});
    // Each answer moves up by one with its level, and the new level 1 has no row, as nobody has
    // answered it.
    EXPECT_EQ(rowsOf("answers"), (Rows{"2:one", "3:two", "4:three", "5:four"}));
    folder.undo(inserted);
    EXPECT_EQ(rowsOf("answers"), answersBefore);
}

TEST(GameFolder, AFolderWithoutAProgressDatabaseIsLeftWithoutOne) {
    TempCwd cwd;
    editor::GameFolder folder;
    writeFour(folder);
    // Deleting and undoing both renumber, so both would reach for the progress rows. SQLite by
    // default creates a missing file when it opens one, so the check below covers both directions.
    folder.undo(folder.deleteLevel(1));
    EXPECT_FALSE(QFileInfo::exists("GameData/Data/progress.sqlite"));
}

} // namespace

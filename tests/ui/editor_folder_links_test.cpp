// SPDX-License-Identifier: GPL-3.0-or-later
// The level editor's window on a levels folder that holds a link leading back
// to itself: the link is named once when the folder opens, and deleting a
// level before it works, naming the link again where a level takes its place.
#include "editor_fixture.h"

#include "game/paths.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

TEST(EditorFolderLinks, ALoopIsNamedAndDeletingALevelBeforeItWorks) {
    Editor editor;
    makePictureLevel(1, 1, "cat");
    makePictureLevel(2, 1, "dog");
    makePictureLevel(4, 1, "sun");
    ASSERT_EQ(::symlink("3", "GameData/Levels/3"), 0);
    editor.open();
    EXPECT_EQ(editor.numbers(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(editor.window->notice(),
              QStringLiteral("In GameData/Levels, the link '3' -> '3' leads back to itself, so "
                             "there is no level there; remove the link."));

    editor.window->editLevel(1);
    editor.asker.answers = {true};
    editor.window->deleteLevel();
    EXPECT_EQ(editor.asker.told, std::vector<QString>{});
    EXPECT_EQ(editor.texts(), (std::vector<QString>{"dog", "sun"}));
    EXPECT_EQ(editor.numbers(), (std::vector<int>{1, 3}));
    EXPECT_EQ(editor.window->notice(),
              QStringLiteral("Level 1 (cat) is deleted. GameData/Levels/3 was the link 3 -> 3, "
                             "which leads back to itself; level 3 takes its place, and Undo "
                             "brings it back."));

    editor.window->document().undoStack()->undo();
    EXPECT_EQ(editor.numbers(), (std::vector<int>{1, 2, 4}));
    EXPECT_FALSE(game::levelExists(3));
    EXPECT_EQ(editor.errors.messages, std::vector<std::string>{});
}

} // namespace

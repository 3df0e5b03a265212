// SPDX-License-Identifier: GPL-3.0-or-later
// The three further kinds of level: which files are well formed, what a
// right answer is, how their tiles first lie and how they move.
#include "game/exercisekinds.h"
#include "game/tileboard.h"
#include "support/tempcwd.h"

#include <QDir>
#include <gtest/gtest.h>

#include <fstream>
#include <set>

namespace {

void writeLevel(const std::string& bytes) {
    QDir().mkpath(QStringLiteral("GameData/Levels/1"));
    std::ofstream("GameData/Levels/1/datelevel.txt", std::ios::binary) << bytes;
}

TEST(ExerciseKinds, WellFormedFilesReadAndBrokenOnesSayWhy) {
    using game::KindProblem;
    const struct {
        const char* file;
        std::optional<KindProblem> problem;
    } cases[] = {
        {"Exercise: spell word\r\nSound text: cat\r\nExtra letters: xz\r\n", std::nullopt},
        {"Exercise: spell word\r\nSound text: cat\r\n", std::nullopt}, // no extra letters
        {"Exercise: spell word\r\n", KindProblem::NoWord},             // a missing line
        {"Exercise: spell word\r\nSound text: elephantsss\r\n", KindProblem::WordLength},
        {"Exercise: spell word\r\nSound text: at\r\n", KindProblem::WordLength},
        {"Exercise: spell word\r\nSound text: ca7\r\n", KindProblem::WordNotLetters},
        {"Exercise: spell word\r\nSound text: Cat\r\n", KindProblem::WordNotLetters},
        {"Exercise: spell word\r\nSound text: cat\r\nExtra letters: wxyz\r\n",
         KindProblem::ExtraNotLetters},
        {"Exercise: order words\r\nSound text: The cat sits on the mat.\r\n", std::nullopt},
        {"Exercise: order words\r\nSound text: Cats sleep.\r\n", KindProblem::TooFewWords},
        {"Exercise: order words\r\nSound text: a b c d e f g h i\r\n", KindProblem::TooManyWords},
        {"Exercise: order words\r\nSound text: The  cat sits.\r\n", KindProblem::SpacingNotSingle},
        {"Exercise: order words\r\nSound text: la la la\r\n", KindProblem::AllWordsAlike},
        {"Exercise: order words\r\nSound text: The cat\tsits on.\r\n",
         KindProblem::ControlCharacter},
        {"Exercise: choose word\r\nSound text: cat\r\nRight word: 2\r\n"
         "Word:   cot\r\nWord:   cat\r\nWord:   cut\r\nWord:   cap\r\n",
         std::nullopt},
        {"Exercise: choose word\r\nSound text: cat\r\nRight word: 5\r\n"
         "Word:   cot\r\nWord:   cat\r\nWord:   cut\r\nWord:   cap\r\n",
         KindProblem::RightNotANumber},
        {"Exercise: choose word\r\nSound text: cat\r\nRight word: 2\r\n"
         "Word:   cot\r\nWord:   cat\r\nWord:   cut\r\n",
         KindProblem::ChoiceWordEmpty},
        {"Exercise: choose word\r\nSound text: cat\r\nRight word: 1\r\n"
         "Word:   cot\r\nWord:   cat\r\nWord:   cut\r\nWord:   cap\r\n",
         KindProblem::RightWordDiffers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TempCwd cwd;
        writeLevel(c.file);
        const std::optional<game::KindRead> read = game::readKindLevel("1");
        ASSERT_TRUE(read.has_value());
        EXPECT_EQ(read->problem, c.problem);
        EXPECT_EQ(read->level.has_value(), !c.problem.has_value());
    }
    TempCwd cwd;
    writeLevel("Exercise: select picture\r\nRight picture: 1\r\nSound text: cat\r\n");
    EXPECT_FALSE(game::readKindLevel("1").has_value()) << "today's kinds are not these";
}

TEST(ExerciseKinds, WrittenLevelsReadBackTheSame) {
    const game::KindLevel levels[] = {
        game::SpellingLevel{"giraffe", "qz"},
        game::OrderLevel{"Is the cat on the mat?", {"Is", "the", "cat", "on", "the", "mat?"}},
        game::ChoiceLevel{"dog", 3, {"dig", "dot", "dog", "log"}},
    };
    for (const game::KindLevel& level : levels) {
        TempCwd cwd;
        std::string bytes;
        for (const std::string& line : game::kindLevelLines(level))
            bytes += line + "\r\n";
        writeLevel(bytes);
        const std::optional<game::KindRead> read = game::readKindLevel("1");
        ASSERT_TRUE(read && read->level) << bytes;
        EXPECT_EQ(*read->level, level) << bytes;
    }
    EXPECT_THROW(game::kindLevelLines(game::SpellingLevel{"ab", ""}), std::invalid_argument);
}

TEST(ExerciseKinds, OnlyTheTextFormedCountsAndASentenceNeverLiesInOrder) {
    const game::SpellingLevel apple{"apple", "x"};
    // The two p tiles may go either way round: the word formed is the same.
    EXPECT_TRUE(game::spellingIsRight(apple, {"a", "p", "p", "l", "e"}));
    EXPECT_FALSE(game::spellingIsRight(apple, {"a", "p", "l", "p", "e"}));
    EXPECT_FALSE(game::spellingIsRight(apple, {"a", "p", "p", "l"}));

    const game::OrderLevel sentence{"the dog sees the cat", {"the", "dog", "sees", "the", "cat"}};
    EXPECT_TRUE(game::orderIsRight(sentence, {"the", "dog", "sees", "the", "cat"}));
    EXPECT_FALSE(game::orderIsRight(sentence, {"the", "cat", "sees", "the", "dog"}));
    EXPECT_FALSE(game::orderIsRight(sentence, {"the", "dog", "sees", "the"}));

    // Three words of which two are equal have only three orders: the draw
    // must still never give the right one.
    const game::OrderLevel tight{"go go home", {"go", "go", "home"}};
    std::mt19937 random(7);
    for (int draw = 0; draw < 200; ++draw)
        EXPECT_FALSE(game::orderIsRight(tight, game::orderTiles(tight, random)));

    std::vector<std::string> tiles = game::spellingTiles(apple, random);
    std::multiset<std::string> letters(tiles.begin(), tiles.end());
    EXPECT_EQ(letters, (std::multiset<std::string>{"a", "p", "p", "l", "e", "x"}));
}

} // namespace

namespace {

// Tiles "c", "a", "t", "a" (an extra a) over three slots.
game::TileBoard catBoard() {
    return game::TileBoard({"c", "a", "t", "a"}, 3);
}

TEST(TileBoard, ClicksTypingDragsAndBackspaceMoveTilesAsAChildExpects) {
    using Texts = std::vector<std::string>;
    game::TileBoard board = catBoard();
    EXPECT_TRUE(board.type("c"));
    EXPECT_TRUE(board.type("a")); // the first "a" among the tiles
    EXPECT_EQ(board.slotOf(1), 1u);
    EXPECT_TRUE(board.place(2));
    EXPECT_TRUE(board.full());
    EXPECT_EQ(board.formed(), (Texts{"c", "a", "t"}));
    EXPECT_TRUE(game::spellingIsRight({"cat", "a"}, board.formed()));
    EXPECT_FALSE(board.place(3)) << "no free slot";
    EXPECT_FALSE(board.type("a")) << "no free slot";

    // Backspace takes the last one back; a click in a slot takes that one.
    EXPECT_TRUE(board.takeBackLast());
    EXPECT_EQ(board.formed(), (Texts{"c", "a", ""}));
    EXPECT_TRUE(board.takeBack(0));
    EXPECT_FALSE(board.takeBack(0)) << "the slot is free already";
    EXPECT_EQ(board.formed(), (Texts{"", "a", ""}));
    // The next placed tile fills the first free slot, not the end.
    EXPECT_TRUE(board.type("t"));
    EXPECT_EQ(board.formed(), (Texts{"t", "a", ""}));
    EXPECT_FALSE(board.type("x")) << "no such tile";
    EXPECT_FALSE(game::spellingIsRight({"cat", "a"}, board.formed()));

    // A drag onto a taken slot sends its tile back; a placed tile dragged
    // leaves the slot it came from.
    EXPECT_TRUE(board.placeAt(0, 0)); // "c" onto "t"
    EXPECT_EQ(board.formed(), (Texts{"c", "a", ""}));
    EXPECT_FALSE(board.slotOf(2).has_value());
    EXPECT_TRUE(board.placeAt(1, 2)); // "a" from slot 1 to slot 2
    EXPECT_EQ(board.formed(), (Texts{"c", "", "a"}));
    EXPECT_FALSE(board.placeAt(1, 2)) << "already there";
    EXPECT_FALSE(board.placeAt(9, 0));
    EXPECT_FALSE(board.placeAt(0, 9));
    // Either "a" in the middle spells the word.
    EXPECT_TRUE(board.placeAt(3, 1));
    EXPECT_TRUE(board.placeAt(1, 1));
    EXPECT_TRUE(board.placeAt(2, 2));
    EXPECT_TRUE(game::spellingIsRight({"cat", "a"}, board.formed()));
    while (board.takeBackLast()) {
    }
    EXPECT_EQ(board.formed(), (Texts{"", "", ""}));
}

} // namespace

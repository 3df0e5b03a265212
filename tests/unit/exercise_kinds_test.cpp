// SPDX-License-Identifier: GPL-3.0-or-later
// The three further kinds of level: which files are well formed, what a
// right answer is, and how their tiles first lie.
#include "game/exercisekinds.h"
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Rules stated without windows: the sentence drop zone and blank scan, shop
// prices and the token arithmetic, the greetings.
#include "game/greetings.h"
#include "game/sentence.h"
#include "game/shop.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace {

// Fixed numbers are fed to small functions that need no window, and the results are compared with
// tables. The sentence tests belong together: a word counts as the answer when its top equals the
// blank's top, so home positions must avoid that value and placeByClick must leave at most one
// word there. Options and shop items count from 1, which is why array indexes are one lower.
TEST(DropZone, CountsOnlyStrictlyInsideItsBounds) {
    struct Case {
        int left, top;
        bool in;
    };
    // The pairs step over each edge in turn, so a word is inside for left 368 to 497 and top 37 to
    // 56. The values just outside, such as 367 and 57, are refused.
    const Case cases[] = {
        {367, 45, false}, {368, 45, true}, {497, 45, true},  {498, 45, false},
        {400, 36, false}, {400, 37, true}, {400, 56, true},  {400, 57, false},
        {368, 37, true},  {497, 56, true}, {380, 35, false}, // the blank itself is outside
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::inDropZone(c.left, c.top), c.in) << c.left << "," << c.top;
}

TEST(DropZone, NoWordRestsInsideItOrOnTheBlanksTop) {
    for (const auto& home : game::kHomePositions) {
        EXPECT_FALSE(game::inDropZone(home.left, home.top));
        // scanBlank compares tops alone, so a home at this height would be read as an answer
        // although nobody moved the word.
        EXPECT_NE(home.top, game::kBlankTop);
    }
}

TEST(BlankScan, FindsTheLastOptionAtTheBlanksTop) {
    // The tops of two rows of four words, none in the blank. 0 means that no option was found.
    const std::array<int, 8> home{166, 166, 166, 166, 199, 199, 199, 199};
    EXPECT_EQ(game::scanBlank(home), 0);

    auto one = home;
    // Index 2 is the third option, so the result is 3.
    one[2] = 35;
    EXPECT_EQ(game::scanBlank(one), 3);

    auto two = one;
    two[6] = 35;
    EXPECT_EQ(game::scanBlank(two), 7) << "a later option overrides an earlier one";

    auto near = home;
    // One pixel off in either direction does not count, as the match is exact.
    near[0] = 36;
    near[1] = 34;
    EXPECT_EQ(game::scanBlank(near), 0);
}

TEST(PlaceByClick, PutsTheWordInTheBlankOrSendsItHomeAndTheBlankHoldsOneWord) {
    using game::Position;
    constexpr Position blank{game::kBlankLeft, game::kBlankTop};
    const auto home = game::kHomePositions;
    auto threeInBlank = home;
    // Index 2 belongs to option 3, the k of the first two cases. Clicking option 5 then fills
    // index 4 and sends option 3 home.
    threeInBlank[2] = blank;
    auto fiveInBlank = home;
    fiveInBlank[4] = blank;

    struct Case {
        const char* what;
        std::array<Position, 8> before;
        int k;
        std::array<Position, 8> after;
    };
    const Case cases[] = {
        {"an empty blank takes the word", home, 3, threeInBlank},
        {"the word in the blank goes home", threeInBlank, 3, home},
        {"a new word takes the place of the one in the blank", threeInBlank, 5, fiveInBlank},
    };
    for (const auto& c : cases) {
        const auto after = game::placeByClick(c.before, c.k);
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].left, c.after[i].left) << c.what << ", option " << i + 1;
            EXPECT_EQ(after[i].top, c.after[i].top) << c.what << ", option " << i + 1;
        }
    }
}

TEST(Shop, PricesItemsOneToSeven) {
    const int expected[] = {5, 10, 15, 25, 35, 40, 50};
    for (int item = 1; item <= 7; ++item)
        EXPECT_EQ(game::priceOf(item), expected[item - 1]) << item;
    // An item outside 1 to 7 throws and does not return a price such as 0, which would make it
    // free.
    EXPECT_THROW(game::priceOf(0), std::out_of_range);
    EXPECT_THROW(game::priceOf(8), std::out_of_range);
}

TEST(Tokens, StopAtBothEndsOfTheRangeInsteadOfWrapping) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    EXPECT_EQ(game::addTokensSaturating(4, 1), 5);
    EXPECT_EQ(game::addTokensSaturating(5, -5), 0);
    // The sum may go below zero: 3 minus 5 is -2, and only the limits of int stop it.
    EXPECT_EQ(game::addTokensSaturating(3, -5), -2);
    EXPECT_EQ(game::addTokensSaturating(kMax, 1), kMax);
    EXPECT_EQ(game::addTokensSaturating(kMax - 1, 1), kMax);
    EXPECT_EQ(game::addTokensSaturating(kMin, -50), kMin);
    // The plain sum would end five below the smallest int, so it stops at that value.
    EXPECT_EQ(game::addTokensSaturating(kMin + 10, -15), kMin);
    // Reaching the limit is not final, as the next change counts from there again.
    EXPECT_EQ(game::addTokensSaturating(kMin, 1), kMin + 1);
}

TEST(Greetings, AreTheFiveDrawnByNumber) {
    EXPECT_EQ(game::greeting(0), "Hello Again!");
    EXPECT_EQ(game::greeting(1), "Welcome Back!");
    EXPECT_EQ(game::greeting(2), "Welcome Back, Pal!");
    EXPECT_EQ(game::greeting(3), "Greetings!");
    EXPECT_EQ(game::greeting(4), "Hi there!");
    // The number must be 0 to 4. A larger one throws and is not wrapped round to an earlier
    // greeting.
    EXPECT_THROW(game::greeting(5), std::out_of_range);
}

} // namespace

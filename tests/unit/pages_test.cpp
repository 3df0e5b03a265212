// SPDX-License-Identifier: GPL-3.0-or-later
// The level selector's pages: which buttons show, their captions, and when
// the page buttons work.
#include "game/pages.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Tables of level sets and zero-based pages are run through pageView, which asks a caller's
// predicate whether a level exists, so no level files are needed. levels builds such a set from
// inclusive ranges: {1, 5} and {25, 30} give eleven numbers. The first test wraps that set in a
// lambda, while the later ones pass constant predicates because the captions do not depend on
// which levels exist. The captions then go back through levelFromCaption to show that the two
// functions agree.
std::set<int> levels(std::initializer_list<std::pair<int, int>> ranges) {
    std::set<int> out;
    for (auto [from, to] : ranges)
        for (int n = from; n <= to; ++n)
            out.insert(n);
    return out;
}

struct PageCase {
    const char* tree;
    std::set<int> present;
    int page;
    std::string visible; // one character per button: '1' shown, '0' hidden
    bool prev;
    bool next;
    // The number of pages after page 0 whose first level exists: levels 1 to 25 hold 11 and 21,
    // which gives 2.
    int maxpg;
};

TEST(PageView, FollowsTheLevelsThatExist) {
    // Level 501 would begin page 50, so maxpg becomes 50, yet the next button is already off on
    // page 49.
    const auto all = levels({{1, 510}});
    const PageCase cases[] = {
        {"empty", {}, 0, "0000000000", false, false, 0},
        {"1-25", levels({{1, 25}}), 0, "1111111111", false, true, 2},
        {"1-25", levels({{1, 25}}), 1, "1111111111", true, true, 2},
        {"1-25", levels({{1, 25}}), 2, "1111100000", true, false, 2},
        {"1-20", levels({{1, 20}}), 0, "1111111111", false, true, 1},
        {"1-20", levels({{1, 20}}), 1, "1111111111", true, false, 1},
        // No level 21: pages that do not begin with a level are not counted.
        {"1-5 and 25-30", levels({{1, 5}, {25, 30}}), 0, "1111100000", false, false, 0},
        // Levels 11 and 31 both count, though page 2 begins with nothing.
        {"1-11 and 31", levels({{1, 11}, {31, 31}}), 1, "1000000000", true, true, 2},
        {"1-11 and 31", levels({{1, 11}, {31, 31}}), 2, "0000000000", true, false, 2},
        {"1-510", all, 48, "1111111111", true, true, 50},
        {"1-510", all, 49, "1111111111", true, false, 50},
    };
    for (const auto& c : cases) {
        const auto view = game::pageView(c.page, [&](int n) { return c.present.count(n) > 0; });
        std::string visible;
        for (bool v : view.visible)
            visible += v ? '1' : '0';
        SCOPED_TRACE(std::string(c.tree) + ", page " + std::to_string(c.page));
        EXPECT_EQ(visible, c.visible);
        EXPECT_EQ(view.prevEnabled, c.prev);
        EXPECT_EQ(view.nextEnabled, c.next);
        EXPECT_EQ(view.maxpg, c.maxpg);
        // Pages count from 0 inside the program and from 1 on screen, so page 48 is shown as 49.
        EXPECT_EQ(view.pageText, "<< " + std::to_string(c.page + 1) + " >>");
    }
}

TEST(PageView, CaptionsNameTheLevelsOfThePageWhetherTheyExistOrNot) {
    const auto view = game::pageView(49, [](int) { return false; });
    EXPECT_EQ(view.captions.front(), "Level 491");
    EXPECT_EQ(view.captions.back(), "Level 500");
    EXPECT_EQ(game::pageView(0, [](int) { return false; }).captions[2], "Level 3");
}

TEST(LevelFromCaption, TakesUpToThreeCharactersFromTheSeventh) {
    // The word and its blank fill six characters, so the number starts at the seventh. A caption
    // that ends earlier gives an empty text, not an exception.
    const std::pair<const char*, const char*> cases[] = {
        {"Level 3", "3"},      {"Level 47", "47"}, {"Level 500", "500"},
        {"Level 1234", "123"}, {"Level ", ""},     {"", ""}};
    for (const auto& [caption, level] : cases)
        EXPECT_EQ(game::levelFromCaption(caption), level) << caption;
}

TEST(LevelFromCaption, RoundTripsEveryCaptionThePagesShow) {
    for (int page = 0; page < game::kPageCount; ++page) {
        const auto view = game::pageView(page, [](int) { return true; });
        // The expected number comes from the position alone: page 4, button index 6 is level 47.
        for (int k = 0; k < game::kButtonsPerPage; ++k)
            ASSERT_EQ(game::levelFromCaption(view.captions[k]), std::to_string(10 * page + k + 1));
    }
}

} // namespace

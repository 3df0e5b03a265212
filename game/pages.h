// SPDX-License-Identifier: GPL-3.0-or-later
// The level selector: ten level buttons per page, fifty pages.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace game {

inline constexpr int kButtonsPerPage = 10;
inline constexpr int kPageCount = 50;

struct PageView {
    std::array<bool, kButtonsPerPage> visible{};
    // "Level n" in English, as the level number is read back from it.
    std::array<std::string, kButtonsPerPage> captions;
    // The same captions as the screen shows them, in the reader's language.
    std::array<std::string, kButtonsPerPage> shownCaptions;
    // The page number as the screen shows it.
    std::string pageText;
    bool prevEnabled = false;
    bool nextEnabled = false;
    // How many later pages begin with an existing level, gaps and all.
    int maxpg = 0;
};

// What the selector shows on `page` (0-49). "Next Page" goes dark when the
// count of pages that begin with a level equals the page number, so a page
// that starts empty can hide the levels after it.
PageView pageView(int page, const std::function<bool(int)>& levelExists);

// The level number in a button's caption "Level n": up to three characters
// from the seventh.
std::string levelFromCaption(const std::string& caption);

} // namespace game

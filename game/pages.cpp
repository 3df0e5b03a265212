// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pages.h"

#include "runtime/convert.h"

namespace game {

PageView pageView(int page, const std::function<bool(int)>& levelExists) {
    PageView view;
    for (int i = 1; i <= kPageCount; ++i) {
        if (levelExists(kButtonsPerPage * i + 1))
            ++view.maxpg;
    }
    for (int k = 1; k <= kButtonsPerPage; ++k)
        view.visible[k - 1] = levelExists(kButtonsPerPage * page + k);
    for (int k = 1; k <= kButtonsPerPage; ++k)
        view.captions[k - 1] = "Level " + rt::intToStr(kButtonsPerPage * page + k);
    view.pageText = "<< " + rt::intToStr(page + 1) + " >>";
    view.prevEnabled = page != 0;
    view.nextEnabled = view.maxpg != page && page != kPageCount - 1;
    return view;
}

std::string levelFromCaption(const std::string& caption) {
    return rt::valueAt(caption, 7, 3);
}

} // namespace game

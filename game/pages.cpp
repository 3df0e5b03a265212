// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pages.h"

#include "runtime/convert.h"

#include <QCoreApplication>

namespace game {

PageView pageView(int page, const std::function<bool(int)>& levelExists) {
    PageView view;
    for (int i = 1; i <= kPageCount; ++i) {
        if (levelExists(kButtonsPerPage * i + 1))
            ++view.maxpg;
    }
    for (int k = 1; k <= kButtonsPerPage; ++k)
        view.visible[k - 1] = levelExists(kButtonsPerPage * page + k);
    for (int k = 1; k <= kButtonsPerPage; ++k) {
        const int level = kButtonsPerPage * page + k;
        view.captions[k - 1] = "Level " + rt::intToStr(level);
        //: A level button in the level selector; %1 is the level's number.
        view.shownCaptions[k - 1] =
            QCoreApplication::translate("Pages", "Level %1").arg(level).toStdString();
    }
    //: The level selector's page number between its arrows.
    view.pageText = QCoreApplication::translate("Pages", "<< %1 >>").arg(page + 1).toStdString();
    view.prevEnabled = page != 0;
    view.nextEnabled = view.maxpg != page && page != kPageCount - 1;
    return view;
}

std::string levelFromCaption(const std::string& caption) {
    return rt::valueAt(caption, 7, 3);
}

} // namespace game

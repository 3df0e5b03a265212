// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fontsubstitutes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <QThreadPool>

void installFontSubstitutes() {
    QFont::insertSubstitutions(kGameFontFamily, {"Lato Light", "Lato", "DejaVu Sans"});
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Calibri", {"Carlito", "Liberation Sans"});
}

void startLoadingFonts() {
    // Every QFontDatabase function may be called from any thread; the first
    // one fills the database, and the window's first measurement then finds
    // it filled (or waits for the rest).
    QThreadPool::globalInstance()->start([] { QFontDatabase::families(); });
}

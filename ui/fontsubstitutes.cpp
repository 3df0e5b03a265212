// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fontsubstitutes.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutes() {
    QFont::insertSubstitutions(kGameFontFamily, {"Lato Light", "Lato", "DejaVu Sans"});
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans", "Liberation Sans"});
    QFont::insertSubstitutions("Calibri", {"Carlito", "Liberation Sans"});
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The menu entries' and the software centre's texts, kept with the program's
// other texts so that one translation file carries a language whole. The
// build writes each translation into the .desktop files and the metainfo,
// whose name and summary are the game's entry's name and comment.
#pragma once

#include <QtGlobal>

#include <array>

namespace translations {

inline constexpr std::array<const char*, 8> kDesktopTexts{
    //: The game's name in menus; keep it as it is unless the game is known by another name in your
    //: language
    QT_TRANSLATE_NOOP("Desktop", "Quillory"),
    //: The kind of program, shown in menus under the name
    QT_TRANSLATE_NOOP("Desktop", "English Word Game"),
    QT_TRANSLATE_NOOP("Desktop", "Practise English words and sentences with pictures and speech"),
    //: Words a menu search finds the game by, each followed by ";"; translate them and keep the ";"
    QT_TRANSLATE_NOOP("Desktop", "English;words;vocabulary;sentences;learning;children;"),
    QT_TRANSLATE_NOOP("Desktop", "Quillory Level Editor"),
    QT_TRANSLATE_NOOP("Desktop", "Level Editor"),
    QT_TRANSLATE_NOOP("Desktop",
                      "Make and change Quillory's picture and sentence levels for a child"),
    //: Words a menu search finds the editor by, each followed by ";"; translate them and keep the
    //: ";"
    QT_TRANSLATE_NOOP("Desktop", "English;words;levels;teacher;parents;import;spreadsheet;"),
};

} // namespace translations

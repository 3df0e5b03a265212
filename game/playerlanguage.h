// SPDX-License-Identifier: GPL-3.0-or-later
// The language a grown-up chose for a player's screens, kept in a small file
// in the player's folder (GameData/Data for the first player):
//     language=de
// Without the file, or with a language this game does not ship (one a later
// version dropped), the player follows the computer's language.
#pragma once

#include <QString>

#include <string>

namespace game {

struct PlayerLanguageRead {
    // Empty: the computer's language. Otherwise "en" or a shipped language.
    QString language;
    // Empty, or the one message about a damaged file (the computer's
    // language is used).
    std::string problem;
};

std::string playerLanguageFile(int player);

PlayerLanguageRead readPlayerLanguage(int player);
// Empty `language` removes the choice. Raises the I/O error when the file
// cannot be written.
void writePlayerLanguage(const QString& language, int player);

} // namespace game

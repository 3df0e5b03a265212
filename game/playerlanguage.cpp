// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/playerlanguage.h"

#include "game/languages.h"
#include "game/paths.h"
#include "runtime/errors.h"
#include "runtime/textfile.h"

#include <QCoreApplication>

#include <vector>

namespace game {

namespace {

constexpr std::string_view kLanguageKey = "language=";
// One short line; a longer one is damage and is kept only in part.
constexpr std::size_t kLineKeep = 64;

} // namespace

std::string playerLanguageFile(int player) {
    return playerFolder(player) + "/language.txt";
}

PlayerLanguageRead readPlayerLanguage(int player) {
    PlayerLanguageRead read;
    const std::string path = playerLanguageFile(player);
    if (!rt::fileExists(path))
        return read;
    // One line and nothing after it; the second is read only to see that.
    std::vector<std::string> lines;
    try {
        lines = rt::readTextLines(path, 2, kLineKeep);
    } catch (const rt::FileError&) {
        lines.clear();
    }
    const QString code =
        lines.size() == 2 && lines[1].empty() && lines[0].rfind(kLanguageKey, 0) == 0
            ? QString::fromStdString(lines[0].substr(kLanguageKey.size()))
            : QStringLiteral("?");
    // Empty: the computer's language.
    if (!code.isEmpty() && !isLanguageCode(code)) {
        read.problem =
            QCoreApplication::translate("PlayerLanguage",
                                        "The language chosen in %1 cannot be read, so the "
                                        "computer's language is used. Choosing it again on the "
                                        "grown-ups' page saves it anew.")
                .arg(QString::fromStdString(path))
                .toStdString();
        return read;
    }
    if (code == kEnglish || isShipped(code))
        read.language = code;
    return read;
}

void writePlayerLanguage(const QString& language, int player) {
    createPlayerFolder(player);
    rt::writeTextFile(playerLanguageFile(player),
                      {std::string(kLanguageKey) + language.toStdString()});
}

} // namespace game

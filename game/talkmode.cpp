// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/talkmode.h"

#include "game/paths.h"
#include "runtime/errors.h"
#include "runtime/textfile.h"

#include <stdexcept>
#include <vector>

namespace game {

namespace {

constexpr std::string_view kTalkKey = "talk=";
// One short line; a longer one is damage and is kept only in part.
constexpr std::size_t kLineKeep = 64;

// The file's words for each mode: they never change, whatever the page calls them.
const char* storedName(TalkMode mode) {
    switch (mode) {
    case TalkMode::EnglishOnly:
        return "english";
    case TalkMode::MineThenEnglish:
        return "mine-then-english";
    case TalkMode::EnglishThenMine:
        return "english-then-mine";
    case TalkMode::MineOnly:
        return "mine";
    }
    throw std::logic_error("unknown talk mode");
}

} // namespace

const char* talkModeName(TalkMode mode) {
    switch (mode) {
    case TalkMode::EnglishOnly:
        return QT_TRANSLATE_NOOP("GrownUpsDialog", "English only");
    case TalkMode::MineThenEnglish:
        return QT_TRANSLATE_NOOP("GrownUpsDialog", "My language, then English");
    case TalkMode::EnglishThenMine:
        return QT_TRANSLATE_NOOP("GrownUpsDialog", "English, then my language");
    case TalkMode::MineOnly:
        return QT_TRANSLATE_NOOP("GrownUpsDialog", "My language only");
    }
    throw std::logic_error("unknown talk mode");
}

TalkOrder talkOrder(TalkMode mode, bool ownLanguageIsEnglish) {
    if (ownLanguageIsEnglish)
        return {};
    switch (mode) {
    case TalkMode::EnglishOnly:
        return {};
    case TalkMode::MineThenEnglish:
        return {true, true, true};
    case TalkMode::EnglishThenMine:
        return {false, true, true};
    case TalkMode::MineOnly:
        return {true, true, false};
    }
    throw std::logic_error("unknown talk mode");
}

std::string talkModeFile(int player) {
    return playerFolder(player) + "/talk.txt";
}

TalkModeRead readTalkMode(int player) {
    TalkModeRead read;
    const std::string path = talkModeFile(player);
    if (!rt::fileExists(path))
        return read;
    std::vector<std::string> lines;
    try {
        lines = rt::readTextLines(path, 2, kLineKeep);
    } catch (const rt::FileError&) {
        lines.clear();
    }
    if (lines.size() == 2 && lines[1].empty() && lines[0].rfind(kTalkKey, 0) == 0) {
        const std::string stored = lines[0].substr(kTalkKey.size());
        for (TalkMode mode : kTalkModes) {
            if (stored == storedName(mode)) {
                read.mode = mode;
                return read;
            }
        }
    }
    read.problem = QCoreApplication::translate(
                       "PlayerLanguage",
                       "The language the game speaks in, chosen in %1, cannot be read, so the "
                       "game speaks English only. Choosing it again on the grown-ups' page "
                       "saves it anew.")
                       .arg(QString::fromStdString(path))
                       .toStdString();
    return read;
}

void writeTalkMode(TalkMode mode, int player) {
    createPlayerFolder(player);
    rt::writeTextFile(talkModeFile(player), {std::string(kTalkKey) + storedName(mode)});
}

std::string languageVoice(const QString& language) {
    if (language == QStringLiteral("zh_CN"))
        return "cmn-latn-pinyin";
    return language.toLower().replace(u'_', u'-').toStdString();
}

} // namespace game

// SPDX-License-Identifier: GPL-3.0-or-later
// In which language the game speaks what it says of its own (greetings,
// titles, the result, the token count): chosen for each player by a grown-up
// and kept in a small file in the player's folder (GameData/Data for the
// first player):
//     talk=mine-then-english
// Without the file the game speaks English only, as it always has. The
// word or sentence being learnt is always spoken in English.
#pragma once

#include <QCoreApplication>
#include <QString>

#include <array>
#include <string>

namespace game {

enum class TalkMode { EnglishOnly, MineThenEnglish, EnglishThenMine, MineOnly };

// In the order the grown-ups' page offers them.
inline constexpr std::array<TalkMode, 4> kTalkModes{TalkMode::EnglishOnly,
                                                    TalkMode::MineThenEnglish,
                                                    TalkMode::EnglishThenMine, TalkMode::MineOnly};

// The mode as the grown-ups' page names it, untranslated: "My language" is
// the player's language, as the page's language chooser sets it.
const char* talkModeName(TalkMode mode);

// Which languages a text is said in, in order: English, the player's own
// language, or both. A player whose language is English hears English once.
struct TalkOrder {
    bool ownFirst = false;
    bool own = false;
    bool english = true;
};
TalkOrder talkOrder(TalkMode mode, bool ownLanguageIsEnglish);

struct TalkModeRead {
    TalkMode mode = TalkMode::EnglishOnly;
    // Empty, or the one message about a damaged file (English only is used).
    std::string problem;
};

std::string talkModeFile(int player);
TalkModeRead readTalkMode(int player);
// Raises the I/O error when the file cannot be written.
void writeTalkMode(TalkMode mode, int player);

// The eSpeak NG voice that speaks a shipped language ("pt_BR" -> "pt-br");
// Chinese is spoken from pinyin, which the voice makes from the characters.
std::string languageVoice(const QString& language);

} // namespace game

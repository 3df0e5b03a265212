// SPDX-License-Identifier: GPL-3.0-or-later
// The voice a player hears and how fast it speaks, kept in a small file in
// the player's folder (GameData/Data for the first player). Without the file
// the game sounds as it always has.
#pragma once

#include "game/paths.h"

#include <string>

namespace game {

inline constexpr int kSlowestWordsPerMinute = 80;
inline constexpr int kNormalWordsPerMinute = 175;
// The engine's own default English voice.
inline constexpr const char* kDefaultVoice = "gmw/en";

struct VoiceSettings {
    std::string voice = kDefaultVoice;
    int wordsPerMinute = kNormalWordsPerMinute;
    bool operator==(const VoiceSettings&) const = default;
};

struct VoiceSettingsRead {
    VoiceSettings settings;
    // Empty, or the one message about a damaged file (the defaults are used).
    std::string problem;
};

std::string voiceSettingsFile(int player = kFirstPlayer);

// A missing file gives the defaults without a problem; a file that does not
// hold exactly a well-formed voice and a speed in range gives the defaults
// and a problem.
VoiceSettingsRead readVoiceSettings(int player = kFirstPlayer);
// Raises the I/O error when the file cannot be written.
void writeVoiceSettings(const VoiceSettings& settings, int player = kFirstPlayer);

// The message for a damaged settings file.
std::string damagedVoiceSettingsMessage(int player);

} // namespace game

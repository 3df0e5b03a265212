// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/voicesettings.h"

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textfile.h"

#include <QCoreApplication>

#include <algorithm>
#include <optional>
#include <vector>

namespace game {

namespace {

constexpr std::string_view kVoiceKey = "voice=";
constexpr std::string_view kSpeedKey = "words-per-minute=";
// Voice identifiers are short paths of letters, digits and dashes.
constexpr std::size_t kLongestVoice = 64;
// Two lines and nothing more; a longer line is damage, and is kept only in part.
constexpr std::size_t kLineKeep = 128;

bool wellFormedVoice(const std::string& voice) {
    return !voice.empty() && voice.size() <= kLongestVoice &&
           std::all_of(voice.begin(), voice.end(),
                       [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '/';
                       }) &&
           voice.find("..") == std::string::npos && voice.front() != '/';
}

std::optional<VoiceSettings> parse(const std::vector<std::string>& lines) {
    if (lines.size() != 2 || lines[0].rfind(kVoiceKey, 0) != 0 || lines[1].rfind(kSpeedKey, 0) != 0)
        return std::nullopt;
    VoiceSettings settings;
    settings.voice = lines[0].substr(kVoiceKey.size());
    const std::string speed = lines[1].substr(kSpeedKey.size());
    if (!wellFormedVoice(settings.voice) || !isDigits(speed) || speed.size() > 3)
        return std::nullopt;
    settings.wordsPerMinute = std::stoi(speed);
    if (settings.wordsPerMinute < kSlowestWordsPerMinute ||
        settings.wordsPerMinute > kNormalWordsPerMinute)
        return std::nullopt;
    return settings;
}

} // namespace

std::string voiceSettingsFile(int player) {
    return playerFolder(player) + "/voice.txt";
}

VoiceSettingsRead readVoiceSettings(int player) {
    VoiceSettingsRead read;
    const std::string path = voiceSettingsFile(player);
    if (!rt::fileExists(path))
        return read;
    std::vector<std::string> lines;
    try {
        rt::TextReader reader(path);
        while (!reader.atEnd() && lines.size() <= 2) {
            std::string line = reader.readLine(kLineKeep);
            if (!(reader.atEnd() && line.empty()))
                lines.push_back(std::move(line));
        }
        reader.close();
    } catch (const rt::FileError&) {
        lines.clear();
    }
    if (std::optional<VoiceSettings> settings = parse(lines))
        read.settings = *settings;
    else
        read.problem = damagedVoiceSettingsMessage(player);
    return read;
}

void writeVoiceSettings(const VoiceSettings& settings, int player) {
    createPlayerFolder(player);
    rt::writeTextFile(voiceSettingsFile(player),
                      {std::string(kVoiceKey) + settings.voice,
                       std::string(kSpeedKey) + rt::intToStr(settings.wordsPerMinute)});
}

std::string damagedVoiceSettingsMessage(int player) {
    //: %1 is the settings file's path. "Settings" names the Settings window.
    return QCoreApplication::translate("VoiceSettings",
                                       "The voice settings in %1 cannot be read, so the usual "
                                       "voice and speed are used. Choosing them again in "
                                       "Settings saves them anew.")
        .arg(QString::fromStdString(voiceSettingsFile(player)))
        .toStdString();
}

} // namespace game

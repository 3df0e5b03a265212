// SPDX-License-Identifier: GPL-3.0-or-later
// Speaking one text. A voice is created for every text from a programmatic
// identifier and released when the handler that asked for it ends; `speak`
// returns only when the text has been spoken.
#pragma once

#include "sound/recording.h"

#include <memory>
#include <string>
#include <vector>

namespace speech {

inline constexpr const char* kVoiceProgId = "SAPI.SpVoice";

// Which of the engine's voices speaks, and how fast.
struct VoiceChoice {
    // The engine's identifier of the voice.
    std::string voice;
    int wordsPerMinute = 0;
    bool operator==(const VoiceChoice&) const = default;
};

// One of the engine's voices, as a list shows it.
struct VoiceInfo {
    std::string identifier;
    std::string name;
};

class Voice {
public:
    virtual ~Voice() = default;
    // Speaks UTF-8 plain text (never markup); raises rt::SpeechError on failure.
    virtual void speak(const std::string& text) = 0;
    // Speaks UTF-8 plain text with the engine's voice for another language
    // (an eSpeak NG voice name: "de", "pt-br", "cmn-latn-pinyin"), at the
    // chosen speed; the chosen English voice speaks again afterwards.
    // Raises rt::SpeechError on failure.
    virtual void speakIn(const std::string& languageVoice, const std::string& text) = 0;
    // Plays a recording through the same output, returning once it has been
    // heard; raises rt::SpeechError on failure.
    virtual void play(const sound::Pcm& recording) = 0;
};

class VoiceFactory {
public:
    virtual ~VoiceFactory() = default;
    // Raises rt::SpeechError when no voice can be created for progId.
    virtual std::unique_ptr<Voice> create(const std::string& progId) = 0;
    // The voices a player may choose from; empty when the engine has none.
    virtual std::vector<VoiceInfo> englishVoices() { return {}; }
    // Every voice created from now on speaks so.
    virtual void choose(const VoiceChoice& /*choice*/) {}
    // Whether the engine has the voice for another language that speakIn
    // takes, so that a caller can fall back to English before it speaks.
    virtual bool hasLanguageVoice(const std::string& languageVoice) = 0;
};

// The eSpeak NG engine, played through the program's own sound output.
std::unique_ptr<VoiceFactory> makeEngineVoiceFactory();

} // namespace speech

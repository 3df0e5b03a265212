// Speaking one text. A voice is created for every text from a programmatic
// identifier and released when the handler that asked for it ends; `speak`
// returns only when the text has been spoken.
#pragma once

#include <memory>
#include <string>

namespace speech {

inline constexpr const char* kVoiceProgId = "SAPI.SpVoice";

class Voice {
public:
    virtual ~Voice() = default;
    // Speaks UTF-8 plain text (never markup); raises rt::SpeechError on failure.
    virtual void speak(const std::string& text) = 0;
};

class VoiceFactory {
public:
    virtual ~VoiceFactory() = default;
    // Raises rt::SpeechError when no voice can be created for progId.
    virtual std::unique_ptr<Voice> create(const std::string& progId) = 0;
};

// The eSpeak NG engine, played through the desktop's sound server.
std::unique_ptr<VoiceFactory> makeEngineVoiceFactory();

} // namespace speech

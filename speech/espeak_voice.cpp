// Placeholder engine until the eSpeak NG voice lands: reports that no
// speech engine is available.
#include "runtime/errors.h"
#include "speech/voice.h"

namespace speech {

namespace {
class NoEngineFactory : public VoiceFactory {
public:
    std::unique_ptr<Voice> create(const std::string& progId) override {
        throw rt::ESpeechError("No speech engine is available", progId);
    }
};
} // namespace

std::unique_ptr<VoiceFactory> makeEngineVoiceFactory() { return std::make_unique<NoEngineFactory>(); }

} // namespace speech

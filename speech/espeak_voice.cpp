// The real voice: eSpeak NG called as a library, synchronously, on the
// caller's (the UI) thread, so `speak` returns once the text has been played.
#include "runtime/errors.h"
#include "speech/espeak_engine.h"
#include "speech/voice.h"

#include <espeak-ng/espeak_ng.h>

#include <mutex>
#include <optional>
#include <stdexcept>

namespace speech {

namespace {

const auto kPlayback =
    static_cast<espeak_ng_OUTPUT_MODE>(ENOUTPUT_MODE_SYNCHRONOUS | ENOUTPUT_MODE_SPEAK_AUDIO);
const auto kRetrieval = ENOUTPUT_MODE_SYNCHRONOUS;

// Plain text only: no SSML or phoneme flags, so a level's text is never read
// as markup.
constexpr unsigned kTextFlags = espeakCHARS_UTF8;

std::string statusMessage(espeak_ng_STATUS status) {
    char buffer[256] = {};
    espeak_ng_GetStatusCodeMessage(status, buffer, sizeof buffer);
    return buffer;
}

// Retrieval-mode callback. The user data of a synthesis is the vector that
// collects its samples; without one, synthesis stops at once, which is how
// leftovers of a failed text are thrown away.
int collectSamples(short* samples, int count, espeak_EVENT* events) {
    auto* out = events ? static_cast<std::vector<short>*>(events->user_data) : nullptr;
    if (!out) {
        return 1;
    }
    if (samples && count > 0) {
        out->insert(out->end(), samples, samples + count);
    }
    return 0;
}

// The one engine of the process. eSpeak NG keeps its state in globals and
// hangs when it is terminated and initialised again, so it is set up once, at
// the first text, and lives until the process ends. Its output mode is
// process-wide too: the first use (playing or synthesising into memory) fixes
// it, because once the audio connection has been opened eSpeak cannot reopen
// it after a switch to retrieval and back.
//
// Failures. Missing or broken voice data is remembered: it cannot recover
// while the game runs. An audio device that cannot be opened is not: eSpeak
// tries to open it again at every text, so speech comes back with the device.
// Its audio layer, though, chooses the sound system only once, when the output
// is set up: the sound server if one answers then, ALSA otherwise. A sound
// server started after the first text is thus only heard after a restart, and
// one that goes away after the device was opened leaves the voice silent
// without an error (eSpeak ignores write errors). Neither can be helped
// without terminating the engine.
class Engine {
public:
    static Engine& instance() {
        static Engine engine;
        return engine;
    }

    void speak(const std::string& text, const std::string& progId) {
        std::lock_guard lock(mutex_);
        espeak_ng_STATUS status = prepare(Output::Playback);
        if (status == ENS_OK) {
            status = synthesize(text, nullptr);
            if (status == ENS_AUDIO_ERROR) {
                discardQueued();
            }
        }
        if (status != ENS_OK) {
            throw rt::SpeechError(statusMessage(status), progId, cannotRecover(status));
        }
        spokenOnce_ = true;
    }

    std::vector<short> toMemory(const std::string& text, int* sampleRate) {
        std::lock_guard lock(mutex_);
        std::vector<short> samples;
        espeak_ng_STATUS status = prepare(Output::Memory);
        if (status == ENS_OK) {
            status = synthesize(text, &samples);
        }
        if (status != ENS_OK) {
            throw rt::SpeechError(statusMessage(status), kVoiceProgId);
        }
        if (sampleRate) {
            *sampleRate = espeak_ng_GetSampleRate();
        }
        return samples;
    }

private:
    enum class Output { None, Playback, Memory };

    espeak_ng_STATUS prepare(Output wanted) {
        if (output_ != Output::None && output_ != wanted) {
            throw std::logic_error(wanted == Output::Memory
                                       ? "The speech engine already plays in this process"
                                       : "The speech engine already synthesises into memory "
                                         "in this process");
        }
        if (dataFailure_) {
            return *dataFailure_;
        }
        espeak_ng_STATUS status = ENS_OK;
        if (!dataLoaded_) {
            // Also switches LC_CTYPE to UTF-8, which eSpeak needs to classify
            // non-ASCII letters; Qt does not depend on it.
            espeak_ng_InitializePath(nullptr);
            espeak_ng_ERROR_CONTEXT context = nullptr;
            status = espeak_ng_Initialize(&context);
            espeak_ng_ClearErrorContext(&context);
            if (status != ENS_OK) {
                dataFailure_ = status;
                return status;
            }
            espeak_SetSynthCallback(collectSamples);
            dataLoaded_ = true;
        }
        if (output_ == Output::None) {
            status = espeak_ng_InitializeOutput(wanted == Output::Playback ? kPlayback : kRetrieval,
                                                0, nullptr);
            if (status != ENS_OK) {
                return status;
            }
            output_ = wanted;
        }
        if (!voiceSet_) {
            status = espeak_ng_SetVoiceByName(ESPEAKNG_DEFAULT_VOICE);
            if (status != ENS_OK) {
                dataFailure_ = status;
                return status;
            }
            voiceSet_ = true;
        }
        return ENS_OK;
    }

    espeak_ng_STATUS synthesize(const std::string& text, std::vector<short>* collector) {
        espeak_ng_STATUS status = espeak_ng_Synthesize(
            text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, kTextFlags, nullptr, collector);
        // Always synchronise: it also hands back and clears a failure that
        // the next text would otherwise report after playing fine.
        espeak_ng_STATUS finished = espeak_ng_Synchronize();
        return status != ENS_OK ? status : finished;
    }

    // When the device cannot be opened, eSpeak gives up at the start of the
    // text but keeps the rest of it queued, and the next text that plays
    // would be preceded by it. One synthesis in retrieval mode that stops at
    // once empties the queue. Going back to playback is safe here: after a
    // failed open the audio connection is closed.
    void discardQueued() {
        espeak_ng_InitializeOutput(kRetrieval, 0, nullptr);
        synthesize(" ", nullptr);
        espeak_ng_InitializeOutput(kPlayback, 0, nullptr);
    }

    // Missing voice data never comes back. Nor does sound that failed before
    // any text was ever heard: the audio layer picked its sound system at that
    // first text, while none answered, and keeps it for the whole process.
    // After speech has worked once, the device is opened again at every text,
    // so fixing the sound output brings speech back.
    bool cannotRecover(espeak_ng_STATUS status) const {
        return dataFailure_.has_value() || (status == ENS_AUDIO_ERROR && !spokenOnce_);
    }

    std::mutex mutex_;
    bool spokenOnce_ = false;
    bool dataLoaded_ = false;
    bool voiceSet_ = false;
    std::optional<espeak_ng_STATUS> dataFailure_;
    Output output_ = Output::None;
};

// A thin object per text over the one engine, as the game creates a voice
// for every text it speaks.
class EngineVoice : public Voice {
public:
    explicit EngineVoice(std::string progId) : progId_(std::move(progId)) {}
    void speak(const std::string& text) override { Engine::instance().speak(text, progId_); }

private:
    std::string progId_;
};

class EngineVoiceFactory : public VoiceFactory {
public:
    std::unique_ptr<Voice> create(const std::string& progId) override {
        // The automation layer's wording for an identifier it does not know.
        if (progId != kVoiceProgId) {
            throw rt::SpeechError("Invalid class string", progId);
        }
        return std::make_unique<EngineVoice>(progId);
    }
};

} // namespace

std::unique_ptr<VoiceFactory> makeEngineVoiceFactory() {
    return std::make_unique<EngineVoiceFactory>();
}

std::vector<short> synthesizeToMemory(const std::string& text, int* sampleRate) {
    return Engine::instance().toMemory(text, sampleRate);
}

} // namespace speech

// SPDX-License-Identifier: GPL-3.0-or-later
// The real voice: eSpeak NG called as a library, synchronously, on the
// caller's (the UI) thread. The engine synthesises into memory, chunk by
// chunk, and each chunk goes to the program's sound output as soon as it is
// made, so a text starts to sound after its first chunk while the rest is
// still being made; `speak` returns once the text has been played.
#include "runtime/errors.h"
#include "runtime/translate.h"
#include "speech/audio_output.h"
#include "speech/espeak_engine.h"
#include "speech/voice.h"

#include <espeak-ng/espeak_ng.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>

namespace speech {

namespace {

using ChunkSink = std::function<bool(const short* samples, int count)>;

// Plain text only: no SSML or phoneme flags, so a level's text is never read
// as markup.
constexpr unsigned kTextFlags = espeakCHARS_UTF8;
// The engine's own speed, and the voice it speaks with unless told otherwise.
constexpr int kNormalWordsPerMinute = espeakRATE_NORMAL;

std::string statusMessage(espeak_ng_STATUS status) {
    char buffer[256] = {};
    espeak_ng_GetStatusCodeMessage(status, buffer, sizeof buffer);
    return buffer;
}

// The user data of a synthesis is the sink that takes its chunks; without
// one, or when the sink says stop, synthesis stops at once, which is how the
// rest of a text whose output failed is thrown away.
int passChunk(short* samples, int count, espeak_EVENT* events) {
    auto* sink = events ? static_cast<ChunkSink*>(events->user_data) : nullptr;
    if (!sink)
        return 1;
    if (samples && count > 0 && !(*sink)(samples, count))
        return 1;
    return 0;
}

// The one engine of the process. eSpeak NG keeps its state in globals and
// hangs when it is terminated and initialised again, so it is set up once, at
// the first use, and lives until the process ends. It only ever synthesises
// into memory (one output mode for the whole process, which the engine cannot
// switch back and forth): playing is the sound output's work.
//
// Failures. Missing or broken voice data is remembered: it cannot recover
// while the game runs. A sound output that fails is not: the output connects
// again at the next text, so speech comes back with the sound server.
class Engine {
public:
    static Engine& instance() {
        static Engine engine;
        return engine;
    }

    // An empty languageVoice speaks with the chosen English voice.
    void speak(const std::string& text, const std::string& progId,
               const std::string& languageVoice = {}) {
        std::lock_guard lock(mutex_);
        AudioOutput& output = audioOutput();
        std::optional<rt::SpeechError> outputFailure;
        espeak_ng_STATUS status = prepare();
        if (status == ENS_OK && !languageVoice.empty())
            status = useLanguageVoice(languageVoice);
        if (status == ENS_OK) {
            ChunkSink sink = [&, rate = sampleRate_](const short* samples, int count) {
                try {
                    output.write(samples, static_cast<std::size_t>(count), rate, 1);
                    return true;
                } catch (const rt::SpeechError& failure) {
                    outputFailure = failure;
                    return false;
                }
            };
            status = synthesize(text, &sink);
        }
        if (outputFailure)
            throw *outputFailure;
        if (status != ENS_OK)
            throw rt::SpeechError(statusMessage(status), progId, dataFailure_.has_value());
        output.drain();
    }

    bool hasLanguageVoice(const std::string& languageVoice) {
        std::lock_guard lock(mutex_);
        if (prepare() != ENS_OK)
            return false;
        return useLanguageVoice(languageVoice) == ENS_OK;
    }

    // What eSpeak NG does with each word of the text, as its phoneme trace
    // tells it, and the phonemes it makes.
    std::pair<std::string, std::string> trace(const std::string& languageVoice,
                                              const std::string& text) {
        std::lock_guard lock(mutex_);
        espeak_ng_STATUS status = prepare();
        if (status == ENS_OK)
            status = useLanguageVoice(languageVoice);
        if (status != ENS_OK)
            throw rt::SpeechError(statusMessage(status), kVoiceProgId);
        char* buffer = nullptr;
        std::size_t size = 0;
        FILE* sink = open_memstream(&buffer, &size);
        if (sink == nullptr)
            throw rt::SpeechError("cannot open a memory stream", kVoiceProgId);
        espeak_SetPhonemeTrace(espeakPHONEMES_TRACE, sink);
        std::string phonemes;
        const void* position = text.c_str();
        while (position != nullptr) {
            const char* part = espeak_TextToPhonemes(&position, espeakCHARS_UTF8, 0);
            if (part != nullptr)
                phonemes += part;
        }
        espeak_SetPhonemeTrace(0, nullptr);
        std::fclose(sink);
        std::string traced(buffer != nullptr ? buffer : "", size);
        std::free(buffer);
        return {traced, phonemes};
    }

    void play(const sound::Pcm& recording) {
        std::lock_guard lock(mutex_);
        AudioOutput& output = audioOutput();
        output.write(recording.samples.data(), recording.samples.size(), recording.sampleRate,
                     recording.channels);
        output.drain();
    }

    void inChunks(const std::string& text, const ChunkSink& chunk) {
        std::lock_guard lock(mutex_);
        espeak_ng_STATUS status = prepare();
        if (status == ENS_OK) {
            ChunkSink sink = chunk;
            status = synthesize(text, &sink);
        }
        if (status != ENS_OK)
            throw rt::SpeechError(statusMessage(status), kVoiceProgId);
    }

    int sampleRate() {
        std::lock_guard lock(mutex_);
        return prepare() == ENS_OK ? sampleRate_ : 0;
    }

    void choose(const VoiceChoice& choice) {
        std::lock_guard lock(mutex_);
        wanted_ = choice;
    }

    std::vector<VoiceInfo> englishVoices() {
        std::lock_guard lock(mutex_);
        std::vector<VoiceInfo> voices;
        if (prepare() != ENS_OK)
            return voices;
        for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice && *voice; ++voice) {
            const espeak_VOICE& v = **voice;
            // Languages come as a priority byte, then the name of the language.
            const char* language = v.languages ? v.languages + 1 : "";
            const bool english =
                std::strncmp(language, "en", 2) == 0 && (language[2] == '\0' || language[2] == '-');
            // MBROLA voices need packages of their own to sound at all.
            const bool mbrola = std::strncmp(v.identifier, "mb/", 3) == 0;
            if (english && !mbrola)
                voices.push_back({v.identifier, v.name});
        }
        return voices;
    }

private:
    espeak_ng_STATUS prepare() {
        if (dataFailure_)
            return *dataFailure_;
        espeak_ng_STATUS status = ENS_OK;
        if (!ready_) {
            // Also switches LC_CTYPE to UTF-8, which eSpeak needs to classify
            // non-ASCII letters; Qt does not depend on it.
            espeak_ng_InitializePath(nullptr);
            espeak_ng_ERROR_CONTEXT context = nullptr;
            status = espeak_ng_Initialize(&context);
            espeak_ng_ClearErrorContext(&context);
            if (status == ENS_OK)
                status = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
            if (status != ENS_OK) {
                dataFailure_ = status;
                return status;
            }
            espeak_SetSynthCallback(passChunk);
            sampleRate_ = espeak_ng_GetSampleRate();
            ready_ = true;
        }
        if (!applied_ || *applied_ != wanted_) {
            status = espeak_ng_SetVoiceByName(wanted_.voice.empty() ? ESPEAKNG_DEFAULT_VOICE
                                                                    : wanted_.voice.c_str());
            // A voice the engine does not know speaks as the default one.
            if (status != ENS_OK && !wanted_.voice.empty())
                status = espeak_ng_SetVoiceByName(ESPEAKNG_DEFAULT_VOICE);
            if (status != ENS_OK) {
                dataFailure_ = status;
                return status;
            }
            espeak_ng_SetParameter(
                espeakRATE,
                wanted_.wordsPerMinute > 0 ? wanted_.wordsPerMinute : kNormalWordsPerMinute, 0);
            applied_ = wanted_;
        }
        return ENS_OK;
    }

    // Another language's voice, at the chosen speed; the English choice is
    // applied again before the next English text.
    espeak_ng_STATUS useLanguageVoice(const std::string& languageVoice) {
        applied_.reset();
        espeak_ng_STATUS status = espeak_ng_SetVoiceByName(languageVoice.c_str());
        if (status == ENS_OK)
            espeak_ng_SetParameter(
                espeakRATE,
                wanted_.wordsPerMinute > 0 ? wanted_.wordsPerMinute : kNormalWordsPerMinute, 0);
        return status;
    }

    espeak_ng_STATUS synthesize(const std::string& text, ChunkSink* sink) {
        espeak_ng_STATUS status = espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0,
                                                       POS_CHARACTER, 0, kTextFlags, nullptr, sink);
        // Always synchronise: it also hands back and clears a failure that
        // the next text would otherwise report.
        espeak_ng_STATUS finished = espeak_ng_Synchronize();
        status = status != ENS_OK ? status : finished;
        // A sink that said stop has what it wanted (or its own failure).
        return status == ENS_SPEECH_STOPPED ? ENS_OK : status;
    }

    std::mutex mutex_;
    bool ready_ = false;
    int sampleRate_ = 0;
    VoiceChoice wanted_;
    std::optional<VoiceChoice> applied_;
    std::optional<espeak_ng_STATUS> dataFailure_;
};

// A thin object per text over the one engine, as the game creates a voice
// for every text it speaks.
class EngineVoice : public Voice {
public:
    explicit EngineVoice(std::string progId) : progId_(std::move(progId)) {}
    void speak(const std::string& text) override { Engine::instance().speak(text, progId_); }
    void speakIn(const std::string& languageVoice, const std::string& text) override {
        Engine::instance().speak(text, progId_, languageVoice);
    }
    void play(const sound::Pcm& recording) override { Engine::instance().play(recording); }

private:
    std::string progId_;
};

class EngineVoiceFactory : public VoiceFactory {
public:
    std::unique_ptr<Voice> create(const std::string& progId) override {
        // The automation layer's wording for an identifier it does not know.
        if (progId != kVoiceProgId) {
            //: The speech system's words for a voice name it does not know.
            throw rt::SpeechError(rt::translate("Speech", "Invalid class string"), progId);
        }
        return std::make_unique<EngineVoice>(progId);
    }
    std::vector<VoiceInfo> englishVoices() override { return Engine::instance().englishVoices(); }
    void choose(const VoiceChoice& choice) override { Engine::instance().choose(choice); }
    bool hasLanguageVoice(const std::string& languageVoice) override {
        return Engine::instance().hasLanguageVoice(languageVoice);
    }
};

} // namespace

std::unique_ptr<VoiceFactory> makeEngineVoiceFactory() {
    return std::make_unique<EngineVoiceFactory>();
}

std::vector<short> synthesizeToMemory(const std::string& text, int* sampleRate) {
    std::vector<short> samples;
    Engine::instance().inChunks(text, [&](const short* chunk, int count) {
        samples.insert(samples.end(), chunk, chunk + count);
        return true;
    });
    if (sampleRate)
        *sampleRate = Engine::instance().sampleRate();
    return samples;
}

void synthesizeInChunks(const std::string& text, const ChunkSink& chunk) {
    Engine::instance().inChunks(text, chunk);
}

std::pair<std::string, std::string> phonemeTrace(const std::string& languageVoice,
                                                 const std::string& text) {
    return Engine::instance().trace(languageVoice, text);
}

} // namespace speech

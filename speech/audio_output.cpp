// SPDX-License-Identifier: GPL-3.0-or-later
#include "speech/audio_output.h"

#include "runtime/errors.h"
#include "speech/voice.h"

#include <pulse/error.h>
#include <pulse/simple.h>
#include <pulse/timeval.h>

namespace speech {

namespace {

// The server takes about this much ahead of what is heard. Small, so that a
// write blocks soon and synthesis runs only a little ahead of playback; the
// engine is many times faster than speech, so it never falls behind.
constexpr int kBufferedMilliseconds = 200;
// Playback starts once this much is there: less than one chunk of the engine,
// so the first chunk is heard as soon as it is handed over.
constexpr int kStartMilliseconds = 20;

} // namespace

struct AudioOutput::Connection {
    pa_simple* stream = nullptr;
    int sampleRate = 0;
    int channels = 0;
    ~Connection() {
        if (stream != nullptr)
            pa_simple_free(stream);
    }
};

AudioOutput::AudioOutput() = default;
AudioOutput::~AudioOutput() = default;

void AudioOutput::fail(int error) {
    connection_.reset();
    throw rt::SpeechError(pa_strerror(error), kVoiceProgId);
}

void AudioOutput::write(const short* samples, std::size_t count, int sampleRate, int channels) {
    if (connection_ && (connection_->sampleRate != sampleRate || connection_->channels != channels))
        drain();
    if (connection_ && (connection_->sampleRate != sampleRate || connection_->channels != channels))
        connection_.reset();
    if (!connection_) {
        pa_sample_spec sampleFormat{};
        sampleFormat.format = PA_SAMPLE_S16NE;
        sampleFormat.rate = static_cast<uint32_t>(sampleRate);
        sampleFormat.channels = static_cast<uint8_t>(channels);
        const auto bytes = [&](int milliseconds) {
            return static_cast<uint32_t>(pa_usec_to_bytes(
                static_cast<pa_usec_t>(milliseconds) * PA_USEC_PER_MSEC, &sampleFormat));
        };
        pa_buffer_attr buffering{};
        buffering.maxlength = static_cast<uint32_t>(-1);
        buffering.tlength = bytes(kBufferedMilliseconds);
        buffering.prebuf = bytes(kStartMilliseconds);
        buffering.minreq = static_cast<uint32_t>(-1);
        buffering.fragsize = static_cast<uint32_t>(-1);
        int error = 0;
        pa_simple* stream = pa_simple_new(nullptr, "Quillory", PA_STREAM_PLAYBACK, nullptr,
                                          "Speech", &sampleFormat, nullptr, &buffering, &error);
        if (stream == nullptr)
            fail(error);
        connection_ = std::make_unique<Connection>();
        connection_->stream = stream;
        connection_->sampleRate = sampleRate;
        connection_->channels = channels;
    }
    if (count == 0)
        return;
    int error = 0;
    if (pa_simple_write(connection_->stream, samples, count * sizeof(short), &error) < 0)
        fail(error);
}

void AudioOutput::drain() {
    if (!connection_)
        return;
    int error = 0;
    if (pa_simple_drain(connection_->stream, &error) < 0)
        fail(error);
}

AudioOutput& audioOutput() {
    static AudioOutput output;
    return output;
}

} // namespace speech

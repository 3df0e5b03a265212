// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one sound output: speech and recordings are handed to the
// desktop's sound server (PulseAudio, or PipeWire's PulseAudio interface)
// here, so the program sees every failure and knows when a first sample
// leaves it.
#pragma once

#include <cstddef>
#include <memory>

namespace speech {

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Hands interleaved 16-bit samples to the sound server, connecting first
    // when there is no connection for this rate and channel count. Returns
    // once the server has taken them, which is before they are heard.
    // Raises rt::SpeechError (the server's own words) when the server cannot
    // be reached or went away; the connection is then dropped, so the next
    // sound connects afresh and plays once the server is back.
    void write(const short* samples, std::size_t count, int sampleRate, int channels);
    // Returns once everything handed over has been played; raises like write.
    void drain();

private:
    struct Connection;
    void fail(int error);

    std::unique_ptr<Connection> connection_;
};

// The output of the process, made at first use.
AudioOutput& audioOutput();

} // namespace speech

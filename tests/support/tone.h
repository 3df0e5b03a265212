// SPDX-License-Identifier: GPL-3.0-or-later
// Sound files made by a test: a sine tone written with libsndfile in any
// format it writes, and the frequency of decoded samples. A test that
// includes this links libsndfile.
#pragma once

#include <sndfile.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

// Wav, FLAC, Ogg Vorbis, Ogg Opus and MP3, as libsndfile names them.
inline constexpr int kWavFormat = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
inline constexpr int kFlacFormat = SF_FORMAT_FLAC | SF_FORMAT_PCM_16;
inline constexpr int kVorbisFormat = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
inline constexpr int kOpusFormat = SF_FORMAT_OGG | SF_FORMAT_OPUS;
inline constexpr int kMp3Format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

inline void writeTone(const std::string& path, int format, double seconds, double frequency,
                      int sampleRate = 48000, int channels = 1) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        throw std::runtime_error("cannot write " + path + ": " + sf_strerror(nullptr));
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    std::vector<short> samples(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)] =
                static_cast<short>(12000 * std::sin(2 * M_PI * frequency * double(i) / sampleRate));
    sf_writef_short(file, samples.data(), static_cast<sf_count_t>(frames));
    sf_close(file);
}

// The frequency of a tone in interleaved samples, from how often its first
// channel rises from well below zero to well above over its middle half
// (codecs fade the ends, and lossy ones add noise around zero).
inline double toneFrequency(const std::vector<short>& samples, int sampleRate, int channels) {
    constexpr short kMargin = 3000;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    const std::size_t from = frames / 4, to = frames * 3 / 4;
    int rises = 0;
    bool below = false;
    std::size_t first = 0, last = 0;
    for (std::size_t i = from; i < to; ++i) {
        const short now = samples[i * static_cast<std::size_t>(channels)];
        if (now < -kMargin) {
            below = true;
        } else if (below && now > kMargin) {
            below = false;
            if (rises == 0)
                first = i;
            last = i;
            ++rises;
        }
    }
    if (rises < 2)
        return 0.0;
    return double(rises - 1) * sampleRate / double(last - first);
}

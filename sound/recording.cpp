// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound/recording.h"

#include "runtime/textfile.h"
#include "runtime/translate.h"

#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace sound {

namespace {

// What the sound output is sure to take.
constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 192000;
constexpr int kMostChannels = 8;

struct CloseFile {
    void operator()(SNDFILE* file) const { sf_close(file); }
};

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The decoder's own words stay as libsndfile gives them.
std::string cannotBeDecoded(const char* reason) {
    //: Why a level's recording is not played; %1 is the decoder's reason.
    return rt::withArgs(rt::translate("Recording", "it cannot be decoded (%1)"), {reason});
}

} // namespace

double Pcm::seconds() const {
    if (sampleRate <= 0 || channels <= 0)
        return 0.0;
    return static_cast<double>(samples.size()) / channels / sampleRate;
}

std::optional<std::string> findRecording(const std::string& folder) {
    for (std::string_view name : kRecordingNames) {
        std::string path = folder + "/" + std::string(name);
        if (rt::fileExists(path))
            return path;
    }
    return std::nullopt;
}

std::optional<std::string> recordingName(const std::string& path) {
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, CloseFile> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file)
        return std::nullopt;
    switch (info.format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
        return std::string(kRecordingNames[0]);
    case SF_FORMAT_FLAC:
        return std::string(kRecordingNames[1]);
    case SF_FORMAT_OGG:
        return std::string(kRecordingNames[2]);
    case SF_FORMAT_MPEG:
        return std::string(kRecordingNames[3]);
    default:
        return std::nullopt;
    }
}

Decoded decodeRecording(const std::string& path) {
    Decoded result;
    SF_INFO info{};
    std::unique_ptr<SNDFILE, CloseFile> file(sf_open(path.c_str(), SFM_READ, &info));
    if (!file) {
        result.problem = cannotBeDecoded(sf_strerror(nullptr));
        return result;
    }
    if (info.channels < 1 || info.channels > kMostChannels || info.samplerate < kLowestRate ||
        info.samplerate > kHighestRate) {
        //: Why a level's recording is not played; %1 channels, %2 samples a second.
        result.problem = rt::withArgs(
            rt::translate("Recording", "it has %1 channels at %2 Hz, which cannot be played"),
            {std::to_string(info.channels), std::to_string(info.samplerate)});
        return result;
    }
    // Floating-point files are scaled to the 16-bit range, not clipped.
    sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    // Read one frame past the longest allowed, so that a file whose header
    // understates its length is still caught, and a huge one costs no more.
    const auto mostFrames =
        static_cast<sf_count_t>(std::ceil(kLongestRecordingSeconds * info.samplerate)) + 1;
    Pcm pcm;
    pcm.sampleRate = info.samplerate;
    pcm.channels = info.channels;
    pcm.source = path;
    pcm.samples.resize(static_cast<std::size_t>(mostFrames) *
                       static_cast<std::size_t>(info.channels));
    const sf_count_t frames = sf_readf_short(file.get(), pcm.samples.data(), mostFrames);
    if (sf_error(file.get()) != SF_ERR_NO_ERROR) {
        result.problem = cannotBeDecoded(sf_strerror(file.get()));
        return result;
    }
    if (frames <= 0) {
        //: Why a level's recording is not played.
        result.problem = rt::translate("Recording", "it holds no sound");
        return result;
    }
    if (frames >= mostFrames) {
        //: Why a level's recording is not played; %1 is a number of seconds.
        result.problem = rt::withArgs(rt::translate("Recording", "it lasts longer than %1 seconds"),
                                      {number(kLongestRecordingSeconds)});
        return result;
    }
    pcm.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(info.channels));
    result.pcm = std::move(pcm);
    return result;
}

} // namespace sound

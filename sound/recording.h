// SPDX-License-Identifier: GPL-3.0-or-later
// A level's own recording of its word or sentence: which file it is and its
// samples. Decoded with libsndfile, which tells a format by the file's
// content, so any sound.* it can read plays whatever its name says.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sound {

// A longer recording is no word or sentence: the engine speaks instead.
inline constexpr double kLongestRecordingSeconds = 10.0;

// Looked for in this order; the first that is a file is the level's recording.
inline constexpr std::array<std::string_view, 4> kRecordingNames = {"sound.wav", "sound.flac",
                                                                    "sound.ogg", "sound.mp3"};

// Interleaved 16-bit samples, ready for the sound output.
struct Pcm {
    std::vector<short> samples;
    int sampleRate = 0;
    int channels = 0;
    // The file they came from.
    std::string source;
    double seconds() const;
};

// The recording file of a level folder, or nothing when it has none.
std::optional<std::string> findRecording(const std::string& folder);

struct Decoded {
    std::optional<Pcm> pcm;
    // Why it cannot be played, in plain words, when pcm is empty.
    std::string problem;
};

// The name a level gives `path` when it becomes its recording, told by the
// file's content, not its name: "sound.ogg" for a Vorbis file called
// voice.wav. Nothing when it is none of the four kinds a level may hold.
std::optional<std::string> recordingName(const std::string& path);

// Decodes a whole recording. A file that cannot be read, holds no sound, has
// a rate or channel count the output cannot take, or lasts longer than
// kLongestRecordingSeconds gives a problem instead of samples.
Decoded decodeRecording(const std::string& path);

} // namespace sound

// SPDX-License-Identifier: GPL-3.0-or-later
// A level's recording: each of the four formats decodes to its tone, a file
// that cannot be played gives a reason (the game then speaks, the level tool
// reports it), and the first file in the order wav, flac, ogg, mp3 wins.
#include "game/levelcheck.h"
#include "sound/recording.h"
#include "support/tempcwd.h"
#include "support/tone.h"

#include <gtest/gtest.h>

#include <QDir>
#include <fstream>

namespace {

// A level folder is built with one recording in it, and the same file is looked at from two sides:
// findRecording and decodeRecording give the path, the sound or a problem, and checkLevels gives
// the findings. Good files must leave the findings empty, and bad ones must give exactly one that
// repeats the decoder's problem. Every case makes its own TempCwd before makeLevel, because the
// folder path is relative and a file from an earlier case could win the search.
const std::string kFolder = "./GameData/Levels/1";

// The text describes a complete level whose right word, number 2, is "on". It must cause no
// finding of its own, or the tests could not tie findings to the recording.
void makeLevel() {
    QDir().mkpath(QString::fromStdString(kFolder));
    std::ofstream(kFolder + "/datelevel.txt", std::ios::binary)
        << "Exercise: make propositions\r\nSound text: The cat sits on the mat\r\nRight word: 2\r\n"
           "Before: The cat sits\r\nAfter:  the mat.\r\n"
           "Word:   in\r\nWord:   on\r\nWord:   at\r\nWord:   by\r\nWord:   up\r\nWord:   to\r\n"
           "Word:   of\r\nWord:   as\r\n";
}

TEST(Recording, EachFormatDecodesToItsTone) {
    struct Case {
        const char* name;
        int format;
        int rate;
        int channels;
    };
    // sound.ogg comes twice, once as Vorbis and once as Opus, so the name alone does not tell
    // which codec is inside.
    const Case cases[] = {
        {"sound.wav", kWavFormat, 22050, 1},    {"sound.flac", kFlacFormat, 44100, 2},
        {"sound.ogg", kVorbisFormat, 44100, 1}, {"sound.ogg", kOpusFormat, 48000, 1},
        {"sound.mp3", kMp3Format, 44100, 1},
    };
    for (const Case& c : cases) {
        TempCwd cwd;
        makeLevel();
        writeTone(kFolder + "/" + c.name, c.format, 1.0, 660, c.rate, c.channels);
        const std::optional<std::string> path = sound::findRecording(kFolder);
        // An assertion and not an expectation, since the next line dereferences the path, which is
        // empty when nothing was found.
        ASSERT_EQ(path, kFolder + "/" + c.name);
        const sound::Decoded decoded = sound::decodeRecording(*path);
        ASSERT_TRUE(decoded.pcm) << c.name << ": " << decoded.problem;
        // Rate and channels must come through as written: the stereo file stays stereo and nothing
        // is resampled to a common rate.
        EXPECT_EQ(decoded.pcm->sampleRate, c.rate) << c.name;
        EXPECT_EQ(decoded.pcm->channels, c.channels) << c.name;
        // Lossy codecs pad the ends a little.
        EXPECT_NEAR(decoded.pcm->seconds(), 1.0, 0.1) << c.name;
        // The samples go in together with rate and channel count, which are needed to turn
        // positions into time. A wrong rate or a mixed-up channel order would move the result away
        // from 660.
        EXPECT_NEAR(toneFrequency(decoded.pcm->samples, c.rate, c.channels), 660, 10) << c.name;
        EXPECT_TRUE(game::checkLevels().findings.empty()) << c.name;
    }
}

// Each falls back to the engine; the level tool names the file and says why.
TEST(Recording, AFileThatCannotBePlayedGivesAReasonAndAFinding) {
    struct Case {
        const char* fault;
        const char* name;
        std::function<void(const std::string&)> make;
        const char* reason;
    };
    const auto bytes = [](const std::string& content) {
        // The inner lambda holds its own copy of the content, because the parameter is gone by the
        // time a case calls make.
        return [content](const std::string& path) {
            std::ofstream(path, std::ios::binary) << content;
        };
    };
    const Case cases[] = {
        {"a broken file", "sound.wav",
         [](const std::string& path) {
             // A whole recording is written first, so that the bytes kept from it are a real
             // header.
             writeTone(path, kWavFormat, 1.0, 440);
             std::string head(40, '\0');
             // The bytes must be read before the stream below opens the file, because opening with
             // trunc empties it. Of the 40 bytes read, 20 are written back.
             std::ifstream(path, std::ios::binary).read(head.data(), 40);
             // The header of a wav file and nothing of its chunks.
             std::ofstream(path, std::ios::binary | std::ios::trunc) << head.substr(0, 20);
         },
         "it cannot be decoded"},
        {"an empty file", "sound.flac", bytes(""), "it cannot be decoded"},
        {"an 11-second file", "sound.ogg",
         [](const std::string& path) { writeTone(path, kVorbisFormat, 11.0, 440); },
         "it lasts longer than 10 seconds"},
        {"a text file named sound.ogg", "sound.ogg", bytes("Hello, this is no sound at all.\n"),
         "it cannot be decoded"},
        {"a file of no sound", "sound.wav",
         [](const std::string& path) { writeTone(path, kWavFormat, 0.0, 440); },
         "it holds no sound"},
    };
    for (const Case& c : cases) {
        TempCwd cwd;
        makeLevel();
        const std::string path = kFolder + "/" + c.name;
        c.make(path);
        const sound::Decoded decoded = sound::decodeRecording(path);
        EXPECT_FALSE(decoded.pcm) << c.fault;
        // rfind with position 0 tests whether the problem begins with the reason, so a decoder may
        // add details after it.
        EXPECT_EQ(decoded.problem.rfind(c.reason, 0), 0u) << c.fault << ": " << decoded.problem;
        const auto check = game::checkLevels();
        // The next lines read the first finding, so the test stops here if there is none. A second
        // finding would mean the level's text is at fault too.
        ASSERT_EQ(check.findings.size(), 1u) << c.fault;
        EXPECT_EQ(check.findings[0].level, "1");
        // The finding must contain the problem word for word, which keeps the level tool and the
        // game's decoder in agreement.
        EXPECT_EQ(check.findings[0].reason,
                  std::string("recording ") + c.name +
                      " is not played, the voice speaks instead: " + decoded.problem)
            << c.fault;
    }
}

TEST(Recording, TheFirstOfWavFlacOggMp3Wins) {
    struct Case {
        std::vector<const char*> present;
        const char* wins; // nullptr: the level has no recording
    };
    // The first rows list the files in the reverse of the winning order, so the order in which
    // they were made cannot decide. In the fifth row the ending, the capital letter or the extra
    // suffix rules a file out.
    const Case cases[] = {
        {{"sound.mp3", "sound.ogg", "sound.flac", "sound.wav"}, "sound.wav"},
        {{"sound.mp3", "sound.ogg", "sound.flac"}, "sound.flac"},
        {{"sound.mp3", "sound.ogg"}, "sound.ogg"},
        {{"sound.mp3"}, "sound.mp3"},
        {{"sound.aac", "Sound.wav", "sound.wav.bak"}, nullptr},
        {{}, nullptr},
    };
    for (const Case& c : cases) {
        TempCwd cwd;
        makeLevel();
        std::string present;
        for (const char* name : c.present) {
            // One letter is no sound, yet the file is found: the search goes by name, and whether
            // it can be played is decided later by decodeRecording.
            std::ofstream(kFolder + "/" + name) << "x";
            present += std::string(name) + " ";
        }
        const std::optional<std::string> found = sound::findRecording(kFolder);
        if (c.wins == nullptr)
            EXPECT_FALSE(found) << present;
        else
            EXPECT_EQ(found, kFolder + "/" + c.wins) << present;
    }
    // A folder by the name is no recording.
    TempCwd cwd;
    makeLevel();
    QDir().mkpath(QString::fromStdString(kFolder + "/sound.wav"));
    std::ofstream(kFolder + "/sound.mp3") << "x";
    // The folder is passed over and the search goes on to the later names.
    EXPECT_EQ(sound::findRecording(kFolder), kFolder + "/sound.mp3");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The real eSpeak NG voice: what it synthesises and how it fails.
//
// This process never plays; playing is tried only in a child process (a
// death test re-runs the program for that), with no sound server to reach.
#include "runtime/errors.h"
#include "speech/espeak_engine.h"
#include "speech/voice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Seconds from the first to the last sample louder than 1% of full scale.
double audibleSeconds(const std::vector<short>& samples, int sampleRate) {
    const auto loud = [](short s) { return std::abs(int(s)) > 328; };
    auto first = std::find_if(samples.begin(), samples.end(), loud);
    auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
    if (first == samples.end()) {
        return 0.0;
    }
    return double(last.base() - first) / sampleRate;
}

TEST(SpeechEngine, SynthesisesALevelNameAsAShortUtterance) {
    int rate = 0;
    auto samples = speech::synthesizeToMemory("Level 3", &rate);
    ASSERT_GT(rate, 0);
    double seconds = audibleSeconds(samples, rate);
    EXPECT_GT(seconds, 0.3);
    EXPECT_LT(seconds, 2.0);
}

// The voice plays each chunk as it comes; one who stops early is no failure.
TEST(SpeechEngine, SynthesisesInChunksThatCanBeStoppedAtTheFirst) {
    int chunks = 0;
    speech::synthesizeInChunks("The cat sits on the mat", [&](const short*, int count) {
        EXPECT_GT(count, 0);
        ++chunks;
        return false;
    });
    EXPECT_EQ(chunks, 1);
    EXPECT_GT(speech::synthesizeToMemory("Level 3").size(), 0u);
}

TEST(SpeechEngine, ReadsMarkupAsPlainText) {
    int rate = 0;
    auto plain = speech::synthesizeToMemory("Level 3", &rate);
    // Taken as markup, the tags would be silent and the break would add only
    // silence; read as text, every character of them is spoken.
    auto tagged = speech::synthesizeToMemory("<speak>Level 3<break time=\"1s\"/></speak>");
    EXPECT_GT(audibleSeconds(tagged, rate), audibleSeconds(plain, rate) + 1.0);
}

TEST(SpeechEngine, KnowsOnlyTheSpeechVoiceIdentifier) {
    auto factory = speech::makeEngineVoiceFactory();
    EXPECT_NE(factory->create(speech::kVoiceProgId), nullptr);
    try {
        factory->create("SAPI.SpVoice.2");
        FAIL() << "created a voice for an unknown identifier";
    } catch (const rt::SpeechError& e) {
        EXPECT_EQ(e.message(), "Invalid class string, ProgID: \"SAPI.SpVoice.2\"");
    }
}

// The English voices of the engine, without MBROLA's, and the speed chosen.
TEST(SpeechEngine, OffersItsEnglishVoicesAndSpeaksAtTheChosenSpeed) {
    auto factory = speech::makeEngineVoiceFactory();
    const std::vector<speech::VoiceInfo> voices = factory->englishVoices();
    std::vector<std::string> identifiers;
    for (const auto& voice : voices) {
        identifiers.push_back(voice.identifier);
        EXPECT_NE(voice.name.find("English"), std::string::npos) << voice.name;
        EXPECT_NE(voice.identifier.rfind("mb/", 0), 0u) << voice.identifier;
    }
    for (const char* expected : {"gmw/en", "gmw/en-US", "gmw/en-GB-scotland"})
        EXPECT_NE(std::find(identifiers.begin(), identifiers.end(), expected), identifiers.end())
            << expected;

    int rate = 0;
    const auto normal = speech::synthesizeToMemory("The cat sits on the mat", &rate);
    factory->choose({"gmw/en-US", 80});
    const auto slow = speech::synthesizeToMemory("The cat sits on the mat");
    EXPECT_GT(audibleSeconds(slow, rate), 1.6 * audibleSeconds(normal, rate));
    // The settings' defaults sound as the engine's own.
    factory->choose({"gmw/en", 175});
    EXPECT_NEAR(audibleSeconds(speech::synthesizeToMemory("The cat sits on the mat"), rate),
                audibleSeconds(normal, rate), 0.02);
    factory->choose({});
}

[[noreturn]] void speakWithoutAnAudioDevice() {
    // No sound server at this address, so the result does not depend on the
    // machine's sound; the voice never plays through ALSA directly.
    setenv("PULSE_SERVER", "unix:/nonexistent/quillory-no-sound-server", 1);
    setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
    try {
        speech::makeEngineVoiceFactory()->create(speech::kVoiceProgId)->speak("Level 3");
        std::fprintf(stderr, "spoke without an audio device\n");
        std::_Exit(1);
    } catch (const rt::SpeechError& e) {
        std::fprintf(stderr, "[%s]\n", e.what());
        std::_Exit(0);
    }
}

TEST(SpeechEngineDeathTest, WithoutAnAudioDeviceSpeakingRaisesTheVoiceError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(speakWithoutAnAudioDevice(), ::testing::ExitedWithCode(0),
                R"(\[Connection refused, ProgID: "SAPI\.SpVoice"\])");
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// How soon speech starts: the time from a click on the sound button to the
// first sample handed to the sound server, with the engine warm, against the
// time the engine takes to synthesise its first chunk of the same text into
// memory, measured in the same run (the floor: no output can start sooner).
// The first text of the process is reported too, without a target.
// speech_start_language: the same from a click on the title, said first by
// the Spanish voice (talk mode "My language, then English") against the
// English voice alone, alternating in one run: changing voices must not
// delay the first sound a child hears.
//
// The output is watched where every sample leaves the program for the sound
// server (pa_simple_write, taken over here and passed on), so the figure
// means the same whichever part of the program hands the samples over.
// Needs a sound server; bench/run gives it a private one.
#include "control/gamecontroller.h"
#include "game/languages.h"
#include "game/talkmode.h"
#include "runtime/guard.h"
#include "speech/espeak_engine.h"
#include "speech/voice.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <dlfcn.h>
#include <fstream>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 15;
constexpr double kTarget = 1.5;
constexpr int kLanguageRounds = 7;
// Loading another language's voice is a fixed cost of a few tenths of a
// millisecond, as large as the English start itself: twice that start still
// keeps the first sound far below anything a child could notice.
constexpr double kLanguageTarget = 2.0;
const char* const kText = "The cat sits on the mat";

std::atomic<bool> armed{false};
std::atomic<Clock::rep> firstWrite{0};

class PrintedErrors : public rt::ErrorSink {
public:
    int count = 0;
    void report(const std::string& message) override {
        ++count;
        std::fprintf(stderr, "error: %s\n", message.c_str());
    }
};

double msSince(Clock::time_point start, Clock::rep end) {
    return std::chrono::duration<double, std::milli>(Clock::duration(end) -
                                                     start.time_since_epoch())
        .count();
}

double clickToFirstSampleMs(QWidget* sound) {
    firstWrite = 0;
    armed = true;
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(sound, Qt::LeftButton, {}, sound->rect().center());
    armed = false;
    return firstWrite == 0 ? -1.0 : msSince(start, firstWrite);
}

double firstChunkMs() {
    const Clock::time_point start = Clock::now();
    Clock::time_point chunk{};
    speech::synthesizeInChunks(kText, [&](const short*, int) {
        chunk = Clock::now();
        return false;
    });
    return std::chrono::duration<double, std::milli>(chunk - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

extern "C" int pa_simple_write(pa_simple* stream, const void* data, size_t bytes, int* error) {
    using Write = int (*)(pa_simple*, const void*, size_t, int*);
    static const auto real = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "pa_simple_write"));
    if (armed.exchange(false))
        firstWrite = Clock::now().time_since_epoch().count();
    return real(stream, data, bytes, error);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QDir().mkpath("GameData/Levels/1");
    QDir().mkpath("GameData/Data");
    std::ofstream("GameData/Levels/1/datelevel.txt")
        << "Exercise: make propositions\r\nSound text: " << kText
        << "\r\nRight word: 2\r\nBefore: The cat sits\r\nAfter:  the mat.\r\n"
        << "Word:   in\r\nWord:   on\r\nWord:   at\r\nWord:   by\r\nWord:   up\r\n"
        << "Word:   to\r\nWord:   of\r\nWord:   as\r\n";

    PrintedErrors errors;
    rt::setErrorSink(&errors);
    std::unique_ptr<speech::VoiceFactory> voices = speech::makeEngineVoiceFactory();
    // A Spanish desktop: the player follows it, and hears it only in a talk
    // mode that speaks her language.
    game::Translations translations;
    translations.setComputerLanguage(QStringLiteral("es"));
    GameController::Options gameOptions;
    gameOptions.voices = voices.get();
    gameOptions.translations = &translations;
    GameController game(gameOptions);
    MainWindow::Options options;
    options.startTimers = false;
    MainWindow window(game, options);
    window.show();
    // Opening the level says nothing while muted; the sound button still speaks.
    game.mute();
    game.openLevel("1");
    auto* sound = window.findChild<QWidget*>(QStringLiteral("sound"));

    const double first = clickToFirstSampleMs(sound);
    std::vector<double> warm, floor;
    for (int round = 0; round < kRounds; ++round) {
        warm.push_back(clickToFirstSampleMs(sound));
        floor.push_back(firstChunkMs());
    }

    game.unmute();
    auto* title = window.findChild<QWidget*>(QStringLiteral("titletxt"));
    std::vector<double> english, spanish;
    for (int round = 0; round < kLanguageRounds; ++round) {
        game.chooseTalkMode(game.player(), game::TalkMode::EnglishOnly);
        english.push_back(clickToFirstSampleMs(title));
        game.chooseTalkMode(game.player(), game::TalkMode::MineThenEnglish);
        spanish.push_back(clickToFirstSampleMs(title));
    }
    game.chooseTalkMode(game.player(), game::TalkMode::EnglishOnly);
    rt::setErrorSink(nullptr);
    if (*std::min_element(english.begin(), english.end()) < 0 ||
        *std::min_element(spanish.begin(), spanish.end()) < 0) {
        std::printf("speech_start_language value=error target<=- FAIL\n");
        return 1;
    }
    if (errors.count > 0 || first < 0 || *std::min_element(warm.begin(), warm.end()) < 0) {
        std::printf("speech_start value=error target<=- FAIL\n");
        return 1;
    }
    const double ratio = median(warm) / median(floor);
    std::printf("# click to first sample: first of the process %.2f ms, warm median %.3f ms; "
                "the engine's first chunk: median %.3f ms\n",
                first, median(warm), median(floor));
    std::printf("speech_start ratio=%.2f target<=%.1f %s\n", ratio, kTarget,
                ratio <= kTarget ? "PASS" : "FAIL");
    std::printf("speech_start_warm_ms value=%.3f target<=- INFO\n", median(warm));
    std::printf("speech_start_floor_ms value=%.3f target<=- INFO\n", median(floor));
    std::printf("speech_start_first_of_process_ms value=%.1f target<=- INFO\n", first);
    const double language = median(spanish) / median(english);
    std::printf("# click on the title to first sample: Spanish voice first %.3f ms, English "
                "alone %.3f ms (medians of %d)\n",
                median(spanish), median(english), kLanguageRounds);
    std::printf("speech_start_language ratio=%.2f target<=%.2f %s\n", language, kLanguageTarget,
                language <= kLanguageTarget ? "PASS" : "FAIL");
    return 0;
}

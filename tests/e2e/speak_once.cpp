// SPDX-License-Identifier: GPL-3.0-or-later
// Speaks each argument through the real voice, one voice per text as the game
// does, and prints how long each text took. A text that fails is reported and
// the next one is still tried, as the game goes on after an error box; the
// exit status is 1 if any failed.
#include "runtime/errors.h"
#include "speech/voice.h"

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    auto factory = speech::makeEngineVoiceFactory();
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        auto start = std::chrono::steady_clock::now();
        try {
            factory->create(speech::kVoiceProgId)->speak(argv[i]);
        } catch (const rt::Exception& e) {
            std::printf("failed \"%s\": %s\n", argv[i], e.what());
            std::fflush(stdout);
            status = 1;
            continue;
        }
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("spoke \"%s\" in %.0f ms\n", argv[i], took.count());
        std::fflush(stdout);
    }
    return status;
}

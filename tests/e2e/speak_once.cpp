// Speaks each argument through the real voice, one voice per text as the game
// does, and prints how long each text took; exits 1 with the voice's error.
#include "runtime/errors.h"
#include "speech/voice.h"

#include <chrono>
#include <cstdio>

int main(int argc, char** argv) {
    auto factory = speech::makeEngineVoiceFactory();
    for (int i = 1; i < argc; ++i) {
        auto start = std::chrono::steady_clock::now();
        try {
            factory->create(speech::kVoiceProgId)->speak(argv[i]);
        } catch (const rt::Exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        std::printf("spoke \"%s\" in %.0f ms\n", argv[i], took.count());
        std::fflush(stdout);
    }
    return 0;
}

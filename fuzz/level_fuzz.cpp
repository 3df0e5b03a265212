// The level description reader on any bytes: the input is a level's
// datelevel.txt. Reading it the way the game does must never crash, and every
// value must be what the fixed-column rules give for these bytes. The last
// bytes of the input also choose extra column reads, so columns and lengths
// the levels never use are covered too.
#include "fuzz_support.h"

#include "game/level.h"
#include "runtime/convert.h"
#include "runtime/errors.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <limits>

namespace {

std::string expectedValue(const std::string& bytes, std::size_t line, std::size_t column,
                          std::size_t maxLength) {
    return rt::valueAt(fuzz::referenceLine(bytes, line), column, maxLength);
}

void check(bool ok) {
    if (!ok)
        std::abort();
}

// What the window does with a value: shows it decoded, converts the answer.
void useLikeTheGame(const game::LevelDescription& level) {
    for (const std::string* text : {&level.typeText, &level.sound, &level.before, &level.after})
        (void)rt::ansiToUtf8(*text);
    for (const auto& option : level.options)
        (void)rt::ansiToUtf8(option);
    try {
        (void)rt::strToInt(level.answerText);
    } catch (const rt::NotANumberError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::enterWorkDir(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    fuzz::putFile("GameData/Levels/1/datelevel.txt", data, size);

    const game::LevelDescription level = game::readLevel("1");
    check(level.typeText == expectedValue(bytes, 0, 11, 60));
    check(level.type == game::typeOf(level.typeText));
    if (level.type == game::ExerciseType::Picture) {
        check(level.answerText == expectedValue(bytes, 1, 16, 2));
        check(level.sound == expectedValue(bytes, 2, 13, 60));
    } else if (level.type == game::ExerciseType::Sentence) {
        check(level.sound == expectedValue(bytes, 1, 13, 60));
        check(level.answerText == expectedValue(bytes, 2, 13, 60));
        check(level.before == expectedValue(bytes, 3, 9, 60));
        check(level.after == expectedValue(bytes, 4, 9, 60));
        for (std::size_t k = 0; k < level.options.size(); ++k)
            check(level.options[k] == expectedValue(bytes, 5 + k, 9, 60));
    } else {
        check(level.sound.empty() && level.answerText.empty());
    }
    useLikeTheGame(level);

    // Column reads of any shape, lines taken in order as the reader gives them.
    FuzzedDataProvider choices(data, size);
    game::LevelReader reader("1");
    const int reads = choices.ConsumeIntegralInRange(0, 16);
    for (int line = 0; line < reads; ++line) {
        const auto column = choices.ConsumeIntegral<std::size_t>() % 300;
        std::size_t maxLength = choices.ConsumeIntegral<std::size_t>();
        if (choices.ConsumeBool())
            maxLength %= 5000;
        const std::string value = reader.nextValue(column, maxLength);
        check(value.size() <= maxLength);
        check(value == expectedValue(bytes, static_cast<std::size_t>(line), column, maxLength));
    }
    reader.close();
    return 0;
}

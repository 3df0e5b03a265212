// SPDX-License-Identifier: GPL-3.0-or-later
// The level description reader on any bytes: the input is a level's
// datelevel.txt. Reading it the way the game does must never crash, and every
// value must be what the fixed-column rules give for these bytes. The last
// bytes of the input also choose extra column reads, so columns and lengths
// the levels never use are covered too.
#include "fuzz_support.h"

#include "game/exercisekinds.h"
#include "game/level.h"
#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textencoding.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <limits>

namespace {

using fuzz::check;

// As UTF-8 text: characters of a valid UTF-8 file, bytes of any other; a
// byte-order mark at the start is no part of line 1.
std::string expectedValue(const std::string& bytes, std::size_t line, std::size_t column,
                          std::size_t maxLength) {
    std::string text = fuzz::referenceLine(bytes, line);
    if (line == 0 && text.compare(0, rt::kByteOrderMark.size(), rt::kByteOrderMark) == 0)
        text.erase(0, rt::kByteOrderMark.size());
    if (rt::isValidUtf8(bytes))
        return rt::utf8ValueAt(text, column, maxLength);
    return rt::ansiToUtf8(rt::valueAt(text, column, maxLength));
}

// What the window does with a value: shows it decoded, converts the answer.
void useLikeTheGame(const game::LevelDescription& level) {
    for (const std::string* text : {&level.typeText, &level.sound, &level.before, &level.after})
        check(rt::isValidUtf8(*text));
    for (const auto& option : level.options)
        check(rt::isValidUtf8(option));
    try {
        (void)rt::utf8ToInt(level.answerText);
    } catch (const rt::NotANumberError&) {
    }
}

} // namespace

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

    // The further kinds: a level they accept is one their writer writes back
    // to a file that reads the same; one they refuse says why.
    if (const std::optional<game::KindRead> kind = game::readKindLevel("1")) {
        check(game::levelKindOf(level.typeText).has_value());
        check(kind->level.has_value() != kind->problem.has_value());
        if (kind->level) {
            std::string written;
            for (const std::string& line : game::kindLevelLines(*kind->level))
                written += line + "\r\n";
            fuzz::putFile("GameData/Levels/1/datelevel.txt",
                          reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
            const std::optional<game::KindRead> again = game::readKindLevel("1");
            check(again && again->level && *again->level == *kind->level);
            fuzz::putFile("GameData/Levels/1/datelevel.txt", data, size);
        }
    } else {
        check(!game::levelKindOf(level.typeText).has_value());
    }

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
        check(rt::utf8Length(value) <= maxLength);
        check(value == expectedValue(bytes, static_cast<std::size_t>(line), column, maxLength));
    }
    reader.close();
    return 0;
}

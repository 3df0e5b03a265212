// The three state-file readers on any bytes, the input being the content of
// tks.dat, shpdata.dat and wlpset.dat at once. Each reader must give what the
// line rules give for these bytes; a token count that converts must save and
// read back as the same number, and the purchase marks as the same marks.
#include "fuzz_support.h"

#include "game/state.h"
#include "runtime/convert.h"
#include "runtime/errors.h"

#include <cstdlib>

namespace {

constexpr std::size_t kKeep = 4096;

void check(bool ok) {
    if (!ok)
        std::abort();
}

std::string expectedLine(const std::string& bytes, std::size_t index) {
    return fuzz::referenceLine(bytes, index).substr(0, kKeep);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::enterWorkDir(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* path :
         {"GameData/Data/tks.dat", "GameData/Data/shpdata.dat", "GameData/Data/wlpset.dat"})
        fuzz::putFile(path, data, size);

    const auto tokenLine = game::readTokenLine();
    check(tokenLine && *tokenLine == expectedLine(bytes, 0));
    const auto wallpaper = game::readWallpaperLine();
    check(wallpaper && *wallpaper == expectedLine(bytes, 0));
    const auto marks = game::readShop();
    check(marks.has_value());
    for (std::size_t i = 0; i < marks->size(); ++i)
        check((*marks)[i] == expectedLine(bytes, i));

    // The token refresh converts the line and shows it decoded.
    (void)rt::ansiToUtf8(*tokenLine);
    try {
        const int tokens = rt::strToInt(*tokenLine);
        game::writeTokens(tokens);
        check(game::readTokenLine() == rt::intToStr(tokens));
        check(rt::strToInt(*game::readTokenLine()) == tokens);
    } catch (const rt::NotANumberError&) {
    }

    // Marks read from a file hold no line break, so they survive a save.
    game::writeShop(*marks);
    check(game::readShop() == marks);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/state.h"

#include "game/paths.h"
#include "runtime/convert.h"
#include "runtime/textfile.h"

#include <algorithm>

namespace game {

namespace {

// A state line is a few bytes; a huge one is kept only in part.
constexpr std::size_t kLineKeep = rt::TextReader::kDefaultKeep;

std::optional<std::string> readFirstLine(const std::string& path) {
    if (!rt::fileExists(path))
        return std::nullopt;
    rt::TextReader reader(path);
    std::string line = reader.readLine(kLineKeep);
    reader.close();
    return line;
}

} // namespace

std::optional<std::string> readTokenLine() {
    return readFirstLine(tokenFile());
}

void writeTokens(int tokens) {
    rt::writeTextFile(tokenFile(), {rt::intToStr(tokens)});
}

std::optional<ShopMarks> readShop() {
    const std::string path = shopFile();
    if (!rt::fileExists(path))
        return std::nullopt;
    const auto lines = rt::readTextLines(path, kShopItemCount, kLineKeep);
    ShopMarks marks;
    std::copy_n(lines.begin(), kShopItemCount, marks.begin());
    return marks;
}

void writeShop(const ShopMarks& marks) {
    rt::writeTextFile(shopFile(), {marks.begin(), marks.end()});
}

std::optional<std::string> readWallpaperLine() {
    return readFirstLine(wallpaperFile());
}

void writeWallpaper(const std::string& id) {
    rt::writeTextFile(wallpaperFile(), {id});
}

void removeInterruptedSaves() {
    // Old enough that no save of a game started in the same folder can still
    // be writing it: a save takes milliseconds.
    constexpr std::chrono::minutes kStale{10};
    rt::removeStaleSaveFiles(std::string(kData), kStale);
}

} // namespace game

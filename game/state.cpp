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

std::optional<std::string> readTokenLine(int player) {
    return readFirstLine(tokenFile(player));
}

void writeTokens(int tokens, int player) {
    createPlayerFolder(player);
    rt::writeTextFile(tokenFile(player), {rt::intToStr(tokens)});
}

std::optional<ShopMarks> readShop(int player) {
    const std::string path = shopFile(player);
    if (!rt::fileExists(path))
        return std::nullopt;
    const auto lines = rt::readTextLines(path, kShopItemCount, kLineKeep);
    ShopMarks marks;
    std::copy_n(lines.begin(), kShopItemCount, marks.begin());
    return marks;
}

void writeShop(const ShopMarks& marks, int player) {
    createPlayerFolder(player);
    rt::writeTextFile(shopFile(player), {marks.begin(), marks.end()});
}

std::optional<std::string> readWallpaperLine(int player) {
    return readFirstLine(wallpaperFile(player));
}

void writeWallpaper(const std::string& id, int player) {
    createPlayerFolder(player);
    rt::writeTextFile(wallpaperFile(player), {id});
}

void removeInterruptedSaves(int player) {
    // Old enough that no save of a game started in the same folder can still
    // be writing it: a save takes milliseconds.
    constexpr std::chrono::minutes kStale{10};
    rt::removeStaleSaveFiles(std::string(kData), kStale);
    if (player != kFirstPlayer && rt::directoryExists(playerFolder(player)))
        rt::removeStaleSaveFiles(playerFolder(player), kStale);
}

} // namespace game

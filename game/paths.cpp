// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/paths.h"

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

std::string stateFile(int player, std::string_view name) {
    return playerFolder(player) + "/" + std::string(name);
}

} // namespace

bool isDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> levelNumber(const std::string& name) {
    constexpr std::size_t kMaxDigits = 10; // 2147483647
    if (!isDigits(name) || name[0] == '0' || name.size() > kMaxDigits)
        return std::nullopt;
    const long long value = std::stoll(name);
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

std::string levelFolder(const std::string& n) {
    if (!isDigits(n))
        throw rt::FileError(rt::FileErrorCode::InvalidName);
    return std::string(kLevels) + "/" + n;
}

std::string descriptionPath(const std::string& n) {
    return levelFolder(n) + "/datelevel.txt";
}

std::string picturePath(const std::string& n, int k) {
    return levelFolder(n) + "/image" + rt::intToStr(k) + ".png";
}

std::string playerFolder(int player) {
    if (player < kFirstPlayer)
        throw rt::FileError(rt::FileErrorCode::InvalidName);
    if (player == kFirstPlayer)
        return std::string(kData);
    return std::string(kPlayers) + "/" + rt::intToStr(player);
}

void createPlayerFolder(int player) {
    if (player == kFirstPlayer)
        return;
    for (const std::string& folder : {std::string(kPlayers), playerFolder(player)})
        if (!rt::directoryExists(folder))
            rt::createDir(folder);
}

std::string tokenFile(int player) {
    return stateFile(player, "tks.dat");
}
std::string shopFile(int player) {
    return stateFile(player, "shpdata.dat");
}
std::string wallpaperFile(int player) {
    return stateFile(player, "wlpset.dat");
}

bool levelExists(int n) {
    if (n <= 0)
        return false;
    return rt::directoryExists(levelFolder(rt::intToStr(n)));
}

void createTree(bool withData) {
    for (std::string_view folder : {kGameData, kLevels, kData}) {
        if (folder == kData && !withData)
            break;
        std::string path(folder);
        if (!rt::directoryExists(path))
            rt::createDir(path);
    }
}

} // namespace game

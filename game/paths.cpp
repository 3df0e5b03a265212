// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/paths.h"

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <limits>

namespace game {

namespace {

std::string dataFile(std::string_view name) {
    return std::string(kData) + "/" + std::string(name);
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

std::string tokenFile() {
    return dataFile("tks.dat");
}
std::string shopFile() {
    return dataFile("shpdata.dat");
}
std::string wallpaperFile() {
    return dataFile("wlpset.dat");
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

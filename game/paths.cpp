// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/paths.h"

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/textfile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace game {

namespace {

// The absolute path with every link resolved, or the errno of the failure.
std::string resolved(const std::string& path, int& err) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    err = real ? 0 : errno;
    return real ? std::string(real.get()) : std::string();
}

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

std::optional<LevelLink> levelLink(const std::string& name, const std::string& levelsFolder) {
    const std::string path = levelsFolder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return std::nullopt;
    LevelLink link;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
    target.resize(length < 0 ? 0 : static_cast<std::size_t>(length));
    link.target = target;

    int err = 0;
    const std::string where = resolved(path, err);
    if (err != 0) {
        link.kind = err == ELOOP ? LevelLink::Kind::Loop : LevelLink::Kind::Nowhere;
        link.problem = std::strerror(err);
        return link;
    }
    const std::string levels = resolved(levelsFolder, err);
    // A link to the levels folder or above it makes a tree that holds itself.
    if (err == 0 && levels.compare(0, where.size(), where) == 0 &&
        (levels.size() == where.size() || levels[where.size()] == '/' || where == "/")) {
        link.kind = LevelLink::Kind::Loop;
        return link;
    }
    const bool inside = err == 0 && where.size() > levels.size() &&
                        where.compare(0, levels.size(), levels) == 0 && where[levels.size()] == '/';
    link.kind = inside ? LevelLink::Kind::Inside : LevelLink::Kind::Outside;
    struct stat to {};
    link.folder = ::stat(path.c_str(), &to) == 0 && S_ISDIR(to.st_mode);
    return link;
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

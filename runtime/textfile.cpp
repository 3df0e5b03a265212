#include "runtime/textfile.h"

#include "runtime/errors.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// A missing file and a missing folder on the way both read ENOENT here; the
// player's messages tell them apart ("File not found" / "Invalid filename").
[[noreturn]] void throwForPath(int err, const std::string& path) {
    if (err == ENOENT) {
        struct stat st {};
        std::string folder = folderOf(path);
        if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
            throw FileError(FileErrorCode::InvalidName);
    }
    throwFileErrorFromErrno(err);
}

} // namespace

TextReader::TextReader(const std::string& path) {
    // Only regular files are text files: open() would take a folder and fail on
    // the first read, and would block for ever on a named pipe.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        throw FileError(FileErrorCode::AccessDenied);
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        throwForPath(errno, path);
}

TextReader::~TextReader() {
    close();
}

bool TextReader::fill() {
    constexpr std::size_t kBlock = 64 * 1024;
    if (buffer_.empty())
        buffer_.resize(kBlock);
    for (;;) {
        const ssize_t n = ::read(fd_, buffer_.data(), buffer_.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throwFileErrorFromErrno(errno);
        pos_ = 0;
        end_ = static_cast<std::size_t>(n);
        return n > 0;
    }
}

std::string TextReader::readLine(std::size_t keep) {
    std::string line;
    if (eof_ || fd_ < 0)
        return line;
    // One byte more than asked for, to see a CR before the LF.
    const std::size_t want = keep == SIZE_MAX ? keep : keep + 1;
    for (;;) {
        if (pos_ == end_ && !fill()) {
            eof_ = true;
            break;
        }
        const char* start = buffer_.data() + pos_;
        const std::size_t available = end_ - pos_;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', available));
        const std::size_t length = lf != nullptr ? static_cast<std::size_t>(lf - start) : available;
        if (line.size() < want)
            line.append(start, std::min(length, want - line.size()));
        pos_ += length;
        if (lf != nullptr) {
            ++pos_;
            break;
        }
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > keep)
        line.resize(keep);
    return line;
}

void TextReader::close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

namespace {

void writeAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throwFileErrorFromErrno(errno);
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

} // namespace

constexpr std::string_view kSavePrefix = ".quillory-save-";

void writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string data;
    for (const auto& line : lines) {
        data += line;
        data += "\r\n";
    }
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw FileError(FileErrorCode::AccessDenied);

    std::string tmp = folderOf(path) + "/" + std::string(kSavePrefix) + "XXXXXX";
    int fd = ::mkstemp(tmp.data());
    if (fd < 0)
        throwForPath(errno, path);
    try {
        writeAll(fd, data);
        if (::fsync(fd) != 0)
            throwFileErrorFromErrno(errno);
        // mkstemp makes the file private; a state file is ordinary user data.
        ::fchmod(fd, 0644);
    } catch (...) {
        ::close(fd);
        ::unlink(tmp.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throwFileErrorFromErrno(err);
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        int err = errno;
        ::unlink(tmp.c_str());
        throwFileErrorFromErrno(err);
    }
}

int removeStaleSaveFiles(const std::string& folder, std::chrono::seconds minimumAge) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    const auto now = std::chrono::system_clock::now();
    int removed = 0;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string_view name(entry->d_name);
        // Exactly the names writeTextFile makes: the prefix and six characters.
        if (name.size() != kSavePrefix.size() + 6 ||
            name.substr(0, kSavePrefix.size()) != kSavePrefix)
            continue;
        struct stat st {};
        if (::fstatat(::dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISREG(st.st_mode))
            continue;
        const auto changed = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(st.st_mtim.tv_sec) +
                std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
        if (now - changed < minimumAge)
            continue;
        if (::unlinkat(::dirfd(dir), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

std::vector<std::string> readTextLines(const std::string& path, std::size_t count,
                                       std::size_t keep) {
    TextReader reader(path);
    std::vector<std::string> lines;
    lines.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        lines.push_back(reader.readLine(keep));
    reader.close();
    return lines;
}

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool directoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void createDir(const std::string& path) {
    if (::mkdir(path.c_str(), 0755) != 0)
        throwFileErrorFromErrno(errno);
}

bool deleteFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

} // namespace rt

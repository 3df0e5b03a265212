// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: a private working directory holding an empty
// game data tree, so the game's own relative paths work unchanged, and a way
// to put the input where the game will look for it. Each target includes this
// once, in its one source file, which also gives it its initialisation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fuzz {

inline std::string& workDir() {
    static std::string dir;
    return dir;
}

inline void removeWorkDir() {
    std::error_code ignored;
    if (!workDir().empty())
        std::filesystem::remove_all(workDir(), ignored);
}

// The fuzzer reads and writes its corpus folders and artifacts after the
// target has changed the working directory, so relative paths among the
// arguments are made absolute first.
inline void makePathArgumentsAbsolute(int* argc, char*** argv) {
    static std::vector<std::string> kept;
    static std::vector<char*> args;
    const std::string here = std::filesystem::current_path().string() + "/";
    kept.reserve(static_cast<std::size_t>(*argc));
    for (int i = 0; i < *argc; ++i) {
        std::string arg = (*argv)[i];
        if (i > 0 && !arg.empty() && arg[0] != '-' && arg[0] != '/') {
            arg = here + arg;
        } else {
            for (const char* flag : {"-artifact_prefix=", "-exact_artifact_path=", "-dict="}) {
                const std::string prefix(flag);
                if (arg.rfind(prefix, 0) == 0 && arg.size() > prefix.size() &&
                    arg[prefix.size()] != '/')
                    arg = prefix + here + arg.substr(prefix.size());
            }
        }
        kept.push_back(arg);
    }
    args.reserve(kept.size() + 1);
    for (auto& arg : kept)
        args.push_back(arg.data());
    args.push_back(nullptr);
    *argv = args.data();
}

// Enters a fresh temporary folder with GameData/Levels/1 and GameData/Data.
// A memory-backed folder where there is one: some inputs are saved, and
// saving syncs the file to disk.
inline void enterWorkDir(int* argc, char*** argv) {
    makePathArgumentsAbsolute(argc, argv);
    std::string base = "/dev/shm";
    struct stat st {};
    if (::stat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || ::access(base.c_str(), W_OK) != 0)
        base = std::getenv("TMPDIR") != nullptr ? std::getenv("TMPDIR") : "/tmp";
    std::string dir = base + "/quillory-fuzz-XXXXXX";
    if (::mkdtemp(dir.data()) == nullptr || ::chdir(dir.c_str()) != 0)
        std::abort();
    workDir() = dir;
    std::atexit(removeWorkDir);
    for (const char* folder : {"GameData", "GameData/Levels", "GameData/Levels/1", "GameData/Data"})
        if (::mkdir(folder, 0755) != 0)
            std::abort();
}

// Replaces the file with exactly these bytes.
inline void putFile(const char* path, const std::uint8_t* data, std::size_t size) {
    int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        std::abort();
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            std::abort();
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    ::close(fd);
}

// Lines as the game's reader must see them: split at LF, one CR before the
// LF dropped, and no line after a final LF. A plain second reading to compare
// the real reader against.
inline std::string referenceLine(const std::string& bytes, std::size_t index) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < index; ++i) {
        std::size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos)
            return {};
        start = lf + 1;
    }
    if (start >= bytes.size())
        return {};
    std::size_t lf = bytes.find('\n', start);
    std::string line =
        bytes.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// A failed expectation is a crash the fuzzer keeps as an artifact.
inline void check(bool ok) {
    if (!ok)
        std::abort();
}

} // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::enterWorkDir(argc, argv);
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a test inside a fresh temporary folder as the working directory, the
// way the game finds its data, and puts the old working directory back.
#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

class TempCwd {
public:
    TempCwd() : TempCwd(QDir::tempPath()) {}
    // In a folder of its own under `base`, e.g. a memory-backed one for a
    // test that saves thousands of times.
    explicit TempCwd(const QString& base)
        : previous_(QDir::currentPath()), dir_(base + "/quillory-test-XXXXXX") {
        if (!dir_.isValid() || !QDir::setCurrent(dir_.path()))
            throw std::runtime_error("cannot enter a temporary folder");
    }
    ~TempCwd() { QDir::setCurrent(previous_); }
    TempCwd(const TempCwd&) = delete;
    TempCwd& operator=(const TempCwd&) = delete;

    std::string path() const { return dir_.path().toStdString(); }

private:
    QString previous_;
    QTemporaryDir dir_;
};

// A memory-backed temporary area where there is one, for tests that save
// thousands of times: each save syncs its file, which costs nothing there.
inline QString memoryBackedTempPath() {
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

// Writes `bytes` to a file relative to the working directory, making the
// folders on the way.
inline void writeBytes(const std::string& path, const std::string& bytes) {
    const auto slash = path.find_last_of('/');
    if (slash != std::string::npos)
        QDir().mkpath(QString::fromStdString(path.substr(0, slash)));
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

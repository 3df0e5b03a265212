// SPDX-License-Identifier: GPL-3.0-or-later
// The error types every handler may raise. Each carries the message the
// player sees in the error box.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string message() const { return what(); }
};

// What went wrong in a file or folder operation, as the player's messages
// name it. Other system errors keep their own number ("I/O error 32").
enum class FileErrorCode : int {
    NotFound = 2,
    InvalidName = 3,
    TooManyOpen = 4,
    AccessDenied = 5,
    ReadPastEnd = 100,
    DiskFull = 101,
    InvalidNumber = 106,
};

// A checked file or folder operation failed; the text follows from the code.
class FileError : public Exception {
public:
    explicit FileError(FileErrorCode code);
    FileErrorCode code() const { return code_; }
    static std::string textFor(FileErrorCode code);

private:
    FileErrorCode code_;
};

// Text that is not an integer.
class NotANumberError : public Exception {
public:
    using Exception::Exception;
};

// A picture file that cannot be opened or decoded.
class PictureError : public Exception {
public:
    PictureError(const std::string& path, const std::string& systemMessage);
    // Why, without the path.
    const std::string& systemMessage() const { return systemMessage_; }

private:
    std::string systemMessage_;
};

// The speech voice could not be created or could not speak. The engine's own
// words stay apart from the identifier, which means nothing to a player.
class SpeechError : public Exception {
public:
    // restartNeeded: speech cannot come back while this process runs, even
    // once the sound output has been fixed.
    SpeechError(const std::string& systemMessage, const std::string& progId,
                bool restartNeeded = false);
    const std::string& systemMessage() const { return systemMessage_; }
    bool restartNeeded() const { return restartNeeded_; }

private:
    std::string systemMessage_;
    bool restartNeeded_;
};

// Maps an errno value onto the I/O error codes the player's messages know.
FileErrorCode fileErrorCodeFromErrno(int err);
[[noreturn]] void throwFileErrorFromErrno(int err);

} // namespace rt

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

// A checked file or folder operation failed; the text follows from the code.
class EInOutError : public Exception {
public:
    explicit EInOutError(int code);
    int code() const { return code_; }
    static std::string textFor(int code);

private:
    int code_;
};

// Text that is not an integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A picture file that cannot be opened or decoded.
class EPictureError : public Exception {
public:
    EPictureError(const std::string& path, const std::string& systemMessage);
};

// The speech voice could not be created or could not speak. The engine's own
// words stay apart from the identifier, which means nothing to a player.
class ESpeechError : public Exception {
public:
    // restartNeeded: speech cannot come back while this process runs, even
    // once the sound output has been fixed.
    ESpeechError(const std::string& systemMessage, const std::string& progId, bool restartNeeded = false);
    const std::string& systemMessage() const { return systemMessage_; }
    bool restartNeeded() const { return restartNeeded_; }

private:
    std::string systemMessage_;
    bool restartNeeded_;
};

// Maps an errno value onto the I/O error codes the player's messages know.
int ioCodeFromErrno(int err);
[[noreturn]] void throwIoErrorFromErrno(int err);

} // namespace rt

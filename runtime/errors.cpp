#include "runtime/errors.h"

#include <cerrno>

namespace rt {

std::string EInOutError::textFor(int code) {
    switch (code) {
    case 2:
        return "File not found";
    case 3:
        return "Invalid filename";
    case 4:
        return "Too many open files";
    case 5:
        return "File access denied";
    case 100:
        return "Read beyond end of file";
    case 101:
        return "Disk full";
    case 106:
        return "Invalid numeric input";
    default:
        return "I/O error " + std::to_string(code);
    }
}

EInOutError::EInOutError(int code) : Exception(textFor(code)), code_(code) {}

EPictureError::EPictureError(const std::string& path, const std::string& systemMessage)
    : Exception("Cannot open file \"" + path + "\". " + systemMessage) {}

ESpeechError::ESpeechError(const std::string& systemMessage, const std::string& progId, bool restartNeeded)
    : Exception(systemMessage + ", ProgID: \"" + progId + "\""), systemMessage_(systemMessage),
      restartNeeded_(restartNeeded) {}

int ioCodeFromErrno(int err) {
    switch (err) {
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
        return 5;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return 101;
    default:
        return err > 0 ? err : 5;
    }
}

void throwIoErrorFromErrno(int err) { throw EInOutError(ioCodeFromErrno(err)); }

} // namespace rt

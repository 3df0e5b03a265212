// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/errors.h"

#include <cerrno>

namespace rt {

std::string FileError::textFor(FileErrorCode code) {
    switch (code) {
    case FileErrorCode::NotFound:
        return "File not found";
    case FileErrorCode::InvalidName:
        return "Invalid filename";
    case FileErrorCode::TooManyOpen:
        return "Too many open files";
    case FileErrorCode::AccessDenied:
        return "File access denied";
    case FileErrorCode::ReadPastEnd:
        return "Read beyond end of file";
    case FileErrorCode::DiskFull:
        return "Disk full";
    case FileErrorCode::InvalidNumber:
        return "Invalid numeric input";
    }
    return "I/O error " + std::to_string(static_cast<int>(code));
}

FileError::FileError(FileErrorCode code) : Exception(textFor(code)), code_(code) {}

PictureError::PictureError(const std::string& path, const std::string& systemMessage)
    : Exception("Cannot open file \"" + path + "\". " + systemMessage) {}

SpeechError::SpeechError(const std::string& systemMessage, const std::string& progId,
                         bool restartNeeded)
    : Exception(systemMessage + ", ProgID: \"" + progId + "\""), systemMessage_(systemMessage),
      restartNeeded_(restartNeeded) {}

FileErrorCode fileErrorCodeFromErrno(int err) {
    switch (err) {
    case ENOENT:
        return FileErrorCode::NotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return FileErrorCode::InvalidName;
    case EMFILE:
    case ENFILE:
        return FileErrorCode::TooManyOpen;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
        return FileErrorCode::AccessDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return FileErrorCode::DiskFull;
    default:
        return err > 0 ? static_cast<FileErrorCode>(err) : FileErrorCode::AccessDenied;
    }
}

void throwFileErrorFromErrno(int err) {
    throw FileError(fileErrorCodeFromErrno(err));
}

} // namespace rt

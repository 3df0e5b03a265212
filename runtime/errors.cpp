// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/errors.h"

#include "runtime/translate.h"

#include <cerrno>

namespace rt {

// Builds the translated messages of the error types and turns errno values into the codes those
// messages are chosen by. A failed system call goes through throwFileErrorFromErrno, which maps
// errno to a FileErrorCode; the FileError constructor then gets its text from textFor. A code
// without an enumerator falls past the switch to the numbered message. The picture and speech
// errors instead put the system's own reason into their text and also keep it separately.
std::string FileError::textFor(FileErrorCode code) {
    switch (code) {
    case FileErrorCode::NotFound:
        return translate("Errors", "File not found");
    case FileErrorCode::InvalidName:
        return translate("Errors", "Invalid filename");
    case FileErrorCode::TooManyOpen:
        return translate("Errors", "Too many open files");
    case FileErrorCode::AccessDenied:
        return translate("Errors", "File access denied");
    case FileErrorCode::ReadPastEnd:
        return translate("Errors", "Read beyond end of file");
    case FileErrorCode::DiskFull:
        return translate("Errors", "Disk full");
    case FileErrorCode::InvalidNumber:
        return translate("Errors", "Invalid numeric input");
    }
    //: %1 is the system's error number.
    return withArgs(translate("Errors", "I/O error %1"), {std::to_string(static_cast<int>(code))});
}

// textFor runs before the base class is built, so it has to stay static and must not need a
// FileError object.
FileError::FileError(FileErrorCode code) : Exception(textFor(code)), code_(code) {}

PictureError::PictureError(const std::string& path, const std::string& systemMessage)
    //: %1 is the picture's path, %2 the system's reason (a sentence).
    : Exception(
          withArgs(translate("Errors", "Cannot open file \"%1\". %2"), {path, systemMessage})),
      systemMessage_(systemMessage) {}

SpeechError::SpeechError(const std::string& systemMessage, const std::string& progId,
                         bool restartNeeded)
    //: %1 is the speech engine's reason, %2 the voice's programmatic identifier.
    : Exception(withArgs(translate("Errors", "%1, ProgID: \"%2\""), {systemMessage, progId})),
      systemMessage_(systemMessage), restartNeeded_(restartNeeded) {}

FileErrorCode fileErrorCodeFromErrno(int err) {
    // Several causes share one message: a path through something that is not a folder, a name that
    // is too long and a loop of links all count as an invalid name.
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
        // The enum has int as its fixed underlying type, so it can hold a number that has no
        // enumerator. Zero or a negative value is no errno and is reported as access denied.
        return err > 0 ? static_cast<FileErrorCode>(err) : FileErrorCode::AccessDenied;
    }
}

void throwFileErrorFromErrno(int err) {
    throw FileError(fileErrorCodeFromErrno(err));
}

} // namespace rt

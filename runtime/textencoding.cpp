// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/textencoding.h"

#include "runtime/convert.h"
#include "runtime/errors.h"
#include "runtime/translate.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace rt {

namespace {

// The length of the well-formed sequence at `p` (1-4), or 0 when the bytes
// there are not one; `available` bytes may be read.
std::size_t sequenceLength(const unsigned char* p, std::size_t available) {
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    std::size_t length = 0;
    // The range allowed for the second byte. Narrowing it for certain lead bytes rejects overlong
    // forms, surrogates and values that are too large without decoding the character.
    unsigned char low = 0x80, high = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        if (c == 0xE0)
            low = 0xA0; // overlong
        if (c == 0xED)
            high = 0x9F; // surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        if (c == 0xF4)
            high = 0x8F; // above U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, so p[1] is read only when it is there. A sequence cut short
    // therefore also gives 0, and feed has to tell it from a broken one.
    if (available < length || p[1] < low || p[1] > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return length;
}

// Scans in pieces; a sequence cut by the end of a piece is carried over.
class Scanner {
public:
    // Returns how many bytes at the end of `bytes` must be seen again with
    // the next piece (an incomplete sequence), unless `last`.
    std::size_t feed(const unsigned char* bytes, std::size_t size, bool last) {
        std::size_t i = 0;
        if (first_) {
            first_ = false;
            if (size >= 3 && std::memcmp(bytes, kByteOrderMark.data(), 3) == 0) {
                scan_.byteOrderMark = true;
                sawSequence_ = true;
                i = 3;
            } else if (!last && size < 3) {
                // Fewer than three bytes cannot settle whether a byte-order mark is there, so the
                // whole piece is handed back and the next call looks again.
                first_ = true;
                return size;
            }
        }
        while (i < size) {
            // ASCII eight bytes at a time: the common case, and a huge file of it.
            if (size - i >= 8) {
                std::uint64_t word;
                // Copied rather than read through a cast pointer, because the position may not be
                // aligned for a 64-bit word.
                std::memcpy(&word, bytes + i, 8);
                // A set top bit in any of the eight bytes means non-ASCII, and the slower path
                // then takes one sequence at a time.
                if ((word & 0x8080808080808080ULL) == 0) {
                    i += 8;
                    continue;
                }
            }
            const std::size_t length = sequenceLength(bytes + i, size - i);
            if (length == 0) {
                // Near the end of a piece a possible lead byte may only lack its continuation
                // bytes, so the remainder, at most three bytes, waits for the next piece. In the
                // last piece nothing can follow, and it counts as invalid.
                if (!last && size - i < 4 && bytes[i] >= 0xC2 && bytes[i] <= 0xF4)
                    return size - i;
                invalid_ = true;
                scan_.nonAscii = true;
                // Only one byte is skipped, so a well-formed sequence right after a bad byte is
                // still recognised.
                ++i;
                continue;
            }
            if (length > 1) {
                sawSequence_ = true;
                scan_.nonAscii = true;
            }
            i += length;
        }
        return 0;
    }

    EncodingScan result() {
        // A single invalid byte anywhere decides for Windows-1252. With C3 A9 and a lone E9 in the
        // same file, mixed is set as well; a byte-order mark also counts as a UTF-8 sequence for
        // this.
        scan_.encoding = invalid_ ? TextEncoding::Windows1252 : TextEncoding::Utf8;
        scan_.mixed = invalid_ && sawSequence_;
        return scan_;
    }

private:
    EncodingScan scan_;
    bool first_ = true;
    bool invalid_ = false;
    bool sawSequence_ = false;
};

} // namespace

EncodingScan scanTextBytes(std::string_view bytes) {
    Scanner scanner;
    // The whole text is one piece marked as last, so nothing is handed back and the return value
    // can be ignored.
    scanner.feed(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), true);
    return scanner.result();
}

EncodingScan scanTextEncoding(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throwFileErrorFromErrno(errno);
    Scanner scanner;
    std::vector<unsigned char> buffer(64 * 1024 + 8);
    std::size_t carried = 0;
    for (;;) {
        // New bytes go in behind those carried over, and the scanner sees them together as one
        // piece.
        const ssize_t n = ::read(fd, buffer.data() + carried, buffer.size() - carried - 8);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Saved first, because close may change errno.
            const int err = errno;
            ::close(fd);
            throwFileErrorFromErrno(err);
        }
        const std::size_t size = carried + static_cast<std::size_t>(n);
        // The end of the file gives one more call with only the carried bytes, which settles a
        // sequence cut off there.
        const bool last = n == 0;
        const std::size_t keep = scanner.feed(buffer.data(), size, last);
        if (last)
            break;
        // The ranges may overlap, hence memmove. The unfinished bytes move to the front, where the
        // next read continues them.
        std::memmove(buffer.data(), buffer.data() + size - keep, keep);
        carried = keep;
    }
    ::close(fd);
    return scanner.result();
}

bool isValidUtf8(std::string_view bytes) {
    return scanTextBytes(bytes).encoding == TextEncoding::Utf8;
}

namespace {

std::size_t characterLength(const std::string& text, std::size_t at) {
    const std::size_t length =
        sequenceLength(reinterpret_cast<const unsigned char*>(text.data()) + at, text.size() - at);
    // A broken byte counts as one character, so callers stepping through a line always move
    // forward.
    return length == 0 ? 1 : length;
}

} // namespace

std::string utf8ValueAt(const std::string& line, std::size_t column, std::size_t maxLength) {
    if (column == 0)
        return {};
    std::size_t at = 0;
    // Walks from the start because characters differ in length: in "éa", column 2 begins at byte
    // 2. A column beyond the text gives an empty value.
    for (std::size_t skipped = 1; skipped < column; ++skipped) {
        if (at >= line.size())
            return {};
        at += characterLength(line, at);
    }
    if (at >= line.size())
        return {};
    std::size_t end = at;
    for (std::size_t taken = 0; taken < maxLength && end < line.size(); ++taken)
        end += characterLength(line, end);
    return line.substr(at, end - at);
}

std::size_t utf8Length(std::string_view text) {
    const std::string copy(text);
    std::size_t count = 0;
    for (std::size_t at = 0; at < copy.size(); at += characterLength(copy, at))
        ++count;
    return count;
}

std::int32_t utf8ToInt(const std::string& text) {
    // strToInt quotes the text as if it were Windows-1252, which would garble UTF-8: "é" would
    // show as "Ã©". The error is therefore raised again with the text unconverted.
    try {
        return strToInt(text);
    } catch (const NotANumberError&) {
        //: %1 is the text as written.
        throw NotANumberError(
            withArgs(translate("Errors", "'%1' is not a valid integer value"), {text}));
    }
}

} // namespace rt

// SPDX-License-Identifier: GPL-3.0-or-later
// Which encoding a level file is in. Editors save UTF-8 today, often with a
// byte-order mark; older files are Windows-1252. A file that is valid UTF-8
// reads as UTF-8, where columns and lengths count characters; any other file
// reads as Windows-1252, where they count bytes. An ASCII file reads the same
// either way. A byte-order mark is skipped in both and never shifts a column.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

enum class TextEncoding { Windows1252, Utf8 };

struct EncodingScan {
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false;
    // Not valid UTF-8, yet holding well-formed UTF-8 sequences: a file an
    // editor saved partly in each encoding. It reads as Windows-1252.
    bool mixed = false;
    // Holds bytes above 127, so the two encodings read it differently.
    bool nonAscii = false;
};

inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads the whole file in blocks, keeping none of it. Raises the I/O error
// when the file cannot be read.
EncodingScan scanTextEncoding(const std::string& path);
EncodingScan scanTextBytes(std::string_view bytes);
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(std::string_view bytes);

// The value of a fixed-width UTF-8 line: characters from 1-based `column`,
// at most `maxLength` of them. A broken sequence counts as one character.
std::string utf8ValueAt(const std::string& line, std::size_t column, std::size_t maxLength);
// Characters in a UTF-8 text.
std::size_t utf8Length(std::string_view text);

// Integer from UTF-8 text, failing with the conversion error that quotes the
// text as it is.
std::int32_t utf8ToInt(const std::string& text);

} // namespace rt

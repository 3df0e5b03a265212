// Integer <-> text as the game writes and reads its numbers, and the 8-bit
// text of level files decoded for display and speech.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace rt {

std::string intToStr(std::int64_t value);
// Signed decimal: optional leading spaces, an optional sign, digits, within
// 32 bits. Anything else raises NotANumberError "'<text>' is not a valid integer value".
std::int32_t strToInt(const std::string& text);
// The value of a fixed-width line: bytes from 1-based `column`, at most `maxLength`.
std::string valueAt(const std::string& line, std::size_t column, std::size_t maxLength);
// Windows-1252 bytes to UTF-8.
std::string ansiToUtf8(const std::string& bytes);
// UTF-8 text to Windows-1252 bytes, the exact inverse of ansiToUtf8; nothing
// when the text is not valid UTF-8 or holds a character with no byte.
std::optional<std::string> utf8ToAnsi(const std::string& text);

} // namespace rt

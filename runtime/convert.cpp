// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/convert.h"

#include "runtime/errors.h"
#include "runtime/translate.h"

#include <limits>

namespace rt {

// Converts between integers and text, cuts fields out of fixed-width lines, and translates between
// Windows-1252 and UTF-8. The two encoding directions share the kHigh table for bytes 0x80 to
// 0x9F, which keeps them inverse to each other. Failure is signalled in different ways: strToInt
// throws, with its text passed through ansiToUtf8 for the message, utf8ToAnsi returns nothing, and
// valueAt returns an empty string.
std::string intToStr(std::int64_t value) {
    return std::to_string(value);
}

std::int32_t strToInt(const std::string& text) {
    auto fail = [&]() -> std::int32_t {
        //: %1 is the text as written.
        throw NotANumberError(
            withArgs(translate("Errors", "'%1' is not a valid integer value"), {ansiToUtf8(text)}));
    };
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Empty text, spaces alone and a lone sign all end here: at least one digit is required.
    if (i == text.size())
        return fail();
    std::int64_t value = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        // Only leading spaces were skipped, so "12 " fails on its last character.
        if (c < '0' || c > '9')
            return fail();
        value = value * 10 + (c - '0');
        // The magnitude may reach 2147483648, one above the largest positive value, because
        // "-2147483648" is valid and the sign is applied later. Testing after each digit also
        // keeps a long run of digits from overflowing the 64-bit value.
        if (value > static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::max()) + 1)
            return fail();
    }
    if (negative)
        value = -value;
    // Catches "2147483648" without a minus sign, which the loop lets through.
    if (value > std::numeric_limits<std::int32_t>::max() ||
        value < std::numeric_limits<std::int32_t>::min())
        return fail();
    return static_cast<std::int32_t>(value);
}

std::string valueAt(const std::string& line, std::size_t column, std::size_t maxLength) {
    // Column 0 is refused before the subtraction below, which would wrap around. A field that runs
    // past the end of the line is cut short by substr.
    if (column == 0 || line.size() < column)
        return {};
    return line.substr(column - 1, maxLength);
}

namespace {

// 0x80-0x9F differ from Latin-1; undefined bytes keep their Latin-1 code point.
constexpr char16_t kHigh[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<unsigned char> ansiByteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    // The index in the table gives the byte: U+20AC is entry 0, so it becomes 0x80. U+0080 is not
    // in the table and so has no byte.
    for (unsigned char b = 0; b < 32; ++b) {
        if (kHigh[b] == cp)
            return static_cast<unsigned char>(0x80 + b);
    }
    return std::nullopt;
}

} // namespace

std::string ansiToUtf8(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        char32_t cp = b;
        // Byte 0x80 becomes U+20AC, which takes the three-byte branch and comes out as E2 82 AC.
        if (b >= 0x80 && b <= 0x9F)
            cp = kHigh[b - 0x80];
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::optional<std::string> utf8ToAnsi(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            cp = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            extra = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            extra = 2;
            cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            extra = 3;
            cp = lead & 0x07;
        } else {
            // These bytes cannot start a character: 0x80 to 0xBF only continue one, 0xC0 and 0xC1
            // would give overlong forms, and 0xF5 upwards would pass U+10FFFF.
            return std::nullopt;
        }
        // The lead byte and its continuation bytes must all be present, which keeps the loop below
        // inside the text.
        if (text.size() - i <= static_cast<std::size_t>(extra))
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 0xE9.
            cp = (cp << 6) | (next & 0x3F);
        }
        // Overlong three- and four-byte forms and surrogates are not UTF-8.
        if ((extra == 2 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) ||
            (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)))
            return std::nullopt;
        const auto byte = ansiByteOf(cp);
        if (!byte)
            return std::nullopt;
        out.push_back(static_cast<char>(*byte));
        i += 1 + extra;
    }
    return out;
}

} // namespace rt

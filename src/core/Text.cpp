// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace text {

// Converts text between UTF-8 and UTF-16, and numbers and local times to and from text. The
// conversions do not fail on broken input: what cannot be decoded becomes U+FFFD and the walk goes
// on. LeadingInt narrows what LeadingInt64 reads, and FormatLocalTime passes the C library's bytes
// through FromUtf8.
std::u16string FromUtf8(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: a sequence of one to three bytes gives one unit, one of four bytes
    // gives at most two.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead >> 5) == 0x6) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead >> 4) == 0xE) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead >> 3) == 0x1E) {
            length = 4;
            code = lead & 0x07;
        }
        if (length > 1) {
            bool valid = i + length <= utf8.size();
            for (std::size_t k = 1; valid && k < length; ++k) {
                const auto next = static_cast<unsigned char>(utf8[i + k]);
                valid = (next >> 6) == 0x2;
                // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
                code = (code << 6) | (next & 0x3F);
            }
            if (!valid) {
                code = 0xFFFD;
                // Only the lead byte is given up, so the bytes after it are read afresh: C3 41
                // gives U+FFFD and then "A".
                length = 1;
            }
        }
        if (code >= 0x10000 && code <= 0x10FFFF) {
            // Twenty bits remain, ten for each surrogate: U+1F600 leaves 0xF600, which gives D83D
            // and DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            // Four bytes can spell values above U+10FFFF, which UTF-16 cannot hold.
            out.push_back(static_cast<char16_t>(code > 0x10FFFF ? 0xFFFD : code));
        }
        i += length;
    }
    return out;
}

std::string ToUtf8(std::u16string_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t code = wide[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
            wide[i + 1] <= 0xDFFF) {
            // The reverse of the split in FromUtf8: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (wide[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            // A surrogate without its partner has no UTF-8 form.
            code = 0xFFFD;
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

// The inserted value is not searched again, so a marker inside it stays as text.
void ReplaceFirst(std::u16string& text, std::u16string_view marker, std::u16string_view by) {
    if (const std::size_t at = text.find(marker); at != std::u16string::npos)
        text.replace(at, marker.size(), by);
}

std::u16string FromInt(std::int64_t value) {
    // The longest value, the lowest 64-bit number, takes 20 characters and the closing zero.
    char buffer[24];
    const int length = std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return std::u16string(buffer, buffer + length);
}

std::int64_t LeadingInt64(std::u16string_view value) {
    std::size_t i = 0;
    while (i < value.size() &&
           (value[i] == u' ' || value[i] == u'\t' || value[i] == u'\n' || value[i] == u'\r'))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == u'-' || value[i] == u'+')) {
        negative = value[i] == u'-';
        ++i;
    }
    // The magnitude stops at the limit of its sign, so a number beyond the 64-bit range reads as the
    // nearest value there is, and the lowest one is not negated (its magnitude has no positive form).
    constexpr std::uint64_t kLowestMagnitude = std::uint64_t{1} << 63;
    const std::uint64_t limit = negative ? kLowestMagnitude : kLowestMagnitude - 1;
    std::uint64_t magnitude = 0;
    for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i) {
        const auto digit = static_cast<unsigned>(value[i] - u'0');
        // The test is made before multiplying, so nothing overflows. For a positive number at
        // 922337203685477580, a next digit 7 still fits exactly, while 8 exceeds (limit - 8) / 10
        // and gives the limit. Once there, further digits leave it there.
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (!negative)
        return static_cast<std::int64_t>(magnitude);
    return magnitude == kLowestMagnitude ? std::numeric_limits<std::int64_t>::min()
                                         : -static_cast<std::int64_t>(magnitude);
}

int LeadingInt(std::u16string_view value) {
    // Clamped rather than cast alone, so "3000000000" reads as 2147483647 and does not wrap to a
    // negative number.
    return static_cast<int>(std::clamp<std::int64_t>(LeadingInt64(value), std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

std::u16string FormatLocalTime(std::int64_t seconds, const char* format) {
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    char buffer[128];
    // strftime returns 0 when the result does not fit the buffer, and the text is then empty.
    const std::size_t length = std::strftime(buffer, sizeof buffer, format, &local);
    return FromUtf8(std::string_view(buffer, length));
}

std::int64_t LocalMidnight(int day, int month, int year) {
    std::tm local{};
    local.tm_mday = day;
    // tm counts months from 0 and years from 1900. mktime carries days past the month's end over:
    // 31 February 2023 becomes 3 March.
    local.tm_mon = month - 1;
    local.tm_year = year - 1900;
    // The C library knows whether daylight saving is in force that day; a fixed flag would shift the
    // result by the zone's saving (back a day where the saving is negative, as in Europe/Dublin's
    // winter).
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

} // namespace text

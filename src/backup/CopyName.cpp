// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/CopyName.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace {

// Writes a copy's moment and serial into a file name and reads them back. Parse cuts the stem and
// the extension off, then consumes the rest from the front with TakeNumber and TakeDash, which
// shorten the view as they go. Whatever is left after the time must be a serial, so the order of
// the calls is the format itself.
constexpr std::string_view kExtension = ".db";

// Exactly digits decimal digits, consumed from the front of text.
std::optional<int> TakeNumber(std::string_view& text, std::size_t digits) {
    if (text.size() < digits)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    text.remove_prefix(digits);
    return value;
}

bool TakeDash(std::string_view& text) {
    if (text.empty() || text.front() != '-')
        return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

std::string CopyName::FileName(const std::string& stem) const {
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "-%04d-%02d-%02d-%02d%02d%02d", made.year, made.month, made.day,
                  made.hour, made.minute, made.second);
    std::string name = stem + stamp;
    // Serial 1 is left unwritten; the first copy of a second has the plain name.
    if (serial > 1)
        name += "-" + std::to_string(serial);
    return name + std::string(kExtension);
}

std::optional<CopyName> CopyName::Parse(const std::string& stem, const std::string& fileName) {
    std::string_view text = fileName;
    if (!text.starts_with(stem) || !text.ends_with(kExtension))
        return std::nullopt;
    text.remove_prefix(stem.size());
    text.remove_suffix(kExtension.size());
    CopyName name;
    std::optional<int> year, month, day, hour, minute, second;
    // For the stem "Journal", "Journal-2026-12-15-093012-2.db" arrives here as
    // "-2026-12-15-093012-2", and "-2" remains after the seconds.
    if (!TakeDash(text) || !(year = TakeNumber(text, 4)) || !TakeDash(text) ||
        !(month = TakeNumber(text, 2)) || !TakeDash(text) || !(day = TakeNumber(text, 2)) ||
        !TakeDash(text) || !(hour = TakeNumber(text, 2)) || !(minute = TakeNumber(text, 2)) ||
        !(second = TakeNumber(text, 2)))
        return std::nullopt;
    // Second 60 is accepted, since a clock may show it for a leap second.
    if (*month < 1 || *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 60)
        return std::nullopt;
    name.made = {*year, *month, *day, *hour, *minute, *second};
    if (!text.empty()) {
        int serial = 0;
        // A serial starting with 0 is refused, and so is 1 below, because FileName writes neither:
        // one copy has one spelling.
        if (!TakeDash(text) || text.empty() || text.front() == '0')
            return std::nullopt;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), serial);
        // Trailing characters ("2x") and numbers too large for an int are refused here as well.
        if (error != std::errc() || end != text.data() + text.size() || serial < 2)
            return std::nullopt;
        name.serial = serial;
    }
    return name;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/ValueValidate.h"

#include <charconv>
#include <cmath>

// Checks a typed or finished text against the rule by turning the text and both limits into whole
// hundredths and comparing integers. Check splits the rule at its first blank and passes each part
// through LeadingNumber, then Hundredths. Text without a number counts as 0.
double CValueValidate::LeadingNumber(const std::u16string& text) {
    std::size_t begin = text.find_first_not_of(u" \t");
    if (begin == std::u16string::npos)
        return 0;
    // std::from_chars takes a leading minus but no plus.
    if (text[begin] == u'+')
        ++begin;
    // The number's characters are ASCII; anything else ends it.
    std::string ascii;
    for (std::size_t i = begin; i < text.size() && text[i] < 0x80; ++i)
        ascii += static_cast<char>(text[i]);
    double value = 0;
    const auto parsed = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // std::from_chars also reads "inf" and "nan", so a successful parse must still be finite.
    return parsed.ec == std::errc() && std::isfinite(value) ? value : 0;
}

std::int64_t CValueValidate::Hundredths(double value) {
    const double scaled = std::trunc(value * 100);
    constexpr double limit = 9e18; // well inside the 64-bit range
    // Converting a double beyond the 64-bit range is undefined, so the limits come before the
    // cast.
    if (scaled > limit)
        return static_cast<std::int64_t>(limit);
    if (scaled < -limit)
        return -static_cast<std::int64_t>(limit);
    return static_cast<std::int64_t>(scaled);
}

bool CValueValidate::Check(const std::u16string& candidate, bool partial) {
    const std::size_t space = m_rule.find(u' ');
    const std::u16string low = m_rule.substr(0, space);
    const std::u16string high = space == std::u16string::npos ? std::u16string() : m_rule.substr(space + 1);
    const std::int64_t v = Hundredths(LeadingNumber(candidate));
    const std::int64_t lo = Hundredths(LeadingNumber(low));
    const std::int64_t hi = Hundredths(LeadingNumber(high));
    const bool unlimited = hi == -100;
    // With "1 5", a typed "0" passes while partial but fails when finished, as 100 > 0.
    if (!unlimited && (v > hi || v < 0))
        return false;
    return partial || lo <= v;
}

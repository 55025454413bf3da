// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/NumberRange.h"

// Reads a whole text as a decimal number with an optional leading minus, and gives nothing for an
// empty text, a lone minus, any other character or a number beyond 64 bits.
std::optional<std::int64_t> ReadWholeNumber(const std::u16string& text) {
    const bool negative = !text.empty() && text.front() == u'-';
    const std::size_t first = negative ? 1 : 0;
    if (text.size() == first)
        return std::nullopt;
    // Gathered as a negative number, whose range reaches one further than the positive one's.
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    std::int64_t number = 0;
    for (std::size_t i = first; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        const int digit = c - u'0';
        // Checks before multiplying, as signed overflow is undefined. After 922337203685477580 a
        // digit 8 still fits, a 9 does not.
        if (number < (kLowest + digit) / 10)
            return std::nullopt;
        number = number * 10 - digit;
    }
    if (negative)
        return number;
    // The lowest value has no positive counterpart: 9223372036854775808 is refused, but accepted
    // with a minus.
    if (number == kLowest)
        return std::nullopt;
    return -number;
}

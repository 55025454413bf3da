// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// The whole numbers a number row may store, both ends included.
struct NumberRange {
    std::int64_t lowest = 0;
    std::int64_t highest = std::numeric_limits<std::int64_t>::max();

    bool Holds(std::int64_t number) const { return number >= lowest && number <= highest; }
};

// The number a row's text reads as: an optional minus and digits; none for any other text and for a
// number beyond 64 bits.
std::optional<std::int64_t> ReadWholeNumber(const std::u16string& text);

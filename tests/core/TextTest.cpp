// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/Text.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Checks how the number at the start of a UTF-16 text is read, as a 64-bit integer and as an int.
// One table serves both functions, since their results differ only once the number leaves the
// range of int. A text without a leading number gives 0, and whatever follows the digits is
// ignored.
struct LeadingIntCase {
    const char16_t* text;
    std::int64_t wide;
    int narrow;
};

// The lowest value has no plain literal, because its digits without the sign do not fit the type.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();
constexpr int kLowestInt = std::numeric_limits<int>::min();
constexpr int kHighestInt = std::numeric_limits<int>::max();

// Numbers at and beyond the limits come from files and settings written by other tools; they read as
// the nearest number the type holds, never wrapping round.
TEST(LeadingInt, ReadsTheLeadingNumberAndStopsAtTheLimitsOfItsType) {
    // 4294967297 is 2^32 + 1, which would become 1 if merely cut to 32 bits. The long row of zeros
    // before 42 shows that many digits alone do not make a number too large.
    const LeadingIntCase cases[] = {
        {u"", 0, 0},
        {u"abc", 0, 0},
        {u"-", 0, 0},
        {u"  \t-12abc", -12, -12},
        {u"+7|exist", 7, 7},
        {u"2147483647", 2147483647, kHighestInt},
        {u"2147483648", 2147483648, kHighestInt},
        {u"-2147483648", -2147483648LL, kLowestInt},
        {u"-2147483649", -2147483649LL, kLowestInt},
        {u"4294967297", 4294967297LL, kHighestInt},
        {u"9223372036854775807", kHighest, kHighestInt},
        {u"9223372036854775808", kHighest, kHighestInt},
        {u"46116860184273879039", kHighest, kHighestInt},
        {u"-9223372036854775807", kLowest + 1, kLowestInt},
        {u"-9223372036854775808", kLowest, kLowestInt},
        {u"-9223372036854775809", kLowest, kLowestInt},
        {u"-000000000000000000000000000000000042", -42, -42},
        {u"99999999999999999999999999999999999999", kHighest, kHighestInt},
    };
    for (const LeadingIntCase& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.text));
        EXPECT_EQ(text::LeadingInt64(c.text), c.wide);
        EXPECT_EQ(text::LeadingInt(c.text), c.narrow);
    }
}

} // namespace

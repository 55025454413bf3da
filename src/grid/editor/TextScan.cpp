// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/TextScan.h"

#include <algorithm>

int CountLines(std::u16string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

// An empty text also finds no other digit, so it counts as zero.
bool ReadsAsZero(std::u16string_view digits) {
    return digits.find_first_not_of(u'0') == std::u16string_view::npos;
}

int NeedlessLeadingZeros(std::u16string_view number) {
    // When nothing but zeros is found the search gives npos, the largest value, and min turns it
    // into the text's length.
    std::size_t zeros = std::min(number.find_first_not_of(u'0'), number.size());
    // One zero is kept when no digit would remain before the end or the point: "000" goes from 3
    // to 2, "0.5" from 1 to 0. The length is compared first so that the index stays in range.
    if (zeros > 0 && (zeros == number.size() || number[zeros] == u'.'))
        --zeros;
    return static_cast<int>(zeros);
}

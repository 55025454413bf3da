// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/NaturalOrder.h"

#include "core/CaseFold.h"

#include <algorithm>
#include <limits>

namespace {

constexpr char16_t kYo = 0x0451; // "ё", folded
constexpr char16_t kYe = 0x0435; // "е"
// A run of digits is keyed as this mark, the number of its digits without leading zeros, then those
// digits: a longer number is a larger one, and numbers of one length compare digit by digit. The mark
// sorts a number where a digit would stand: after spaces and most punctuation, before letters.
constexpr char16_t kNumberMark = u'0';

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

void AppendNaturalKey(std::u16string_view text, std::u16string& key) {
    for (std::size_t i = 0; i < text.size();) {
        if (!IsDigit(text[i])) {
            const char16_t folded = FoldCaseChar(text[i++]);
            key.push_back(folded == kYo ? kYe : folded);
            continue;
        }
        while (i < text.size() && text[i] == u'0')
            ++i;
        const std::size_t first = i;
        while (i < text.size() && IsDigit(text[i]))
            ++i;
        const std::size_t length = std::min<std::size_t>(i - first, std::numeric_limits<char16_t>::max());
        key.push_back(kNumberMark);
        key.push_back(static_cast<char16_t>(length));
        key.append(text.substr(first, length));
    }
}

#include "grid/editor/TextScan.h"

#include <algorithm>

int CountLines(std::u16string_view text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), u'\n'));
}

bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

bool ReadsAsZero(std::u16string_view digits) {
    return digits.find_first_not_of(u'0') == std::u16string_view::npos;
}

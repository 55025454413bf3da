// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CaseFold.h"

// Folds letters by fixed offsets, one code unit for one, so FoldCase keeps a text's length and
// EqualNoCase can compare two folded copies. U+00D7, the multiplication sign, sits among the
// Latin-1 capitals and stays as it is.
char16_t FoldCaseChar(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= 0x00C0 && c <= 0x00DE && c != 0x00D7) ||
        (c >= 0x0391 && c <= 0x03AB) || (c >= 0x0410 && c <= 0x042F))
        return static_cast<char16_t>(c + 0x20);
    // This row lies 0x50 below its small letters: U+0401 becomes U+0451.
    if (c >= 0x0400 && c <= 0x040F)
        return static_cast<char16_t>(c + 0x50);
    if (c >= 0x0460 && c <= 0x04FF && c % 2 == 0)
        return static_cast<char16_t>(c + 1); // Cyrillic supplement letters come in upper-lower pairs
    return c;
}

std::u16string FoldCase(const std::u16string& text) {
    std::u16string folded = text;
    for (char16_t& c : folded)
        c = FoldCaseChar(c);
    return folded;
}

bool EqualNoCase(const std::u16string& a, const std::u16string& b) {
    return FoldCase(a) == FoldCase(b);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/IsoDate.h"

namespace {

// Finds dates by their shape alone, two dots and eight digits in fixed places, and reorders their
// parts; day and month ranges are not checked, so "99.99.2024" counts as a date.
constexpr std::size_t kDateLength = 10;

template <class Char> bool IsDigit(Char c) {
    return c >= '0' && c <= '9';
}

// Whether "dd.mm.yyyy" starts at text[at].
template <class Char> bool DateAt(std::basic_string_view<Char> text, std::size_t at) {
    // Callers keep at within the text; past its end the unsigned subtraction would wrap and the
    // length test would pass.
    if (text.size() - at < kDateLength || text[at + 2] != '.' || text[at + 5] != '.')
        return false;
    for (std::size_t i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (!IsDigit(text[at + i]))
            return false;
    return true;
}

// Needs a DateAt match at the same place: "05.03.2024" gives "2024", "03", "05", joined as
// "2024-03-05".
template <class Char>
void AppendIso(std::basic_string<Char>& out, std::basic_string_view<Char> text, std::size_t at) {
    out.append(text.substr(at + 6, 4));
    out += Char('-');
    out.append(text.substr(at + 3, 2));
    out += Char('-');
    out.append(text.substr(at, 2));
}

} // namespace

// "05.03.2024 14:30" becomes "2024-03-05": what follows the tenth character is dropped.
std::string IsoDate(std::string_view stored) {
    if (!DateAt(stored, 0))
        return std::string(stored);
    std::string iso;
    AppendIso(iso, stored, 0);
    return iso;
}

// Copies character by character and jumps over each date it rewrites; "105.03.2024" stays, as its
// only match follows a digit.
std::u16string IsoDates(std::u16string_view shown) {
    std::u16string iso;
    std::size_t i = 0;
    while (i < shown.size()) {
        // A date is a word of its own: never the tail of a longer run of digits.
        if ((i == 0 || !IsDigit(shown[i - 1])) && DateAt(shown, i) &&
            (i + kDateLength == shown.size() || !IsDigit(shown[i + kDateLength]))) {
            AppendIso(iso, shown, i);
            i += kDateLength;
        } else {
            iso += shown[i++];
        }
    }
    return iso;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/DateDraw.h"
#include "grid/editor/MonthCalendar.h"

#include <algorithm>
#include <vector>

namespace {

// Builds a date from typed characters and moves the calendar along with it. TypeChar and
// EraseTyped edit m_typed, which holds digits and "." only, and then call FollowTyped, which
// splits the text again and works out m_typedIsDate. While the parts name no valid day, the
// calendar stays where it was.
constexpr char16_t kSeparator = u'.';
// Digits of the day, the month and the year.
constexpr std::size_t kPartDigits[] = {2, 2, 4};
constexpr int kLastPart = 2;

bool IsSeparator(char16_t c) {
    return c == u'.' || c == u',' || c == u'/' || c == u'-';
}

// Returns at least one part, so parts[0] and back() exist even for empty text; "12." gives "12"
// and an empty part.
std::vector<std::u16string> PartsOf(const std::u16string& typed) {
    std::vector<std::u16string> parts(1);
    for (char16_t c : typed) {
        if (c == kSeparator)
            parts.emplace_back();
        else
            parts.back().push_back(c);
    }
    return parts;
}

int NumberOf(const std::u16string& digits) {
    int number = 0;
    for (char16_t c : digits)
        number = number * 10 + (c - u'0');
    return number;
}

} // namespace

bool CDateDraw::TypeChar(char16_t c) {
    const std::vector<std::u16string> parts = PartsOf(m_typed);
    const int part = static_cast<int>(parts.size()) - 1;
    const std::u16string& current = parts.back();
    if (IsSeparator(c)) {
        if (current.empty() || part == kLastPart)
            return false;
        m_typed.push_back(kSeparator);
    } else if (c >= u'0' && c <= u'9') {
        // A digit after a full part opens the next one: "12" and then 3 becomes "12.3". A full
        // year refuses it.
        if (current.size() == kPartDigits[part]) {
            if (part == kLastPart)
                return false;
            m_typed.push_back(kSeparator);
        }
        m_typed.push_back(c);
    } else {
        return false;
    }
    FollowTyped();
    return true;
}

bool CDateDraw::EraseTyped() {
    if (m_typed.empty())
        return false;
    m_typed.pop_back();
    FollowTyped();
    return true;
}

void CDateDraw::FollowTyped() {
    const std::vector<std::u16string> parts = PartsOf(m_typed);
    const int day = NumberOf(parts[0]);
    const int month = parts.size() > 1 && !parts[1].empty() ? NumberOf(parts[1]) - 1 : m_month;
    // A year counts once it has all its digits; until then the year shown stays.
    const int year =
        parts.size() > 2 && parts[2].size() == kPartDigits[kLastPart] ? NumberOf(parts[2]) : m_year;
    // The month and year are checked before DaysInMonth is asked. For "31.02" the day fails, and
    // for "5.0" the month is -1.
    m_typedIsDate = !parts[0].empty() && month >= 0 && month < 12 && year >= 1 && day >= 1 &&
                    day <= calendar::DaysInMonth(year, month);
    if (!m_typedIsDate)
        return;
    m_selectedDay = day - 1;
    ShowMonth(year, month);
}

void CDateDraw::ForgetTyped() {
    m_typed.clear();
    m_typedIsDate = false;
}

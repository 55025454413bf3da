// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Request.h"

#include "core/Text.h"

namespace {
// Builds SQL text by splicing finished literals into a template at its question marks. SetText
// cleans the template, strips the escapes and notes where the open placeholders stand; the Bind
// methods store literals by zero-based index, and Render joins the two.
bool IsHighSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char16_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}
} // namespace

std::u16string SqlSafeText(std::u16string_view text) {
    constexpr char16_t kReplacement = u'\uFFFD';
    std::u16string safe(text);
    for (std::size_t i = 0; i < safe.size(); ++i) {
        // A valid pair is stepped over whole; a high surrogate at the very end has no partner and
        // is replaced.
        if (IsHighSurrogate(safe[i]) && i + 1 < safe.size() && IsLowSurrogate(safe[i + 1]))
            ++i;
        else if (safe[i] == u'\0' || IsHighSurrogate(safe[i]) || IsLowSurrogate(safe[i]))
            safe[i] = kReplacement;
    }
    return safe;
}

void CRequest::SetText(const std::u16string& requested) {
    const std::u16string sqlTemplate = SqlSafeText(requested);
    m_template = sqlTemplate;
    m_positions.clear();
    m_working.clear();
    m_working.reserve(sqlTemplate.size());
    for (std::size_t i = 0; i < sqlTemplate.size(); ++i) {
        const char16_t c = sqlTemplate[i];
        if (c == u'\\' && i + 1 < sqlTemplate.size() && sqlTemplate[i + 1] == u'?') {
            m_working.push_back(u'?');
            ++i;
        } else {
            // The position is one in m_working, which is shorter by each backslash dropped before
            // it: in a\?b=? the placeholder is noted at 4, not 5.
            if (c == u'?')
                m_positions.push_back(m_working.size());
            m_working.push_back(c);
        }
    }
}

void CRequest::BindInt(int index, int value) {
    m_values[index] = text::FromInt(value);
}

std::u16string QuoteText(const std::u16string& value) {
    std::u16string quoted;
    quoted.reserve(value.size() + 2);
    quoted.push_back(u'\'');
    for (char16_t c : SqlSafeText(value)) {
        if (c == u'\'')
            quoted.push_back(u'\'');
        quoted.push_back(c);
    }
    quoted.push_back(u'\'');
    return quoted;
}

void CRequest::BindText(int index, const std::u16string& value) {
    m_values[index] = QuoteText(value);
}

void CRequest::BindDate(int index, std::int64_t seconds) {
    m_values[index] = text::FormatLocalTime(seconds, "'%d.%m.%Y %H:%M:%S'");
}

void CRequest::BindNull(int index) {
    m_values[index] = u"NULL";
}

std::u16string CRequest::Render() const {
    // When the counts differ, the template comes back unrendered, with its escape backslashes.
    if (m_values.size() != m_positions.size())
        return m_template;
    std::u16string rendered;
    std::size_t from = 0;
    for (std::size_t k = 0; k < m_positions.size(); ++k) {
        // For id=? AND n=? the positions are 3 and 11: the pieces copied are the text before 3,
        // the text from 4 up to 11, and an empty rest.
        rendered.append(m_working, from, m_positions[k] - from);
        if (const auto value = m_values.find(static_cast<int>(k)); value != m_values.end())
            rendered += value->second;
        from = m_positions[k] + 1;
    }
    rendered.append(m_working, from, std::u16string::npos);
    return rendered;
}

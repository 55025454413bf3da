// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Renders SQL with '?' placeholders into final text; values never travel through SQLite's binding.
// A backslash before '?' stands for a literal question mark. Template and texts are taken as
// SqlSafeText makes them, so no text can change the statement.
class CRequest {
public:
    void SetText(const std::u16string& sqlTemplate);
    void BindInt(int index, int value);
    void BindText(int index, const std::u16string& value);
    void BindDate(int index, std::int64_t seconds);
    void BindNull(int index);
    std::u16string Render() const;

    // The template with escape backslashes removed.
    const std::u16string& WorkingText() const { return m_working; }
    std::size_t PlaceholderCount() const { return m_positions.size(); }

private:
    std::u16string m_template;
    std::vector<std::size_t> m_positions;
    std::u16string m_working;
    std::map<int, std::u16string> m_values;
};

// The text with every unpaired surrogate and U+0000 replaced by U+FFFD. SQLite reads a statement's
// UTF-16 as valid: an unpaired high surrogate would take the next unit with it (one of a doubled
// quote, ending the literal early) and U+0000 would end the statement there.
std::u16string SqlSafeText(std::u16string_view text);

// The SQL literal of a text: single quotes around its SqlSafeText, inner quotes doubled.
std::u16string QuoteText(const std::u16string& value);

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Renders SQL with '?' placeholders into final text; values never travel through SQLite's binding.
// A backslash before '?' stands for a literal question mark.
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

// The SQL literal of a text: single quotes around it, inner quotes doubled.
std::u16string QuoteText(const std::u16string& value);

// SPDX-License-Identifier: GPL-3.0-or-later
#define PCRE2_CODE_UNIT_WIDTH 16
#include "visual/controls/RegexMatch.h"

#include <memory>
#include <pcre2.h>

namespace {

// Lets unique_ptr free the PCRE2 objects on every way out of IsRegexMatch.
struct CodeDeleter {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
};
struct MatchDataDeleter {
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
};

// Works because PCRE2_CODE_UNIT_WIDTH is 16, the size of a char16_t. The pointer is valid only
// while the string lives unchanged.
PCRE2_SPTR Units(const std::u16string& text) {
    return reinterpret_cast<PCRE2_SPTR>(text.c_str());
}

} // namespace

bool IsRegexMatch(const std::u16string& pattern, const std::u16string& subject) {
    if (subject.empty())
        return false;
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    std::unique_ptr<pcre2_code, CodeDeleter> code(
        pcre2_compile(Units(pattern), pattern.size(), 0, &error, &errorOffset, nullptr));
    if (!code)
        return false;
    // Room for every group, so that a pattern with capturing groups is judged by its whole match alone.
    std::unique_ptr<pcre2_match_data, MatchDataDeleter> match(
        pcre2_match_data_create_from_pattern(code.get(), nullptr));
    if (!match)
        return false;
    // A negative result means no match or an error, and zero means too few slots for the groups.
    if (pcre2_match(code.get(), Units(subject), subject.size(), 0, 0, match.get(), nullptr) < 1)
        return false;
    const PCRE2_SIZE* span = pcre2_get_ovector_pointer(match.get());
    // PCRE2 also finds matches inside the subject, so the span of the match must cover all of it.
    // "[0-9]+" on "12a" matches 0 to 2 of 3 units and gives false.
    return span[0] == 0 && span[1] == subject.size();
}

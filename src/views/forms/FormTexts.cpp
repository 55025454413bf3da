#include "views/forms/FormTexts.h"

#include "core/Text.h"
#include "visual/LanguageText.h"

#include <cstdint>
#include <limits>

std::u16string FormatFormText(TextId id, const std::u16string& caption, std::size_t number) {
    std::u16string text = LanguageText(id);
    text::ReplaceFirst(text, u"%s", caption);
    text::ReplaceFirst(text, u"%d", text::FromInt(static_cast<std::int64_t>(number)));
    return text;
}

bool FitsWholeNumber(const std::u16string& value) {
    constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    std::uint64_t number = 0;
    for (char16_t c : value) {
        if (c < u'0' || c > u'9')
            return false;
        const auto digit = static_cast<std::uint64_t>(c - u'0');
        if (number > (kMax - digit) / 10)
            return false;
        number = number * 10 + digit;
    }
    return true;
}

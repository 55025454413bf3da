#include "views/forms/FormTexts.h"

#include "core/Text.h"
#include "language/TextIds.h"
#include "visual/LanguageText.h"

#include <cstdint>
#include <limits>

namespace {
void ReplaceFirst(std::u16string& text, std::u16string_view marker, const std::u16string& by) {
    if (const std::size_t at = text.find(marker); at != std::u16string::npos)
        text.replace(at, marker.size(), by);
}
} // namespace

std::u16string FormatFormText(TextId id, const std::u16string& caption, std::size_t number) {
    std::u16string text = LanguageText(id);
    ReplaceFirst(text, u"%s", caption);
    ReplaceFirst(text, u"%d", text::FromInt(static_cast<std::int64_t>(number)));
    return text;
}

std::u16string UnlistedChoiceText(int key) {
    std::u16string text = LanguageText(text_id::kUnlistedChoice);
    ReplaceFirst(text, u"%d", text::FromInt(key));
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

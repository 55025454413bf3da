#include "grid/editor/EditorServices.h"

#include "platform/Font.h"

namespace {

EditorTextSource g_textSource = nullptr;
EditorRegexMatch g_regexMatch = nullptr;

} // namespace

void SetEditorTextSource(EditorTextSource source) {
    g_textSource = source;
}

std::u16string EditorText(std::uint32_t textId) {
    return g_textSource ? g_textSource(textId) : std::u16string();
}

void SetEditorRegexMatch(EditorRegexMatch match) {
    g_regexMatch = match;
}

bool MatchesWhole(const std::u16string& pattern, const std::u16string& subject) {
    return g_regexMatch && g_regexMatch(pattern, subject);
}

CharMeasure SystemCharMeasure() {
    return [font = platform::Font()](char16_t c) {
        const platform::Size size = font.Measure(std::u16string(1, c));
        return GlyphExtent{size.width, size.height};
    };
}

int SystemLineHeight() {
    return platform::Font().Measure(u" ").height;
}

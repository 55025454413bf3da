/*
 * Gives the editor tests their shared helpers and connects the editors to the English texts and
 * the expression match during static initialisation. The input helpers call a control's OnKey
 * directly, so no window or message loop is needed.
 */
#include "EditorTestSupport.h"

#include "grid/editor/EditorServices.h"
#include "platform/Messages.h"
#include "settings/language/LanguageManager.h"
#include "visual/controls/RegexMatch.h"

#include <filesystem>

namespace {

// The English texts of the source tree's language files.
std::u16string EnglishText(std::uint32_t id) {
    // Loaded at the first request and then kept, so the language files are read once.
    static const auto languages = [] {
        Owned<CLanguageManager> manager(
            new CLanguageManager(std::filesystem::path(VELMOR_SOURCE_DIR) / "Lang"));
        manager->SelectLanguage(u"English");
        return manager;
    }();
    return languages->GetText(id);
}

// The editors reach the language texts and the shared expression match as the application wires them.
const bool g_wired = [] {
    SetEditorRegexMatch(&IsRegexMatch);
    SetEditorTextSource(&EnglishText);
    return true;
}();

int KeyOf(char16_t c) {
    if (c == u'\n')
        return platform::VK_RETURN;
    // Letter keys carry the code of the capital, so x becomes X.
    if (c >= u'a' && c <= u'z')
        return c - u'a' + 'A';
    if (c == u'.')
        return 190;
    return c < 128 ? c : 0;
}

} // namespace

CharMeasure FixedMeasure() {
    return [](char16_t) { return GlyphExtent{kCharWidth, kCharHeight}; };
}

bool Type(CDrawControl& control, const std::u16string& text) {
    // Each character is sent even after one was refused; the result is true if all were taken, or
    // the text is empty.
    bool handled = true;
    for (char16_t c : text)
        handled = control.OnKey(KeyOf(c), 0, c == u'\n' ? u'\r' : c) && handled;
    return handled;
}

bool Press(CDrawControl& control, int key, int modifiers) {
    return control.OnKey(key, modifiers, 0);
}

void PlaceCaretAt(CEditDraw& editor, int index) {
    // MoveCaret takes a distance: going from 6 to 2 passes -4.
    editor.MoveCaret(index - editor.Caret());
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorTestSupport.h"

#include "language/LanguageManager.h"
#include "platform/Messages.h"

namespace {

// The editors show the English texts of the source tree's language files.
const bool g_english = GetLanguageManager()->SelectLanguage(u"English");

// Letters share the code of their capital, so 'a' to 'z' give 65 to 90. Other ASCII characters
// stand for themselves, and from 128 up there is no key, so 0 is given.
int KeyOf(char16_t c) {
    if (c == u'\n')
        return platform::VK_RETURN;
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
    bool handled = true;
    // OnKey stands to the left of &&, so the rest of the text is still sent after one character is
    // refused.
    for (char16_t c : text)
        handled = control.OnKey(KeyOf(c), 0, c == u'\n' ? u'\r' : c) && handled;
    return handled;
}

bool Press(CDrawControl& control, int key, int modifiers) {
    return control.OnKey(key, modifiers, 0);
}

// MoveCaret takes a distance, so the index is measured from the present caret.
void PlaceCaretAt(CEditDraw& editor, int index) {
    editor.MoveCaret(index - editor.Caret());
}

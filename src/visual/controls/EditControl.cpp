// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/EditControl.h"

#include "visual/controls/SymbolValidate.h"
#include "visual/controls/ValueValidate.h"

#include <algorithm>

// Runs a text field whose keystrokes are checked before they reach it. A typed character is first
// tried on a copy of the text, and if a validator accepts the result it is typed, the field's text
// becomes m_value and the parent is notified. The validators are built once, from the attributes,
// and without any of them every character passes. They are read through Attributes() because the
// parameter has been moved from by then.
CEditControl::CEditControl(std::u16string name, std::u16string value, ControlAttributes attributes)
    : CControl(*this, std::move(name), std::move(value), std::move(attributes)) {
    for (const auto& [key, rule] : Attributes()) {
        if (key == u"SymbolValid")
            m_validators.emplace_back(new CSymbolValidate(rule));
        else if (key == u"ValueValid")
            m_validators.emplace_back(new CValueValidate(rule));
    }
}

bool CEditControl::Create(int x, int y, int width, int height, int style, const std::u16string& /*text*/,
                          platform::Window* parent, int id) {
    const unsigned fieldStyle = platform::WS_VISIBLE | platform::WS_BORDER | platform::ES_AUTOHSCROLL |
                                FieldStyle() | static_cast<unsigned>(style);
    if (!parent || !Edit::Create(*parent, platform::RectOfSize(x, y, width, height), id, fieldStyle, m_value))
        return false;
    Attach();
    SetValue(m_value);
    return true;
}

void CEditControl::SetValue(const std::u16string& value) {
    SetText(value);
}

// The end of the selection is exclusive: in "1234" with 1 to 3 selected, typing "9" gives "194".
// With an empty selection the character is inserted at the caret.
std::u16string CEditControl::Candidate(char16_t c) const {
    int start = 0;
    int end = 0;
    GetSel(start, end);
    std::u16string text = GetText();
    return text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), 1, c);
}

void CEditControl::TakeFieldText() {
    m_value = GetText();
    NotifyChange();
}

void CEditControl::TypeCharacter(char16_t c) {
    // Backspace and Enter bypass the validators, so text can be shortened even when the result
    // fits no rule.
    if (c == u'\b' || c == u'\r') {
        TypeChar(c);
        TakeFieldText();
        return;
    }
    // Tab is not typed into the field, but the current text is still stored and reported.
    if (c == u'\t') {
        TakeFieldText();
        return;
    }
    if (!m_validators.empty()) {
        const std::u16string candidate = Candidate(c);
        const bool accepted =
            std::any_of(m_validators.begin(), m_validators.end(),
                        [&](const Owned<IValidate>& rule) { return rule->Check(candidate, true); });
        if (!accepted)
            return;
    }
    TypeChar(c);
    TakeFieldText();
}

bool CEditControl::OnKey(const platform::KeyEvent& event) {
    if (event.kind == platform::WM_CHAR) {
        TypeCharacter(event.character);
        return true;
    }
    if (event.kind != platform::WM_KEYDOWN)
        return false;
    // The field must process the key before its text is read, or Delete would report the old text.
    DefaultKey();
    // Delete produces no WM_CHAR, so TypeCharacter does not see it and the text is taken here.
    if (event.key == platform::VK_DELETE)
        TakeFieldText();
    ReportKey(GetParent(), event.key);
    return true;
}

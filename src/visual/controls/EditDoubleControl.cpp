// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/EditDoubleControl.h"

#include "platform/Clipboard.h"

#include <algorithm>

namespace {
// Accepts ASCII digits only; digits of other scripts are refused.
bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
} // namespace

// Looks only at points and the leading zero, as TypeCharacter has already dropped everything but
// digits and points. "12." passes with no decimals yet, "12.345" fails with 6 - 2 - 1 = 3 of them,
// and "07" fails while "0.7" passes. Empty text passes.
bool CEditDoubleControl::IsNumberBeingTyped(const std::u16string& candidate) {
    const std::size_t point = candidate.find(u'.');
    if (point != std::u16string::npos &&
        (candidate.find(u'.', point + 1) != std::u16string::npos || candidate.size() - point - 1 > 2))
        return false;
    return !(candidate.size() > 1 && candidate[0] == u'0' && candidate[1] != u'.');
}

void CEditDoubleControl::TypeCharacter(char16_t c) {
    if (c == u'\b' || c == u'\t' || c == u'\r') {
        CEditControl::TypeCharacter(c);
        return;
    }
    if (!IsDigit(c) && c != u'.')
        return;
    const std::u16string text = GetText();
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // A digit typed over a lone zero, or right after the leading zero of "0.x", takes the zero's place.
    const bool afterLeadingZero =
        start == 1 && end == 1 && text.size() > 1 && text[0] == u'0' && text[1] == u'.';
    // Selecting the zero makes the digit replace it: "5" typed into "0" gives "5", and "7" typed
    // after the zero of "0.5" gives "7.5".
    if (IsDigit(c) && (text == u"0" || (c != u'0' && afterLeadingZero)))
        SetSel(0, 1);
    // Candidate reads the selection again, so it sees the zero selected above. The base class then
    // applies the validators and types over the same selection.
    if (IsNumberBeingTyped(Candidate(c)))
        CEditControl::TypeCharacter(c);
}

bool CEditDoubleControl::OnKey(const platform::KeyEvent& event) {
    const bool paste = event.key == 'V' && (event.modifiers & platform::MOD_CTRL) &&
                       !(event.modifiers & (platform::MOD_ALT | platform::MOD_SHIFT));
    if (!paste)
        return CEditControl::OnKey(event);
    // Only the key press pastes, but the other events of Ctrl+V also count as handled. Each
    // character passes the typing filter by itself: without validators, "1a2.345" pasted into an
    // empty field leaves "12.34".
    if (event.kind == platform::WM_KEYDOWN) {
        for (const char16_t c : platform::GetClipboardText())
            TypeCharacter(c);
        ReportKey(GetParent(), event.key);
    }
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/controls/NativeControl.h"

#include <string>

namespace platform {

// Edit field styles, combined with the window styles WS_VISIBLE, WS_DISABLED, WS_BORDER and WS_VSCROLL.
constexpr unsigned ES_CENTER = 0x0001;
constexpr unsigned ES_RIGHT = 0x0002;
constexpr unsigned ES_MULTILINE = 0x0004;
constexpr unsigned ES_AUTOHSCROLL = 0x0080;
constexpr unsigned ES_READONLY = 0x0800;
constexpr unsigned ES_NUMBER = 0x2000; // only digits can be typed

// An edit field: one line (or several with ES_MULTILINE). A change by the user notifies the parent with
// CN_CHANGE; SetText does not.
class Edit : public NativeControl {
public:
    bool Create(Window& parent, const Rect& rect, int id, unsigned style, const std::u16string& text = u"");

    // The field's text (not the window caption).
    std::u16string GetText() const;
    void SetText(const std::u16string& text);
    // The selection as character positions; start == end is the caret.
    void GetSel(int& start, int& end) const;
    void SetSel(int start, int end);
    // Replaces the selection as typing would (ES_NUMBER refuses what is not digits).
    void ReplaceSel(const std::u16string& text);
    void SetReadOnly(bool readOnly);
    // Does what the field does with a typed character: Backspace erases, the clipboard shortcuts'
    // control characters (Ctrl+A, C, V, X, Z) act, Tab and Enter do nothing on one line, any other
    // character replaces the selection.
    void TypeChar(char16_t c);

protected:
    // The text changed by the user; the default notifies the parent.
    virtual void OnChange() { NotifyParent(CN_CHANGE); }

private:
    bool m_multiLine = false;
};

} // namespace platform

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/SectionItem.h"

#include "grid/editor/TextScan.h"
#include "platform/Canvas.h"

namespace {

// Shared by the font and Measure, so a change to one carries over to the other.
constexpr int kLineHeight = 19;

} // namespace

CSectionItem::CSectionItem(std::u16string caption, int id, IWnd* target)
    : CEditorItem(std::move(caption), id), m_target(target),
      m_font(u"Book Antiqua", kLineHeight, platform::FW_BOLD, true, true) {}

// Only the width is set here. The button gets its height from Measure and its place from SetTop,
// so the form has to be laid out after a button is attached.
void CSectionItem::AttachButton(const std::u16string& buttonCaption) {
    m_button = std::make_unique<CButtonDraw>(buttonCaption, id, m_target);
    m_button->SetWidth(kButtonWidth);
}

// One line gives 19 + 15 = 34 pixels, and the button is made as tall as the row.
void CSectionItem::Measure() {
    height = CountLines(caption) * kLineHeight + 15;
    if (m_button)
        m_button->SetHeight(height);
}

// The base call comes first because the button is placed by the new y. The width must be set by
// then too, as LayoutItems does: at x 0 and width 400 the button starts at 300.
void CSectionItem::SetTop(int top) {
    CEditorItem::SetTop(top);
    if (m_button)
        m_button->MoveTo(x + width - kButtonWidth, y);
}

void CSectionItem::Paint(DrawDevice& device) {
    device.SetFont(m_font);
    device.SetTextColor(platform::Rgb(0, 0, 0));
    device.SetBackTransparent(true);
    device.DrawText(caption, platform::Rect{x, y, x + width, y + height},
                    platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE |
                        platform::DT_NOPREFIX);
    // Painted last, since the caption is centred over the full width and may run under the button.
    if (m_button)
        m_button->Paint(device);
}

// A heading without a button is passed over when Tab moves the focus.
bool CSectionItem::CanFocus() const {
    return m_button != nullptr;
}

void CSectionItem::SetFocused(bool focused) {
    if (m_button)
        m_button->SetActive(focused);
}

// Without a button the answer is false, which leaves the key to the form.
bool CSectionItem::OnKey(int key, int modifiers, char16_t character) {
    return m_button && m_button->OnKey(key, modifiers, character);
}

bool CSectionItem::OnMouse(int event, int pointX, int pointY, int extra) {
    return m_button && m_button->OnMouse(event, pointX, pointY, extra);
}

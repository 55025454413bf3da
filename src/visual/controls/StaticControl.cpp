// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/controls/StaticControl.h"

// Draws a text label itself instead of leaving it to the platform. Create keeps the look, taken
// from the "type" attribute, and the alignment bits, then makes an owner-drawn window. When that
// window needs drawing, OnDrawItem picks font and frame by the look and draws the window text,
// which SetValue replaces.
CStaticControl::CStaticControl(std::u16string name, std::u16string value, ControlAttributes attributes)
    : CControl(*this, std::move(name), std::move(value), std::move(attributes)) {}

bool CStaticControl::Create(int x, int y, int width, int height, int style, const std::u16string& text,
                            platform::Window* parent, int id) {
    // Look and alignment are set before the window exists, so they are ready for its first
    // drawing. The style is used only there and is not passed to the platform.
    m_variant = FirstAttribute(u"type").value_or(u"");
    m_alignment = style;
    if (!parent || !Static::Create(*parent, platform::RectOfSize(x, y, width, height), id,
                                   platform::WS_VISIBLE | platform::SS_OWNERDRAW, text))
        return false;
    Attach();
    // The stored value replaces the caption given to Static::Create.
    SetValue(m_value);
    return true;
}

void CStaticControl::SetValue(const std::u16string& value) {
    Static::SetText(value);
}

void CStaticControl::OnDrawItem(platform::Canvas& canvas, const platform::DrawItem& item) {
    using namespace platform;
    // Shows "&" as it is instead of underlining the next character.
    unsigned flags = DT_NOPREFIX;
    if (m_variant == u"header") {
        canvas.SetPen({Rgb(150, 150, 150)});
        canvas.SetBrush({Rgb(221, 165, 54)});
        canvas.Rectangle(item.rect);
        canvas.SetFont(Font(u"MS Sans Serif", 16, FW_BOLD));
        // DT_VCENTER takes effect only together with DT_SINGLELINE.
        flags |= DT_SINGLELINE | DT_VCENTER;
    } else if (m_variant == u"header_1") {
        canvas.SetFont(Font(u"MS Sans Serif", 14, FW_BOLD));
    } else {
        canvas.SetFont(ControlFont());
    }
    // Bit 2 wins over bit 1, so a style of 3 aligns right and 0 aligns left.
    flags |= (m_alignment & 2) ? DT_RIGHT : (m_alignment & 1) ? DT_CENTER : DT_LEFT;
    // Keeps the header's fill visible behind the letters.
    canvas.SetBackTransparent(true);
    canvas.SetTextColor(Rgb(0, 0, 0));
    // The label shows its window text, which SetValue sets.
    canvas.DrawText(GetText(), item.rect, flags);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/editor/EditDraw.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"
#include "platform/SystemColors.h"

#include <algorithm>

namespace {

// Draws the text editor and turns mouse events into caret and selection changes. The focused look
// is drawn cell by cell from the laid-out glyphs, so these need a current layout. The plain look
// hands the whole text to the device in one call. A press stores its index in m_pressAnchor, moves
// with the button held extend the selection from there, and the release sets it back to -1.
const platform::Color kBlack = platform::Rgb(0, 0, 0);
const platform::Color kHighlight = platform::Rgb(0, 0, 255);
const platform::Color kHighlightText = platform::Rgb(255, 255, 255);

} // namespace

// The flags are derived afresh for each focused paint, because edits and caret moves do not update
// them. The end is exclusive: a selection from 1 to 3 marks glyphs 1 and 2.
void CEditDraw::MarkSelection() {
    const int lo = std::min(m_selectionAnchor, m_selectionEnd);
    const int hi = std::max(m_selectionAnchor, m_selectionEnd);
    for (std::size_t i = 0; i < m_glyphs.size(); ++i)
        m_glyphs[i].selected = static_cast<int>(i) >= lo && static_cast<int>(i) < hi;
}

void CEditDraw::PaintFocused(DrawDevice& device) {
    device.FillRect({m_left, m_top, m_right, m_bottom}, platform::GetSysColor(platform::COLOR_WINDOW));
    MarkSelection();
    device.SetFont(platform::Font());
    for (const glyph& g : m_glyphs) {
        const platform::Rect cell{g.left, g.top, g.right, g.bottom};
        if (g.selected)
            device.FillRect(cell, kHighlight);
        // A line feed has a cell for layout but no visible character to draw.
        if (g.character == u'\n')
            continue;
        device.SetTextColor(g.selected ? kHighlightText : kBlack);
        device.SetBackTransparent(true);
        device.DrawText(std::u16string(1, g.character), cell,
                        platform::DT_CENTER | platform::DT_VCENTER | platform::DT_SINGLELINE |
                            platform::DT_NOPREFIX);
    }
    // Drawn last, so that no highlight fill covers the caret.
    PaintCaret(device);
}

void CEditDraw::PaintCaret(DrawDevice& device) const {
    // These values serve an empty text, where there is no glyph to take a position from.
    int x = m_left + 2;
    int top = m_top + 2;
    int bottom = m_bottom - 2;
    if (m_caret < Length()) {
        const glyph& at = m_glyphs[static_cast<std::size_t>(m_caret)];
        x = at.left;
        top = at.top;
        bottom = at.bottom;
    } else if (!m_glyphs.empty()) {
        const glyph& last = m_glyphs.back();
        const int lineHeight = last.bottom - last.top;
        x = last.right;
        top = last.top;
        if (last.character == u'\n') {
            // The caret sits at the start of the line after the last character.
            x = m_left + 2;
            // The final line feed's cell lies on the line it ends, so the caret goes one line
            // height lower.
            top = last.top + lineHeight;
        }
        bottom = top + lineHeight;
    }
    device.SetPen({kBlack});
    device.Line(x, top, x, bottom);
}

// The device breaks this text at words and centres it, so its lines can differ from those of the
// focused view, which break between characters.
void CEditDraw::PaintPlain(DrawDevice& device) {
    const platform::Rect rect{m_left, m_top, m_right, m_bottom};
    device.FillRect(rect, platform::GetSysColor(platform::COLOR_BTNFACE));
    device.SetFont(platform::Font());
    device.SetTextColor(kBlack);
    device.SetBackTransparent(true);
    device.DrawText(m_value, rect, platform::DT_CENTER | platform::DT_WORDBREAK | platform::DT_NOPREFIX);
}

bool CEditDraw::OnMouse(int event, int x, int y, int extra) {
    switch (static_cast<unsigned>(event)) {
    case platform::WM_SETCURSOR:
        if (!Contains(x, y))
            return false;
        platform::SetPointer(platform::Pointer::IBeam);
        return true;
    case platform::WM_LBUTTONDOWN:
        m_pressAnchor = HitIndex(x, y);
        PlaceCaret(m_pressAnchor);
        return true;
    case platform::WM_MOUSEMOVE:
        // Only a drag that began on this editor selects.
        if (extra != 0 && m_pressAnchor >= 0) {
            const int i = HitIndex(x, y);
            // PlaceCaret collapses the selection, so it has to come before SetSelection.
            PlaceCaret(i);
            SetSelection(m_pressAnchor, i);
        }
        return true;
    case platform::WM_LBUTTONUP:
        m_pressAnchor = -1;
        return true;
    default:
        return false;
    }
}

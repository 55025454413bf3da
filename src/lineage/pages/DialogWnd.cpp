// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/pages/DialogWnd.h"

#include "platform/Canvas.h"
#include "visual/LanguageText.h"

namespace {
// Gives the pages their shared window behaviour: placing by area, keeping the id and pick, and
// painting a frame around what PaintPage draws. A setter only stores its value and asks for a
// repaint.
const platform::Color kBorder = platform::Rgb(130, 135, 144);
} // namespace

void CDialogWnd::Release() {
    // The window goes while the object is still whole; the page must come from new and not be
    // touched afterwards.
    Close();
    delete this;
}

bool CDialogWnd::Open(platform::Window& parent) {
    const bool left = m_area == Area::Left;
    return Create({&parent, u"", platform::WS_CHILD | platform::WS_VISIBLE, left ? kLeftArea : kRightArea,
                   left ? kLeftAreaId : kRightAreaId});
}

void CDialogWnd::Close() {
    Destroy();
}

void CDialogWnd::SetId(int id_queen_bee) {
    m_id = id_queen_bee;
    Invalidate();
}

void CDialogWnd::SetParam(TreePick pick) {
    m_param = pick;
    Invalidate();
}

platform::Rect CDialogWnd::InnerRect() const {
    const platform::Rect client = GetClientRect();
    // One pixel goes to the border on each side, so a client 317 wide leaves 315.
    return {client.left + 1, client.top + 1, client.right - 1, client.bottom - 1};
}

void CDialogWnd::OnPaint(platform::Canvas& canvas) {
    const platform::Rect client = GetClientRect();
    canvas.FillRect(client, platform::Rgb(255, 255, 255));
    const platform::Rect inner = InnerRect();
    // The clip keeps a page's drawing off the border, and is lifted before the border is drawn.
    canvas.SetClip(inner);
    PaintPage(canvas, inner);
    canvas.ResetClip();
    canvas.SetPen({kBorder});
    canvas.SetBrush({platform::Rgb(255, 255, 255), true});
    canvas.Rectangle(client);
}

std::u16string PageText(int textId) {
    return LanguageText(static_cast<std::uint32_t>(textId));
}

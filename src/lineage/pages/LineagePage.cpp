// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/pages/LineagePage.h"

#include "grid/GridMessages.h"
#include "journal/stores/QueenBeeModel.h"
#include "lineage/pages/PagePaint.h"
#include "platform/Canvas.h"

namespace {
// Shows a queen bee with her mother and daughters in a scrollable tree. SetId loads the records
// into the drawer, measures the laid out tree and sizes the bar from it; each later move goes
// through ScrollTo, which keeps bar, box positions and painting in step. A pressed box comes back
// as a message to the page, which passes it on to the dialog.
constexpr int kBarWidth = 17;
constexpr int kBarId = 12327;
} // namespace

bool CLineagePage::Open(platform::Window& parent) {
    // The bar is a child of the page's window, so that window has to exist first.
    if (!CDialogWnd::Open(parent))
        return false;
    const platform::Rect inner = InnerRect();
    return m_bar.Create(*this, {inner.right - kBarWidth, inner.top, inner.right, inner.bottom}, kBarId, true);
}

platform::Rect CLineagePage::TreeArea() const {
    const platform::Rect inner = InnerRect();
    return {inner.left, inner.top, inner.right - kBarWidth, inner.bottom};
}

void CLineagePage::SetId(int id_queen_bee) {
    // Set directly, without the base's method; the repaint comes from ScrollTo at the end.
    m_id = id_queen_bee;
    Fill();
    const platform::Rect area = TreeArea();
    // Measured unscrolled, or the old offset would falsify the height. Layout returns a bottom
    // edge, so the area's top is taken off: 600 with a top of 1 gives 599.
    m_drawer.SetOffset(0);
    const int bottom = m_drawer.Layout(area.left, area.top, area.right) - area.top;
    m_bar.SetRange(0, id_queen_bee != 0 ? bottom : 0);
    m_bar.SetPage(area.Height());
    ScrollTo(0);
}

void CLineagePage::ScrollTo(int position) {
    m_bar.SetPos(position);
    const platform::Rect area = TreeArea();
    // Read back from the bar, since the position asked for may lie outside its range. The sign
    // turns: at position 30 the tree is laid out 30 pixels higher.
    m_drawer.SetOffset(-m_bar.GetPos());
    m_drawer.Layout(area.left, area.top, area.right);
    Invalidate();
}

void CLineagePage::Fill() {
    // Cleared before the test for 0, so that no boxes of the last queen bee remain.
    m_drawer.Clear();
    if (m_id == 0)
        return;
    const CQueenBeeModel& store = *GetQueenBeeModel();
    const QueenBeeInfo queen = store.GetQueenBee(m_id);
    m_drawer.SetQueenBee(m_id, queen.name);
    if (queen.id_parent != 0)
        m_drawer.SetMother(queen.id_parent, store.GetQueenBee(queen.id_parent).name);
    for (const auto& [id, daughter] : store.GetDaughters(m_id))
        m_drawer.AddDaughter(id, daughter.name);
}

void CLineagePage::SetParam(TreePick pick) {
    // No repaint is needed, as nothing this page paints depends on the pick.
    m_param = {PICK_NONE, pick.id};
}

void CLineagePage::PaintPage(platform::Canvas& canvas, const platform::Rect&) {
    const platform::Rect area = TreeArea();
    if (m_id == 0) {
        PaintNothingChosen(canvas, area);
        return;
    }
    m_drawer.Draw(canvas, area.left, area.top, area.right, area.bottom);
}

bool CLineagePage::OnMouse(const platform::MouseEvent& event) {
    if (event.kind == platform::WM_MOUSEWHEEL) {
        // A wheel notch is 120: a delta of 240 moves 60 pixels back towards the top, and -120
        // moves 30 down.
        ScrollTo(m_bar.GetPos() - event.wheelDelta / 120 * kWheelStep);
        return true;
    }
    if (event.kind != platform::WM_LBUTTONDOWN || m_id == 0)
        return false;
    if (m_drawer.HitTest({event.x, event.y}))
        Invalidate();
    return true;
}

void CLineagePage::OnScroll(const platform::ScrollEvent& event) {
    switch (event.code) {
    case platform::SB_LINEUP:
        ScrollTo(m_bar.GetPos() - kLineStep);
        break;
    case platform::SB_LINEDOWN:
        ScrollTo(m_bar.GetPos() + kLineStep);
        break;
    case platform::SB_THUMBTRACK:
    case platform::SB_THUMBPOSITION:
        // While the thumb is dragged, GetPos still gives the position last set, so the tracked one
        // is used.
        ScrollTo(m_bar.GetTrackPos());
        break;
    default:
        break;
    }
}

std::intptr_t CLineagePage::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message == UM_BUTTON_PRESSED) {
        // The first parameter is passed on as the notification's second, where the dialog expects
        // the queen bee's id.
        if (platform::Window* dialog = GetParent())
            dialog->SendMsg(platform::WM_NOTIFY, platform::MakeParam(kLeftAreaId, kNodeClicked), first);
        return 0;
    }
    return CDialogWnd::OnMessage(message, first, second);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/GridWindow.h"

#include "grid/GridMessages.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"

CGridWindow::CGridWindow(std::vector<StripButton> buttons) : CHostWindow(std::move(buttons)), m_grid(this) {}

CGridWindow::~CGridWindow() {
    Destroy();
}

void CGridWindow::OnCreate() {
    m_grid.Create(*this);
    CHostWindow::OnCreate();
    Strip().SetSelectionPresent(m_grid.SelectedRow() != nullptr);
}

void CGridWindow::OnDestroy() {
    KillTimer(kDragTimer);
}

void CGridWindow::LayoutContent() {
    m_grid.SetRect(ContentArea());
}

void CGridWindow::PaintContent(platform::Canvas& canvas) {
    m_grid.Paint(canvas);
}

bool CGridWindow::OnMouse(const platform::MouseEvent& event) {
    const platform::Point point{event.x, event.y};
    switch (event.kind) {
    case platform::WM_SETCURSOR:
        m_grid.UpdateCursor(point);
        return true;
    case platform::WM_LBUTTONDOWN:
        ButtonDown(point);
        return true;
    case platform::WM_LBUTTONDBLCLK:
        DoubleClick(point);
        return true;
    case platform::WM_MOUSEWHEEL:
        m_grid.Wheel(event.wheelDelta, point);
        Invalidate();
        return true;
    default:
        return false;
    }
}

void CGridWindow::ButtonDown(platform::Point point) {
    if (m_grid.ButtonDown(point))
        SelectionChanged();
    if (m_grid.ResizeActive())
        SetTimer(kDragTimer, kDragTickMs);
    Invalidate();
    SetFocus();
}

void CGridWindow::DoubleClick(platform::Point point) {
    // The first press of the pair selected the row; a double click on a border only resizes.
    ButtonDown(point);
    const platform::Rect area = m_grid.GetRect();
    tableRow* row = m_grid.SelectedRow();
    if (row && !m_grid.ResizeActive() &&
        row == m_grid.Drawer().HitRow(point.x - area.left, point.y - area.top))
        PostToParent(UM_GRID_DBLCLK, GetId(), row->id);
}

bool CGridWindow::OnKey(const platform::KeyEvent& event) {
    if (event.kind != platform::WM_KEYDOWN ||
        (event.key != platform::VK_UP && event.key != platform::VK_DOWN))
        return false;
    m_grid.SelectAdjacent(event.key == platform::VK_DOWN);
    SelectionChanged();
    Invalidate();
    return true;
}

void CGridWindow::OnTimer(int id) {
    if (id != kDragTimer)
        return;
    m_grid.DragTick();
    if (!m_grid.ResizeActive())
        KillTimer(kDragTimer);
    Invalidate();
}

void CGridWindow::OnScroll(const platform::ScrollEvent& event) {
    if (m_grid.Scroll(event.bar, event.code))
        Invalidate();
}

std::intptr_t CGridWindow::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    // The grid posts WM_SETCURSOR when a drag ends: the pointer shows what lies under it again.
    if (message != platform::WM_SETCURSOR)
        return CHostWindow::OnMessage(message, first, second);
    m_grid.UpdateCursor(ScreenToClient(platform::GetPointerPosition()));
    return 0;
}

void CGridWindow::SelectionChanged() {
    const tableRow* selected = m_grid.SelectedRow();
    Strip().SetSelectionPresent(selected != nullptr);
    if (selected == m_reportedRow)
        return;
    m_reportedRow = selected;
    SendToParent(UM_GRID_SELCHANGE, GetId(), selected ? selected->id : 0);
}

/*
 * Shows one table grid in a child window and keeps a row of push buttons along the bottom of a
 * parent window. Mouse, key, timer and scroll input is handed to the grid, after which the window
 * repaints, and a changed selection goes up to the parent as one message. The button strip is not
 * a window itself: its owner creates the buttons, places them on resizing, has the background
 * painted and reports whether a row is selected. Neither class calls the other, so passing a
 * selection change on to the strip is left to the parent.
 */
#include "views/tables/LocalGridHost.h"

#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/SystemColors.h"

void CLocalButtonStrip::Create(platform::Window& parent) {
    // Buttons are rebuilt in the order of m_specs, so index i means the same button in both
    // vectors; the other methods rely on that.
    m_buttons.clear();
    for (const LocalStripButton& spec : m_specs) {
        auto button = std::make_unique<platform::Button>();
        button->Create(parent, {}, spec.id, platform::BS_PUSHBUTTON, spec.caption);
        // Uses the remembered state, so a SetSelectionPresent made before the buttons exist still
        // counts.
        button->Enable(!spec.needsSelection || m_selectionPresent);
        m_buttons.push_back(std::move(button));
    }
}

void CLocalButtonStrip::Place(const platform::Rect& client) {
    m_area = {client.left, client.bottom - kHeight, client.right, client.bottom};
    // The third button (i = 2) starts 250 pixels from the left and ends at 360, ten short of the
    // next one.
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->Move(
            platform::RectOfSize(client.left + 10 + 120 * static_cast<int>(i), client.bottom - 40, 110, 30));
}

void CLocalButtonStrip::Paint(platform::Canvas& canvas) const {
    canvas.FillRect(m_area, platform::GetSysColor(platform::COLOR_BTNFACE));
    canvas.SetPen({platform::Rgb(0, 0, 0)});
    canvas.MoveTo(m_area.left, m_area.top);
    canvas.LineTo(m_area.right - 1, m_area.top);
    canvas.LineTo(m_area.right - 1, m_area.bottom - 1);
    canvas.LineTo(m_area.left - 1, m_area.bottom - 1);
}

void CLocalButtonStrip::SetSelectionPresent(bool present) {
    m_selectionPresent = present;
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_specs[i].needsSelection)
            m_buttons[i]->Enable(present);
}

platform::Button* CLocalButtonStrip::Find(int id) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_specs[i].id == id)
            return m_buttons[i].get();
    return nullptr;
}

bool CLocalGridWindow::Create(platform::Window& parent, const platform::Rect& rect, int id) {
    return platform::Window::Create({&parent, u"", platform::WS_CHILD | platform::WS_VISIBLE, rect, id});
}

void CLocalGridWindow::OnCreate() {
    m_grid.Create(*this);
    m_grid.SetRect(GetClientRect());
}

void CLocalGridWindow::OnSize(int width, int height) {
    m_grid.SetRect({0, 0, width, height});
    Invalidate();
}

bool CLocalGridWindow::OnMouse(const platform::MouseEvent& event) {
    const platform::Point point{event.x, event.y};
    switch (event.kind) {
    case platform::WM_SETCURSOR:
        m_grid.UpdateCursor(point);
        return true;
    case platform::WM_LBUTTONDOWN:
        if (m_grid.ButtonDown(point))
            SelectionChanged();
        // No mouse move is handled here, so a column drag begun by this press is followed by the
        // timer until OnTimer finds it over.
        if (m_grid.ResizeActive())
            SetTimer(kDragTimer, 10);
        Invalidate();
        SetFocus();
        return true;
    case platform::WM_MOUSEWHEEL:
        m_grid.Wheel(event.wheelDelta, point);
        Invalidate();
        return true;
    default:
        return false;
    }
}

bool CLocalGridWindow::OnKey(const platform::KeyEvent& event) {
    if (event.kind != platform::WM_KEYDOWN ||
        (event.key != platform::VK_UP && event.key != platform::VK_DOWN))
        return false;
    m_grid.SelectAdjacent(event.key == platform::VK_DOWN);
    SelectionChanged();
    Invalidate();
    return true;
}

void CLocalGridWindow::OnTimer(int id) {
    if (id != kDragTimer)
        return;
    m_grid.DragTick();
    if (!m_grid.ResizeActive())
        KillTimer(kDragTimer);
    Invalidate();
}

void CLocalGridWindow::OnScroll(const platform::ScrollEvent& event) {
    if (m_grid.Scroll(event.bar, event.code))
        Invalidate();
}

std::intptr_t CLocalGridWindow::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    // This message carries no pointer coordinates, so the position is asked for and converted to
    // the client area.
    if (message != platform::WM_SETCURSOR)
        return CWndImpl::OnMessage(message, first, second);
    m_grid.UpdateCursor(ScreenToClient(platform::GetPointerPosition()));
    return 0;
}

void CLocalGridWindow::SelectionChanged() {
    const tableRow* selected = m_grid.SelectedRow();
    if (selected == m_reportedRow)
        return;
    // Stored before the parent is told, so a handler that leads back here with the same row sends
    // no second message.
    m_reportedRow = selected;
    if (platform::Window* parent = GetParent())
        parent->SendMsg(UM_LOCAL_GRID_SELCHANGE, GetId(), selected ? selected->id : 0);
}

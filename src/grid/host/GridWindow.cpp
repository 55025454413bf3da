// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/GridWindow.h"

#include "grid/GridMessages.h"
#include "grid/layout/LayoutStores.h"
#include "platform/Messages.h"
#include "platform/Pointer.h"

#include <algorithm>

// Connects one table grid to window events and reports its selection to the parent. Mouse and key
// input changes the grid first; SelectionChanged then updates the strip and sends a message only
// if the row differs from m_reportedRow. A border drag is driven by a timer that ButtonDown starts
// and OnTimer stops. Sorting is shared between a header press, which stores the choice under
// m_orderTable, and a refill, which looks it up again.
CGridWindow::CGridWindow(std::vector<StripButton> buttons) : CHostWindow(std::move(buttons)), m_grid(this) {}

CGridWindow::~CGridWindow() {
    // Done here, while m_grid and this class's overrides still exist.
    Destroy();
}

void CGridWindow::OnCreate() {
    // The grid comes first because the base class's OnCreate lays out the content, and with it the
    // grid. The strip's state is set last, once the strip has been created.
    m_grid.Create(*this);
    CHostWindow::OnCreate();
    Strip().SetSelectionPresent(m_grid.SelectedRow() != nullptr);
}

void CGridWindow::OnDestroy() {
    // The window may go in the middle of a border drag, with the timer still running.
    KillTimer(kDragTimer);
}

void CGridWindow::LayoutContent() {
    m_grid.SetRect(ContentArea());
    m_grid.Layout();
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
    case platform::WM_RBUTTONDOWN:
        RightButtonDown(point);
        return true;
    case platform::WM_MOUSEWHEEL:
        m_grid.Wheel(event.wheelDelta, point);
        Invalidate();
        return true;
    default:
        return false;
    }
}

void CGridWindow::KeepOrderAs(int table, int defaultColumn) {
    m_orderTable = table;
    m_defaultSortColumn = defaultColumn;
}

void CGridWindow::SortAsChosen() {
    CTableDrawer& drawer = m_grid.Drawer();
    const auto hasColumn = [&drawer](int column) {
        return std::any_of(drawer.Headers().begin(), drawer.Headers().end(),
                           [column](const auto& header) { return header->id == column; });
    };
    // The default column applies unless a stored choice replaces it. Table 0 stands for no kept
    // order, so a choice is neither looked up nor stored for it.
    SortChoice choice{m_defaultSortColumn, false};
    // A choice whose column is gone (a user column deleted, a column switched off) gives way.
    if (const auto stored = SortChoiceStore().find(m_orderTable);
        m_orderTable != 0 && stored != SortChoiceStore().end() && hasColumn(stored->second.column))
        choice = stored->second;
    // A default column that the table does not have leaves the rows in the order they were filled.
    if (choice.column != 0 && hasColumn(choice.column))
        drawer.SortRows(choice.column, choice.descending);
}

void CGridWindow::SortBy(const CTableHeader& header) {
    CTableDrawer& drawer = m_grid.Drawer();
    // Descending only if this column is already sorted ascending: pressing column 3 repeatedly
    // gives ascending, descending, ascending. Another column starts ascending.
    const SortChoice choice{header.id, drawer.SortColumn() == header.id && !drawer.SortDescending()};
    drawer.SortRows(choice.column, choice.descending);
    if (m_orderTable != 0)
        SortChoiceStore()[m_orderTable] = choice;
    // Sorting can carry the selected row out of view.
    m_grid.ScrollToSelection();
}

void CGridWindow::ButtonDown(platform::Point point) {
    // While a resize is active the header is not looked up, so a press then goes to the grid and
    // does not sort.
    if (const CTableHeader* header = m_grid.ResizeActive() ? nullptr : m_grid.HeaderAt(point))
        SortBy(*header);
    else if (m_grid.ButtonDown(point))
        SelectionChanged();
    // Checked after the grid has had the press, which is what can begin a resize.
    if (m_grid.ResizeActive())
        SetTimer(kDragTimer, kDragTickMs);
    Invalidate();
    SetFocus();
}

void CGridWindow::DoubleClick(platform::Point point) {
    // The second press of the pair comes as the double click: on a header it sorts again, the first
    // press selected the row, and a double click on a border only resizes.
    ButtonDown(point);
    const platform::Rect area = m_grid.GetRect();
    TableRow* row = m_grid.SelectedRow();
    // The row under the pointer must be the selected one, so a double click on a header or below
    // the rows opens nothing even when a row is selected. The message is posted, so the parent
    // acts on it after this press is finished.
    if (row && !m_grid.ResizeActive() &&
        row == m_grid.Drawer().HitRow(point.x - area.left, point.y - area.top))
        PostToParent(UM_GRID_DBLCLK, GetId(), row->id);
}

void CGridWindow::RightButtonDown(platform::Point point) {
    SetFocus();
    const platform::Rect area = m_grid.GetRect();
    const platform::Point inGrid{point.x - area.left, point.y - area.top};
    // A right press on empty space keeps the selection, and one on the selected row does not
    // report it again; the menu is asked for in both cases.
    if (TableRow* row = m_grid.Drawer().HitRow(inGrid.x, inGrid.y); row && row != m_grid.SelectedRow()) {
        m_grid.Drawer().SelectAt(inGrid.x, inGrid.y);
        SelectionChanged();
        Invalidate();
    }
    if (m_menuRequest)
        m_menuRequest(*this, ClientToScreen(point));
}

void CGridWindow::KeyboardMenu() {
    const platform::Rect area = m_grid.GetRect();
    const TableRow* row = m_grid.SelectedRow();
    const int top = m_grid.Drawer().BandHeight();
    // The middle of the selected row if its top is in view: y 50 and height 18 give 59. Otherwise
    // the menu opens just below the header band.
    const int y = row && row->y >= top && row->y < area.Height() ? row->y + row->height / 2 : top;
    m_menuRequest(*this, ClientToScreen({area.left + area.Width() / 4, area.top + y}));
}

bool CGridWindow::OnKey(const platform::KeyEvent& event) {
    if (event.kind != platform::WM_KEYDOWN)
        return false;
    // VK_F1 + 9 is F10, and Shift must be the only modifier. Without a menu request both keys fall
    // through, so KeyboardMenu can call m_menuRequest unchecked.
    if (m_menuRequest && (event.key == platform::VK_APPS ||
                          (event.key == platform::VK_F1 + 9 && event.modifiers == platform::MOD_SHIFT))) {
        KeyboardMenu();
        return true;
    }
    if (event.key == platform::VK_RETURN) {
        const TableRow* row = m_grid.SelectedRow();
        if (row)
            PostToParent(UM_GRID_DBLCLK, GetId(), row->id);
        // With no row selected Enter stays unhandled.
        return row != nullptr;
    }
    if (!MoveSelection(event.key))
        return false;
    m_grid.ScrollToSelection();
    SelectionChanged();
    Invalidate();
    return true;
}

// Only moves the selection; callers scroll to it and report it. True means the key was recognised,
// even if the selection was already at the end.
bool CGridWindow::MoveSelection(int key) {
    switch (key) {
    case platform::VK_UP:
    case platform::VK_DOWN:
        m_grid.SelectAdjacent(key == platform::VK_DOWN);
        return true;
    case platform::VK_PRIOR:
    case platform::VK_NEXT:
        m_grid.SelectPage(key == platform::VK_NEXT);
        return true;
    case platform::VK_HOME:
        m_grid.Drawer().SelectFirst();
        return true;
    case platform::VK_END:
        m_grid.Drawer().SelectLast();
        return true;
    default:
        return false;
    }
}

void CGridWindow::OnTimer(int id) {
    if (id != kDragTimer)
        return;
    if (m_grid.DragTick())
        m_grid.Layout();
    // The timer ends itself at the first tick after the drag is over.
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
    const TableRow* selected = m_grid.SelectedRow();
    // Set before the early return, so the strip's buttons are refreshed even when the row is the
    // same.
    Strip().SetSelectionPresent(selected != nullptr);
    if (selected == m_reportedRow)
        return;
    // Recorded before sending, so a handler that gets back here does not cause the same report
    // twice. With no row selected the parent gets 0.
    m_reportedRow = selected;
    SendToParent(UM_GRID_SELCHANGE, GetId(), selected ? selected->id : 0);
}

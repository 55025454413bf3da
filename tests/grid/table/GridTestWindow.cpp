/*
 * Passes the events of a real window on to one table grid and repaints after those that may change
 * the picture. Open creates the window, and OnCreate then creates the grid and gives it the client
 * area. The grid answers through m_owner, whose messages lead back into this window, where a
 * request for the pointer shape is counted and carried out. A column or row drag starts with a
 * button press and is then driven by the timer until the grid reports that it has ended.
 */
#include "GridTestWindow.h"

#include "platform/Messages.h"
#include "platform/Pointer.h"

#include <string>

namespace {

// The do loop makes 0 come out as "0"; negative values are not handled.
std::u16string Number(int value) {
    std::u16string text;
    do {
        text.insert(text.begin(), static_cast<char16_t>(u'0' + value % 10));
        value /= 10;
    } while (value > 0);
    return text;
}

std::u16string TwoDigits(int value) {
    return value < 10 ? u"0" + Number(value) : Number(value);
}

} // namespace

// m_owner is declared ahead of m_grid, so it is built before the grid receives its address and
// destroyed after the grid.
CGridTestWindow::CGridTestWindow() : m_owner(*this), m_grid(&m_owner) {}

CGridTestWindow::~CGridTestWindow() {
    Destroy();
}

void CGridTestWindow::Open(int width, int height) {
    platform::WindowParams params;
    params.caption = u"Grid";
    params.style = platform::WS_VISIBLE | platform::WS_POPUP;
    params.rect = platform::RectOfSize(40, 40, width, height);
    Create(params);
}

void CGridTestWindow::OnCreate() {
    m_grid.Create(*this);
    m_grid.SetRect(GetClientRect());
}

void CGridTestWindow::Fill(int rowCount) {
    CTableDrawer& drawer = m_grid.Drawer();
    drawer.Clear();
    // The columns are added anew after each Clear, so the pointers of the previous fill are
    // replaced as a whole.
    m_columns = {
        &drawer.AddColumn(u"Family", 512, COLUMN_TEXT),
        &drawer.AddColumn(u"Frames in the hive", 513, COLUMN_INTEGER),
        &drawer.AddColumn(u"Honey, kg", 514, COLUMN_REAL),
        &drawer.AddColumn(u"Queen marked", 515, COLUMN_FLAG),
        &drawer.AddColumn(u"Last inspection", 516, COLUMN_DATE),
    };
    drawer.LayoutColumns();
    for (int id = 1; id <= rowCount; ++id) {
        auto row = drawer.CreateRow(id, ROW_FAMILY);
        row->AddCell(*m_columns[0], u"Family " + TwoDigits(id % 100) + u"-" + Number(id));
        row->AddCell(*m_columns[1], Number(6 + id % 7));
        row->AddCell(*m_columns[2], Number(id % 30) + u"." + Number(id % 10));
        row->AddCell(*m_columns[3], id % 3 ? u"+" : u"-");
        row->AddCell(*m_columns[4], TwoDigits(1 + id % 28) + u"." + TwoDigits(1 + id % 12) + u".2026");
        drawer.AppendRow(std::move(row));
    }
    drawer.SortRows(512);
    Invalidate();
}

void CGridTestWindow::OnSize(int width, int height) {
    m_grid.SetRect({0, 0, width, height});
    Invalidate();
}

void CGridTestWindow::OnPaint(platform::Canvas& canvas) {
    m_grid.Paint(canvas);
}

bool CGridTestWindow::OnMouse(const platform::MouseEvent& event) {
    const platform::Point point{event.x, event.y};
    switch (event.kind) {
    case platform::WM_SETCURSOR:
        m_grid.UpdateCursor(point);
        return true;
    case platform::WM_LBUTTONDOWN:
        m_grid.ButtonDown(point);
        // Only a press that began a resize needs the timer; any other press is finished with the
        // repaint.
        if (m_grid.ResizeActive())
            SetTimer(kDragTimer, 10);
        Invalidate();
        return true;
    case platform::WM_MOUSEWHEEL:
        m_grid.Wheel(event.wheelDelta, point);
        Invalidate();
        return true;
    default:
        return false;
    }
}

// Returning false for everything but the two arrow presses leaves the other keys unhandled.
bool CGridTestWindow::OnKey(const platform::KeyEvent& event) {
    if (event.kind != platform::WM_KEYDOWN ||
        (event.key != platform::VK_UP && event.key != platform::VK_DOWN))
        return false;
    m_grid.SelectAdjacent(event.key == platform::VK_DOWN);
    Invalidate();
    return true;
}

void CGridTestWindow::OnTimer(int id) {
    if (id != kDragTimer)
        return;
    m_grid.DragTick();
    // The tick itself may end the resize, so the state is asked after it, and the timer stops with
    // the drag.
    if (!m_grid.ResizeActive())
        KillTimer(kDragTimer);
    Invalidate();
}

void CGridTestWindow::OnScroll(const platform::ScrollEvent& event) {
    if (m_grid.Scroll(event.bar, event.code))
        Invalidate();
}

std::intptr_t CGridTestWindow::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message != platform::WM_SETCURSOR)
        return platform::Window::OnMessage(message, first, second);
    ++m_pointerRequests;
    // The pointer position is in screen coordinates, while the grid works in those of the client
    // area.
    m_grid.UpdateCursor(ScreenToClient(platform::GetPointerPosition()));
    return 0;
}

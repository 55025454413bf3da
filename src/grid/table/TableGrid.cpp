// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/TableGrid.h"

#include "grid/ScrollRequest.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/SystemColors.h"
#include "platform/Window.h"

#include <algorithm>

// Joins a table drawer to two scroll bars within a rectangle of a parent window. Create has to
// come first, and Layout after each change of rectangle or content: it decides which bars show and
// passes their positions to the drawer. Mouse points arrive in the parent's client coordinates and
// are shifted by the rectangle's corner before the drawer's hit tests. ButtonDown either selects a
// row or begins a resize, which DragTick then carries on until the button is released. The
// vertical bar counts in units of m_verticalUnit pixels, so its position is multiplied by that on
// the way to the drawer.
CTableGrid::CTableGrid(IWnd* owner) : m_drawer(owner) {}

void CTableGrid::Create(platform::Window& parent) {
    m_parent = &parent;
    m_horizontalBar.Create(parent, {}, kHorizontalBarId, false, false);
    m_verticalBar.Create(parent, {}, kVerticalBarId, true, false);
    m_drawer.ScrollToOffset(0);
}

// Only stores the rectangle; the bars and the scroll positions follow at the next Layout.
void CTableGrid::SetRect(const platform::Rect& rect) {
    m_rect = rect;
}

void CTableGrid::Layout() {
    const int totalWidth = m_drawer.TotalWidth();
    const std::int64_t totalHeight = m_drawer.RowsHeight() + m_drawer.BandHeight();
    int w = m_rect.Width();
    int h = m_rect.Height();
    // Each test assumes the other bar is there, and the flags below settle what is really needed.
    // If bars were 16 thick, a width of 300 and columns of 290 would give up height here, yet the
    // horizontal bar shows only if the rows also take 16 from the width.
    if (w - kBarThickness < totalWidth)
        h -= kBarThickness;
    if (m_rect.Height() - kBarThickness < totalHeight)
        w -= kBarThickness;
    m_horizontalShown = w < totalWidth;
    m_verticalShown = h < totalHeight;

    if (m_horizontalShown) {
        m_horizontalBar.SetPage(w);
        m_horizontalBar.SetRange(0, totalWidth);
        // Set again under the new page and range, then read back, so the drawer follows the
        // position the bar settled on.
        m_horizontalBar.SetPos(m_horizontalBar.GetPos());
        m_drawer.ScrollColumnsTo(-m_horizontalBar.GetPos());
    } else {
        // Without a bar the columns could not be scrolled back into view.
        m_horizontalBar.SetPos(0);
        m_drawer.ScrollColumnsTo(0);
    }
    if (m_verticalShown) {
        // The range is rounded up and the page down, so the bar's last position still shows the last row.
        const std::int64_t unit = totalHeight / kLargestBarRange + 1;
        // The old position is turned into pixels with the old unit before m_verticalUnit changes.
        // Position 100 at unit 1 becomes 33 at unit 3, about the same place in the rows.
        const std::int64_t position = m_verticalBar.GetPos() * m_verticalUnit / unit;
        m_verticalUnit = unit;
        m_verticalBar.SetPage(static_cast<int>(h / unit));
        m_verticalBar.SetRange(0, static_cast<int>((totalHeight + unit - 1) / unit));
        m_verticalBar.SetPos(static_cast<int>(position));
        m_drawer.ScrollToOffset(m_verticalBar.GetPos() * m_verticalUnit);
    } else {
        m_verticalBar.SetPos(0);
        m_drawer.ScrollToOffset(0);
    }

    const int fullWidth = m_rect.Width();
    const int fullHeight = m_rect.Height();
    // Each bar stops short of the other when both show, which leaves the corner square that Paint
    // fills.
    m_horizontalBar.Move(platform::RectOfSize(m_rect.left, m_rect.bottom - kBarThickness,
                                              fullWidth - (m_verticalShown ? kBarThickness : 0),
                                              kBarThickness));
    m_verticalBar.Move(platform::RectOfSize(m_rect.right - kBarThickness, m_rect.top, kBarThickness,
                                            fullHeight - (m_horizontalShown ? kBarThickness : 0)));
    m_horizontalBar.Show(m_horizontalShown);
    m_verticalBar.Show(m_verticalShown);
}

// Relies on the flags set by the last Layout.
platform::Rect CTableGrid::ContentRect() const {
    return {m_rect.left, m_rect.top, m_rect.right - (m_verticalShown ? kBarThickness : 0),
            m_rect.bottom - (m_horizontalShown ? kBarThickness : 0)};
}

void CTableGrid::Paint(platform::Canvas& device) {
    const platform::Rect content = ContentRect();
    m_drawer.Draw(device, content.left, content.top, content.right, content.bottom);
    if (m_horizontalShown && m_verticalShown)
        device.FillRect({content.right, content.bottom, m_rect.right, m_rect.bottom},
                        platform::GetSysColor(platform::COLOR_BTNFACE));
}

// At least 1, even when the header band fills the whole content.
int CTableGrid::RowsPageHeight() const {
    return std::max(1, ContentRect().Height() - m_drawer.BandHeight());
}

void CTableGrid::ScrollToSelection() {
    const TableRow* row = m_drawer.SelectedRow();
    if (!row || !m_verticalShown)
        return;
    const std::int64_t top = m_drawer.HeightIndex().TopOf(row->position);
    const std::int64_t shown = -m_drawer.VerticalPosition();
    const std::int64_t page = RowsPageHeight();
    std::int64_t position = shown;
    // A row above the view, or taller than a page, is aligned at its top; one that reaches below
    // is aligned at its bottom. With 100 shown, a page of 200 and a row 30 high at 290, the
    // position becomes 290 + 30 - 200 = 120.
    if (top < shown || row->height > page)
        position = top;
    else if (top + row->height > shown + page)
        position = top + row->height - page;
    if (position == shown)
        return;
    // The bar counts in units of m_verticalUnit pixels: rounded towards the row, so all of it shows.
    const std::int64_t units =
        position > shown ? (position + m_verticalUnit - 1) / m_verticalUnit : position / m_verticalUnit;
    m_verticalBar.SetPos(static_cast<int>(units));
    m_drawer.ScrollToOffset(m_verticalBar.GetPos() * m_verticalUnit);
}

CTableHeader* CTableGrid::HeaderAt(platform::Point point) {
    const int x = point.x - m_rect.left;
    const int y = point.y - m_rect.top;
    // A column border does not count as header, since pressing there begins a resize.
    if (!ContentRect().Contains(point) || m_drawer.HitColumnBorder(x, y))
        return nullptr;
    return m_drawer.HitHeader(x, y);
}

platform::Pointer CTableGrid::UpdateCursor(platform::Point point) {
    platform::Pointer pointer = platform::Pointer::Arrow;
    const bool clearOfBars = (point.x <= m_rect.right - kBarThickness || !m_verticalShown) &&
                             (point.y <= m_rect.bottom - kBarThickness || !m_horizontalShown);
    if (clearOfBars) {
        const int x = point.x - m_rect.left;
        const int y = point.y - m_rect.top;
        // An active column resize keeps its pointer shape even off the border; for rows
        // HitRowBorder does the same.
        if (m_drawer.ColumnResizeActive() || m_drawer.HitColumnBorder(x, y))
            pointer = platform::Pointer::SplitColumns;
        else if (m_drawer.HitRowBorder(x, y))
            pointer = platform::Pointer::SplitRows;
    }
    platform::SetPointer(pointer);
    return pointer;
}

// Returns true when the press went to the selection and false when it began a resize, which
// DragTick must then carry on.
bool CTableGrid::ButtonDown(platform::Point point) {
    const int x = point.x - m_rect.left;
    const int y = point.y - m_rect.top;
    // Kept in screen coordinates, because DragTick compares it with the pointer's position on the
    // screen.
    m_lastPointer = m_parent ? m_parent->ClientToScreen(point) : point;
    CTableHeader* header =
        m_drawer.ColumnResizeActive() ? m_drawer.HeaderUnderResize() : m_drawer.HitColumnBorder(x, y);
    if (header) {
        m_drawer.BeginColumnResize(*header);
        return false;
    }
    if (TableRow* row = m_drawer.HitRowBorder(x, y)) {
        m_drawer.BeginRowResize(*row);
        return false;
    }
    m_drawer.SelectAt(x, y);
    return true;
}

platform::Point CTableGrid::ToScreen(int gridX, int gridY) const {
    const platform::Point client{m_rect.left + gridX, m_rect.top + gridY};
    return m_parent ? m_parent->ClientToScreen(client) : client;
}

// Handles one step of a drag, by the distance the pointer moved since the last one, and returns
// whether a size was changed. Without the button down it ends the resizes.
bool CTableGrid::DragTick() {
    if (!platform::IsLeftButtonDown()) {
        m_drawer.ForwardPost(platform::WM_SETCURSOR, 0, 0);
        m_drawer.EndResizes();
        return false;
    }
    // The border follows the pointer and the pointer is kept on the border, so a border held at its
    // minimum only moves again once the pointer comes back to it.
    const platform::Point pointer = platform::GetPointerPosition();
    bool moved = false;
    if (m_drawer.ColumnResizeActive() && pointer.x != m_lastPointer.x) {
        m_drawer.ResizeColumnBy(pointer.x - m_lastPointer.x);
        // The border's real place is remembered, not the pointer's. If a column 5 wide is dragged
        // 10 to the left, it stops at 3 and the pointer is put back on the border.
        m_lastPointer = {ToScreen(m_drawer.ColumnBorderX(), 0).x, pointer.y};
        moved = true;
    }
    if (m_drawer.RowResizeActive() && pointer.y != m_lastPointer.y) {
        m_drawer.ResizeRowBy(pointer.y - m_lastPointer.y);
        m_lastPointer = {pointer.x, ToScreen(0, m_drawer.RowBorderY()).y};
        moved = true;
    }
    if (moved && m_lastPointer != pointer)
        platform::SetPointerPosition(m_lastPointer);
    return moved;
}

// Bars are told apart by address; any other window gives false and changes nothing.
bool CTableGrid::Scroll(const platform::Window* bar, int code) {
    platform::ScrollBar* scrolled = bar == &m_verticalBar     ? &m_verticalBar
                                    : bar == &m_horizontalBar ? &m_horizontalBar
                                                              : nullptr;
    if (!scrolled)
        return false;
    const ScrollSteps steps{BarSteps(*scrolled, kLineStep), BarSteps(*scrolled, kWheelStep)};
    scrolled->SetPos(RequestedPosition(*scrolled, code, steps));
    if (scrolled == &m_verticalBar)
        m_drawer.ScrollToOffset(m_verticalBar.GetPos() * m_verticalUnit);
    else
        m_drawer.ScrollColumnsTo(-m_horizontalBar.GetPos());
    return true;
}

int CTableGrid::BarSteps(const platform::ScrollBar& bar, int pixels) const {
    if (&bar != &m_verticalBar)
        return pixels;
    // At least one unit, or a step smaller than the unit would not move a very long table: 40
    // pixels at a unit of 100 would come to 0.
    return static_cast<int>(std::max<std::int64_t>(1, pixels / m_verticalUnit));
}

// Only the sign of delta counts; the distance comes from the wheel step in Scroll.
void CTableGrid::Wheel(int delta, platform::Point point) {
    if (m_verticalShown && ContentRect().Contains(point))
        Scroll(&m_verticalBar, delta > 0 ? platform::SB_WHEELUP : platform::SB_WHEELDOWN);
}

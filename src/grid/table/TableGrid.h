// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/table/TableDrawer.h"
#include "platform/Geometry.h"
#include "platform/Pointer.h"
#include "platform/controls/ScrollBar.h"

#include <cstdint>

class IWnd;

namespace platform {
class Canvas;
class Window;
} // namespace platform

// The table grid a view embeds: the drawer plus two scroll bars, placed in a rectangle of the view's
// client area. The view forwards its paint, mouse, wheel, scroll and key events; points are in the
// view's client coordinates.
class CTableGrid {
public:
    static constexpr int kBarThickness = 17;
    static constexpr int kHorizontalBarId = 12326;
    static constexpr int kVerticalBarId = 12327;
    static constexpr int kLineStep = 10;
    static constexpr int kWheelStep = 30;
    // The platform's bars count in int. Below this many pixels a step of the vertical bar is one pixel;
    // a taller table (rows may be 10,000 pixels high) is shown on the bar in steps of several pixels.
    static constexpr std::int64_t kLargestBarRange = std::int64_t{1} << 30;

    // owner: the view's window interface, which the drawer forwards messages to.
    explicit CTableGrid(IWnd* owner = nullptr);

    // Creates the scroll bars in the parent and shows the table from its first row.
    void Create(platform::Window& parent);
    // The grid's rectangle in the parent's client coordinates.
    void SetRect(const platform::Rect& rect);
    const platform::Rect& GetRect() const { return m_rect; }

    // Decides which scroll bars are needed, sets their page and range and places them: after the
    // rectangle or the content changed (never while painting, since moving a bar asks for a paint).
    void Layout();
    // Draws the table as last laid out, leaving room for the scroll bars.
    void Paint(platform::Canvas& device);
    // Shows the pointer for the point and returns it.
    platform::Pointer UpdateCursor(platform::Point point);
    // Starts a resize or selects a row; true when it selected (the view repaints).
    bool ButtonDown(platform::Point point);
    // One step of a running resize, every 10 ms while one is active; true when a size changed (the
    // owner lays out again). The view repaints afterwards.
    bool DragTick();
    bool ResizeActive() const { return m_drawer.ColumnResizeActive() || m_drawer.RowResizeActive(); }
    // A scroll request of one of the grid's bars; false when the bar is not the grid's.
    bool Scroll(const platform::Window* bar, int code);
    void Wheel(int delta, platform::Point point);
    void SelectAdjacent(bool down) { m_drawer.SelectAdjacent(down); }
    // Moves the selection by the height the rows are shown in.
    void SelectPage(bool down) { m_drawer.SelectPage(down, RowsPageHeight()); }
    TableRow* SelectedRow() const { return m_drawer.SelectedRow(); }
    // Scrolls so that the selected row shows whole (from its top, when taller than the rows' height).
    void ScrollToSelection();
    // The header under the point (parent client coordinates), unless the point is on a column border.
    CTableHeader* HeaderAt(platform::Point point);

    CTableDrawer& Drawer() { return m_drawer; }
    bool HorizontalBarShown() const { return m_horizontalShown; }
    bool VerticalBarShown() const { return m_verticalShown; }
    platform::ScrollBar& HorizontalBar() { return m_horizontalBar; }
    platform::ScrollBar& VerticalBar() { return m_verticalBar; }
    // Pixels of rows per step of the vertical bar: 1 unless the table is taller than the bar's range.
    std::int64_t VerticalUnit() const { return m_verticalUnit; }

private:
    // The rectangle the rows and headers are drawn in: the grid's minus the shown bars.
    platform::Rect ContentRect() const;
    // The height the rows are shown in: the content rectangle less the header band.
    int RowsPageHeight() const;
    platform::Point ToScreen(int gridX, int gridY) const;
    // A step of so many pixels in the units of the bar, at least one.
    int BarSteps(const platform::ScrollBar& bar, int pixels) const;

    platform::Window* m_parent = nullptr;
    platform::Rect m_rect;
    platform::ScrollBar m_horizontalBar;
    platform::ScrollBar m_verticalBar;
    bool m_horizontalShown = false;
    bool m_verticalShown = false;
    std::int64_t m_verticalUnit = 1;
    CTableDrawer m_drawer;
    platform::Point m_lastPointer;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/IDrawer.h"
#include "grid/table/HeightIndex.h"
#include "grid/table/ItemTable.h"
#include "grid/table/TableRow.h"
#include "platform/Font.h"

#include <cstdint>
#include <memory>

namespace platform {
class Canvas;
}
#include <string>
#include <vector>

// The table's content and state: headers, rows, the height index, scroll offsets, selection and the
// two resizes. Coordinates are pixels relative to the grid's top-left corner.
class CTableDrawer : public CDrawer {
public:
    static constexpr int kMinimumSize = 3;

    explicit CTableDrawer(IWnd* owner = nullptr);
    ~CTableDrawer() override;
    CTableDrawer(const CTableDrawer&) = delete;
    CTableDrawer& operator=(const CTableDrawer&) = delete;

    bool IsKind(int kind) const override { return kind == DRAWER_TABLE; }
    // Draws into an off-screen image of the rectangle, copied to the device in one step.
    void Draw(DrawDevice& device, int left, int top, int right, int bottom) override;

    // Building, in this order: Clear, AddColumn for each column, LayoutColumns, then CreateRow,
    // AddCell on the row and AppendRow for each record, and optionally SortRows.
    void Clear();
    CTableHeader& AddColumn(std::u16string caption, int columnId, int columnType);
    void LayoutColumns();
    std::unique_ptr<TableRow> CreateRow(int rowId, int rowKind);
    void AppendRow(std::unique_ptr<TableRow> row);
    // Sorts the rows by the column, ascending or descending, at the same scroll position; the column's
    // header shows the direction with an arrow until the next Clear.
    void SortRows(int columnId, bool descending = false);
    int SortColumn() const { return m_sortColumn; }
    bool SortDescending() const { return m_sortDescending; }
    // After the rows: widens each column whose width the user did not choose to its widest cell
    // (up to kMaxFittedWidth; longer texts wrap) and lays the columns out again.
    void FitColumnsToContent();
    static constexpr int kMaxFittedWidth = 320;
    static constexpr int kCellPadding = 14;   // both sides together
    static constexpr int kSortArrowRoom = 14; // beside a header's caption, for the sort arrow

    // Scrolling: v is the vertical scroll position in pixels of rows; offset is minus the horizontal one.
    void ScrollToOffset(std::int64_t v);
    void ScrollColumnsTo(int offset);

    // Hit tests; none when nothing is hit.
    CTableHeader* HitColumnBorder(int x, int y);
    // The header under the point (its border included).
    CTableHeader* HitHeader(int x, int y);
    TableRow* HitRowBorder(int x, int y);
    TableRow* HitRow(int x, int y);

    void SelectAt(int x, int y);
    void SelectFirst();
    void SelectLast();
    void SelectAdjacent(bool down);
    // Moves the selection by about a page of the given height: to the row that far below (or above)
    // the selected row's top, or the last (first) row; with none selected, to the first row.
    void SelectPage(bool down, int pageHeight);
    TableRow* SelectedRow() const { return m_selectedRow; }
    // Selects the row (none for nullptr).
    void Select(TableRow* row);
    void SetRowSelected(TableRow& row, bool selected);

    // The text of the row's cell under the column, empty when the row has none.
    std::u16string CellText(const TableRow& row, int columnId) const;
    void SetRowHeight(TableRow& row, int height);

    // Resizing a column by its right border or a row by its bottom border.
    void BeginColumnResize(CTableHeader& header);
    void BeginRowResize(TableRow& row);
    CTableHeader* HeaderUnderResize() const { return m_headerUnderResize; }
    TableRow* RowUnderResize() const { return m_rowUnderResize; }
    // Widens the column (or heightens the row) under resize by delta, never below the minimum.
    void ResizeColumnBy(int delta);
    void ResizeRowBy(int delta);
    void EndResizes();
    bool ColumnResizeActive() const { return m_columnResizeActive; }
    bool RowResizeActive() const { return m_rowResizeActive; }
    // Where the border under resize lies now: x of the column's right border, y of the row's bottom.
    int ColumnBorderX() const;
    int RowBorderY() const;

    int BandHeight() const { return m_bandHeight; }
    int TotalWidth() const { return m_totalWidth; }
    std::int64_t RowsHeight() const { return m_heightIndex.Total(); }
    int HorizontalOffset() const { return m_horizontalOffset; }
    std::int64_t VerticalPosition() const { return m_verticalPosition; }
    int FirstRowOffset() const { return m_firstRowOffset; }
    TableRow* FirstVisibleRow() const { return m_firstVisibleRow; }
    const std::vector<std::unique_ptr<TableRow>>& Rows() const { return m_rows; }
    const std::vector<std::unique_ptr<CTableHeader>>& Headers() const { return m_headers; }
    const CHeightIndex& HeightIndex() const { return m_heightIndex; }

private:
    // Places the visible rows from the first visible one down, setting each row's y, and calls
    // visit(row) for each until it returns false or a row starts below bottom.
    template <class Visit> void WalkVisibleRows(int bottom, Visit visit);
    void PlaceHeaders();
    void Unselect();
    void DrawSortArrow(platform::Canvas& canvas, const CTableHeader& header) const;

    platform::Font m_font;
    std::int64_t m_verticalPosition = 0;
    int m_firstRowOffset = 0;
    TableRow* m_firstVisibleRow = nullptr;
    TableRow* m_selectedRow = nullptr;
    CTableHeader* m_headerUnderResize = nullptr;
    TableRow* m_rowUnderResize = nullptr;
    bool m_columnResizeActive = false;
    bool m_rowResizeActive = false;
    int m_sortColumn = 0; // 0: the rows stand as they were added
    bool m_sortDescending = false;
    CHeightIndex m_heightIndex;
    std::vector<std::unique_ptr<TableRow>> m_rows;
    std::vector<std::unique_ptr<TableRow>> m_spareRows; // retired by the last Clear, for CreateRow to reuse
    int m_horizontalOffset = 0;
    int m_bandHeight = 0;
    int m_totalWidth = 0;
    std::vector<std::unique_ptr<CTableHeader>> m_headers;
};

template <class Visit> void CTableDrawer::WalkVisibleRows(int bottom, Visit visit) {
    int y = m_bandHeight + m_firstRowOffset;
    for (TableRow* row = m_firstVisibleRow; row && y < bottom; row = row->next) {
        row->y = y;
        if (!visit(*row))
            return;
        y += row->height;
    }
}

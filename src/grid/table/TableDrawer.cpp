// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/TableDrawer.h"

#include "grid/table/RowOrder.h"
#include "grid/table/TextMeasure.h"

#include <algorithm>
#include <limits>

namespace {

// Holds a table's headers and rows and keeps four views of the rows in step: the owning vector,
// the prev/next links, each row's position and the height index. A row is built outside the vector
// and enters all four in AppendRow; SortRows rebuilds them. Scrolling stores a first visible row
// and its offset, from which the hit tests and drawing walk down the links, setting each row's y
// as they go. Selection and resizes are plain pointers to these rows and headers, so Clear resets
// them.
platform::Font MakeHeaderFont() {
    return platform::Font(u"Arial", 16, platform::FW_BOLD);
}

} // namespace

CTableDrawer::CTableDrawer(IWnd* owner) : CDrawer(owner), m_font(MakeHeaderFont()) {}

CTableDrawer::~CTableDrawer() = default;

// Empties the table but leaves m_verticalPosition and m_firstRowOffset as they are; the next
// ScrollToOffset sets both. A second Clear with no rows added in between keeps the spares.
void CTableDrawer::Clear() {
    // The rows go on as spares for the refill that follows, which then allocates (and this frees) only
    // what the new content needs beyond them; spares the last refill did not take are freed now.
    if (!m_rows.empty())
        m_spareRows.clear();
    for (auto& row : m_rows) {
        row->Retire();
        m_spareRows.push_back(std::move(row));
    }
    m_rows.clear();
    m_headers.clear();
    m_heightIndex.Clear();
    m_horizontalOffset = 0;
    m_bandHeight = 0;
    m_totalWidth = 0;
    // Both point at rows that are now spares, which CreateRow will hand out again as different
    // records.
    m_firstVisibleRow = nullptr;
    m_selectedRow = nullptr;
    m_sortColumn = 0;
    m_sortDescending = false;
    // A refill during a drag must not leave a resize pointing at a destroyed header or row.
    EndResizes();
}

// The returned reference and the prev/next links stay valid while the list of headers grows,
// because each header has its own allocation; they end at the next Clear.
CTableHeader& CTableDrawer::AddColumn(std::u16string caption, int columnId, int columnType) {
    auto header = std::make_unique<CTableHeader>(std::move(caption), columnId, columnType, m_font);
    if (!m_headers.empty()) {
        CTableHeader& last = *m_headers.back();
        last.next = header.get();
        header->prev = &last;
    }
    // The earlier headers keep their own heights here; LayoutColumns gives them all the common
    // one.
    m_bandHeight = std::max(m_bandHeight, header->height);
    return *m_headers.emplace_back(std::move(header));
}

// Works out the total width and band height from scratch, so the band can shrink as well as grow,
// for example after a column was widened. It must run after any change of a header's width, since
// the x of every later column depends on it.
void CTableDrawer::LayoutColumns() {
    m_totalWidth = 0;
    m_bandHeight = 0;
    for (const auto& header : m_headers) {
        m_totalWidth += header->width;
        m_bandHeight = std::max(m_bandHeight, header->MeasureCaption(m_font).height);
    }
    for (auto& header : m_headers)
        header->height = m_bandHeight;
    PlaceHeaders();
}

void CTableDrawer::FitColumnsToContent() {
    std::vector<int> widest(m_headers.size(), 0);
    std::vector<std::size_t> widestLength(m_headers.size(), 0);
    // A caption keeps room for the sort arrow, so a column does not narrow its text when sorted.
    for (std::size_t column = 0; column < m_headers.size(); ++column)
        if (!m_headers[column]->userWidth)
            widest[column] = MeasureText(m_headers[column]->text, 0, m_font).width + kSortArrowRoom;
    for (const auto& row : m_rows) {
        std::size_t column = 0;
        for (CTableCel& cell : row->cells) {
            // Cells follow the headers in order. A text with at most a quarter of the characters of the
            // widest one so far cannot be wider in this font (no glyph is four times another's width),
            // so it is not measured.
            if (column < m_headers.size() && !m_headers[column]->userWidth && !cell.text.empty() &&
                cell.text.size() * 4 > widestLength[column]) {
                const int width = MeasureText(cell.text, 0, m_font).width;
                // The recorded length does not drop when a shorter text turns out wider. The skip
                // still holds: the longer text was measured too, and the widest width is at least
                // its width. With 12 recorded, a text of 3 characters is skipped and one of 4 is
                // measured.
                if (width > widest[column]) {
                    widest[column] = width;
                    widestLength[column] = std::max(widestLength[column], cell.text.size());
                }
            }
            // Counts skipped cells too, or the later cells would be matched with the wrong
            // headers.
            ++column;
        }
    }
    for (std::size_t column = 0; column < m_headers.size(); ++column) {
        CTableHeader& header = *m_headers[column];
        // Fitting does not narrow a column. A widest text of 100 asks for 114 and one of 400 is
        // held to 320, but a column already 350 wide stays at 350.
        if (!header.userWidth)
            header.width = std::max(header.width, std::min(widest[column] + kCellPadding, kMaxFittedWidth));
    }
    LayoutColumns();
}

// The offset is zero or negative: at -50, columns 100 and 80 wide start at -50 and 50.
void CTableDrawer::PlaceHeaders() {
    int x = m_horizontalOffset;
    for (auto& header : m_headers) {
        header->x = x;
        x += header->width;
    }
}

// The caller owns the row until AppendRow; until then it is in neither the list nor the height
// index. The columns must exist already, as their number sets the room reserved for cells.
std::unique_ptr<TableRow> CTableDrawer::CreateRow(int rowId, int rowKind) {
    std::unique_ptr<TableRow> row;
    if (m_spareRows.empty()) {
        row = std::make_unique<TableRow>(rowId, rowKind);
    } else {
        row = std::move(m_spareRows.back());
        m_spareRows.pop_back();
        row->Renew(rowId, rowKind);
    }
    row->cells.reserve(m_headers.size());
    return row;
}

// The row's height is read here, so its cells belong in before this call; a later change has to go
// through SetRowHeight to reach the index.
void CTableDrawer::AppendRow(std::unique_ptr<TableRow> row) {
    if (!m_rows.empty()) {
        row->prev = m_rows.back().get();
        m_rows.back()->next = row.get();
    }
    row->position = m_rows.size();
    m_heightIndex.Append(row->height);
    m_rows.push_back(std::move(row));
    if (!m_firstVisibleRow)
        m_firstVisibleRow = m_rows.front().get();
}

// An id that matches no header sorts as text. Sorting moves the owning pointers and not the rows
// themselves, so the selection and a row under resize stay valid.
void CTableDrawer::SortRows(int columnId, bool descending) {
    int columnType = COLUMN_TEXT;
    for (const auto& header : m_headers) {
        if (header->id == columnId) {
            columnType = header->type;
            break;
        }
    }
    m_sortColumn = columnId;
    m_sortDescending = descending;
    SortRowsByColumn(m_rows, columnId, columnType, descending);
    // One pass relinks the rows in their new order and gives the index their heights in that order;
    // the first visible row then follows at the current scroll position.
    m_heightIndex.Clear();
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        TableRow& row = *m_rows[i];
        row.position = i;
        row.prev = i > 0 ? m_rows[i - 1].get() : nullptr;
        row.next = i + 1 < m_rows.size() ? m_rows[i + 1].get() : nullptr;
        m_heightIndex.Append(row.height);
    }
    // m_verticalPosition holds the scroll position negated, so negating it again gives back the
    // same v.
    ScrollToOffset(-m_verticalPosition);
}

// With rows 20 high and v at 50, the third row comes first and its offset is -10, so its upper
// half lies under the header band. With no row found, nothing is drawn or hit.
void CTableDrawer::ScrollToOffset(std::int64_t v) {
    const auto location = m_heightIndex.Locate(v);
    m_firstVisibleRow = location ? m_rows[location->row].get() : nullptr;
    m_firstRowOffset = location ? location->top : 0;
    m_verticalPosition = -v;
}

void CTableDrawer::ScrollColumnsTo(int offset) {
    m_horizontalOffset = offset;
    PlaceHeaders();
}

CTableHeader* CTableDrawer::HitColumnBorder(int x, int y) {
    for (auto& header : m_headers) {
        const int border = header->x + header->width;
        // Both ends are exclusive: a border at 100 is hit at 99, 100 and 101.
        if (border - 2 < x && x < border + 2 && header->y < y && y < header->y + header->height)
            return header.get();
    }
    return nullptr;
}

CTableHeader* CTableDrawer::HitHeader(int x, int y) {
    for (auto& header : m_headers)
        if (header->x <= x && x <= header->x + header->width && header->y <= y &&
            y <= header->y + header->height)
            return header.get();
    return nullptr;
}

// During a row resize the answer is that row wherever the pointer is, so the drag is not lost when
// the pointer leaves the border.
TableRow* CTableDrawer::HitRowBorder(int x, int y) {
    if (m_rowResizeActive)
        return m_rowUnderResize;
    if (x > m_totalWidth)
        return nullptr;
    TableRow* hit = nullptr;
    // Passing y + 1 lets the walk reach a row that starts exactly at y. The walk also refreshes
    // each row's y, so hits are right even before the next drawing.
    WalkVisibleRows(y + 1, [&](TableRow& row) {
        const int bottom = row.y + row.height;
        if (bottom - 3 < y && y <= bottom)
            hit = &row;
        return !hit;
    });
    return hit;
}

TableRow* CTableDrawer::HitRow(int x, int y) {
    // Points in the header band are refused, because a partly scrolled row may lie beneath it.
    if (x >= m_totalWidth || y <= m_bandHeight)
        return nullptr;
    TableRow* hit = nullptr;
    WalkVisibleRows(y + 1, [&](TableRow& row) {
        if (row.y < y && y < row.y + row.height)
            hit = &row;
        return !hit;
    });
    return hit;
}

// Changes the colour alone; m_selectedRow is left to the callers.
void CTableDrawer::SetRowSelected(TableRow& row, bool selected) {
    row.SetColour(selected ? kSelectedCellColour : kCellColour);
}

void CTableDrawer::Unselect() {
    if (m_selectedRow)
        SetRowSelected(*m_selectedRow, false);
    m_selectedRow = nullptr;
}

void CTableDrawer::SelectAt(int x, int y) {
    // A click on the band or right of the columns keeps the selection, while one below the last
    // row clears it.
    if (x >= m_totalWidth || y <= m_bandHeight)
        return;
    Unselect();
    if (TableRow* row = HitRow(x, y)) {
        SetRowSelected(*row, true);
        m_selectedRow = row;
    }
}

void CTableDrawer::Select(TableRow* row) {
    Unselect();
    m_selectedRow = row;
    if (row)
        SetRowSelected(*row, true);
}

void CTableDrawer::SelectFirst() {
    Select(m_rows.empty() ? nullptr : m_rows.front().get());
}

void CTableDrawer::SelectLast() {
    Select(m_rows.empty() ? nullptr : m_rows.back().get());
}

// Without a neighbour the first row is selected, so moving down from the last row wraps to the top
// and moving up from the first stays there.
void CTableDrawer::SelectAdjacent(bool down) {
    TableRow* neighbour = m_selectedRow ? (down ? m_selectedRow->next : m_selectedRow->prev) : nullptr;
    if (!neighbour)
        return SelectFirst();
    Select(neighbour);
}

void CTableDrawer::SelectPage(bool down, int pageHeight) {
    if (!m_selectedRow || m_rows.empty())
        return SelectFirst();
    // An empty table has returned by now; Total() - 1 would otherwise put the clamp's upper bound
    // below its lower one. With rows 20 high, a selected top of 60 and a page of 100, the target
    // is 160 and the row starting at 160 is selected.
    const std::int64_t top = m_heightIndex.TopOf(m_selectedRow->position);
    const std::int64_t target = std::clamp<std::int64_t>(
        down ? top + std::max(pageHeight, 1) : top - std::max(pageHeight, 1), 0, m_heightIndex.Total() - 1);
    // The row that covers the target pixel: the first whose bottom lies below it.
    Select(m_rows[m_heightIndex.Locate(target + 1)->row].get());
}

std::u16string CTableDrawer::CellText(const TableRow& row, int columnId) const {
    const CTableCel* cell = row.CellOf(columnId);
    return cell ? cell->text : std::u16string();
}

// The difference is taken before SetHeight changes the old height. The identity test leaves out a
// row that is not in the list yet, whose height AppendRow will add.
void CTableDrawer::SetRowHeight(TableRow& row, int height) {
    const int difference = height - row.height;
    row.SetHeight(height);
    if (row.position < m_rows.size() && m_rows[row.position].get() == &row)
        m_heightIndex.AddToRow(row.position, difference);
}

void CTableDrawer::BeginColumnResize(CTableHeader& header) {
    m_headerUnderResize = &header;
    m_columnResizeActive = true;
}

void CTableDrawer::BeginRowResize(TableRow& row) {
    m_rowUnderResize = &row;
    m_rowResizeActive = true;
}

void CTableDrawer::ResizeColumnBy(int delta) {
    if (!m_headerUnderResize)
        return;
    m_headerUnderResize->width = std::max(kMinimumSize, m_headerUnderResize->width + delta);
    // Marks the width as the user's choice, which FitColumnsToContent then leaves alone.
    m_headerUnderResize->userWidth = true;
    LayoutColumns();
}

void CTableDrawer::ResizeRowBy(int delta) {
    if (m_rowUnderResize)
        SetRowHeight(*m_rowUnderResize, std::max(kMinimumSize, m_rowUnderResize->height + delta));
}

void CTableDrawer::EndResizes() {
    m_headerUnderResize = nullptr;
    m_rowUnderResize = nullptr;
    m_columnResizeActive = false;
    m_rowResizeActive = false;
}

int CTableDrawer::ColumnBorderX() const {
    return m_headerUnderResize ? m_headerUnderResize->x + m_headerUnderResize->width : 0;
}

// Worked out from the index and not from row.y, which is set only for rows the walk reaches. With
// a band of 20, a scroll of 50, and a row 30 high whose top is at 100, the border is at 20 - 50 +
// 100 + 30 = 100.
int CTableDrawer::RowBorderY() const {
    if (!m_rowUnderResize)
        return 0;
    const std::int64_t bottom = m_bandHeight + m_verticalPosition +
                                m_heightIndex.TopOf(m_rowUnderResize->position) + m_rowUnderResize->height;
    // A pointer position: kept in int range even for a row scrolled far out of view.
    return static_cast<int>(
        std::clamp<std::int64_t>(bottom, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/host/CellGridWindow.h"

#include "core/CaseFold.h"
#include "core/Text.h"
#include "grid/GridMessages.h"
#include "grid/editor/NumberEditDraw.h"
#include "platform/Canvas.h"
#include "platform/Keyboard.h"
#include "platform/Messages.h"

#include <algorithm>

namespace {
// Adds a cell cursor and in-place typing to a grid that selects whole rows: the cursor is the
// grid's selected row plus m_column, an index into m_columns. Key presses go through OnKey to
// KeyWhileEditing while m_editor exists and to KeyOnCell otherwise; keys that leave the cell
// commit first and then act as on an idle cell. New values, whether from the editor, the emptying
// keys or PickChoice, go through SetCell, which also tells the parent. SetCell writes to the cell
// under the cursor, so an open editor has to be committed or dropped before the row or the column
// changes.
constexpr platform::Color kCursorInk = platform::Rgb(0, 90, 200);
constexpr int kCursorPen = 2;

// Rejects the control characters below the space (Tab, Enter, Escape, and 0) and DEL, so that none
// of them opens an editor.
bool Typeable(char16_t character) {
    return character >= u' ' && character != 0x7F;
}
} // namespace

void CCellGridWindow::SetCellColumns(std::vector<CellColumn> columns) {
    // The typing is dropped, not committed: it belongs to a column of the list about to be
    // replaced.
    DropEdit();
    m_columns = std::move(columns);
    // The inner max keeps the upper bound at 0 for an empty list. With 3 columns left, a cursor at
    // 4 comes back to 2.
    m_column = std::clamp(m_column, 0, std::max(0, static_cast<int>(m_columns.size()) - 1));
    Invalidate();
}

std::u16string CCellGridWindow::ChoiceText(const CellColumn& column, int key) {
    for (const auto& [choiceKey, text] : column.choices)
        if (choiceKey == key)
            return text;
    return text::FromInt(key);
}

std::u16string CCellGridWindow::CellValue(const TableRow& row, int columnId) const {
    const CTableCel* cell = row.CellOf(columnId);
    if (!cell)
        return {};
    // A column not among the cell columns is read as plain text, like a number or text column.
    const auto column = std::find_if(m_columns.begin(), m_columns.end(),
                                     [columnId](const CellColumn& c) { return c.id == columnId; });
    if (column == m_columns.end() || column->kind != CellKind::Choice)
        return cell->text;
    // The reverse of ChoiceText: the cell holds the shown text, and the first choice with that
    // text gives the key. Text that no choice has is returned unchanged.
    for (const auto& [key, text] : column->choices)
        if (text == cell->text)
            return text::FromInt(key);
    return cell->text;
}

void CCellGridWindow::MoveCursor(int rowId, int column) {
    // Must come before the selection changes, or the typed text would land in the new row.
    CommitTyping();
    // An unknown rowId leaves the selected row as it is, but the column still moves.
    for (const auto& row : Grid().Drawer().Rows())
        if (row->id == rowId) {
            Grid().Drawer().Select(row.get());
            break;
        }
    m_column = std::clamp(column, 0, std::max(0, static_cast<int>(m_columns.size()) - 1));
    CursorMoved();
}

// Null when no row is selected, no columns are set or the row has no such cell; callers test for
// it.
CTableCel* CCellGridWindow::CursorCell() {
    TableRow* row = SelectedRow();
    if (!row || m_columns.empty())
        return nullptr;
    return row->CellOf(m_columns[static_cast<std::size_t>(m_column)].id);
}

platform::Rect CCellGridWindow::CursorRect() {
    const TableRow* row = SelectedRow();
    const CTableCel* cell = CursorCell();
    if (!row || !cell)
        return {};
    // The rows' places are those of the last paint; a row above the first shown one has none.
    const CTableDrawer& drawer = Grid().Drawer();
    // The row's top in the whole table plus the scroll position. With a row top of 300, a scroll
    // position of -250 and a header band of 20, the row stands 70 below the grid's top.
    const std::int64_t top = drawer.HeightIndex().TopOf(row->position) + drawer.VerticalPosition();
    const platform::Rect area = Grid().GetRect();
    const int y = area.top + drawer.BandHeight() + static_cast<int>(top);
    const int x = area.left + cell->Header().x;
    const platform::Rect rect{x, y, x + cell->Header().width, y + row->height};
    // A row wholly under the header band or below the grid counts as not showing; one partly in
    // view still gives its full rectangle.
    if (rect.bottom <= area.top + drawer.BandHeight() || rect.top >= area.bottom)
        return {};
    return rect;
}

void CCellGridWindow::CursorMoved() {
    Grid().ScrollToSelection();
    // The cursor's column comes into view too.
    if (const CTableCel* cell = CursorCell(); cell && Grid().HorizontalBarShown()) {
        const CTableHeader& header = cell->Header();
        // header.x already includes the scroll offset, so adding shown back gives the column's
        // place in the unscrolled table. With shown 100, a page of 300 and a column of width 80 at
        // x 350, left is 450 and the right edge 530 lies beyond 400; the position becomes 530 -
        // 300 = 230.
        const int shown = -Grid().Drawer().HorizontalOffset();
        const int page =
            Grid().GetRect().Width() - (Grid().VerticalBarShown() ? CTableGrid::kBarThickness : 0);
        const int left = header.x + shown;
        int position = shown;
        if (left < shown)
            position = left;
        else if (left + header.width > shown + page)
            position = left + header.width - page;
        Grid().HorizontalBar().SetPos(position);
        // The position is read back from the bar, so the columns follow the value the bar holds.
        Grid().Drawer().ScrollColumnsTo(-Grid().HorizontalBar().GetPos());
    }
    SelectionChanged();
    Invalidate();
}

void CCellGridWindow::PaintContent(platform::Canvas& canvas) {
    CGridWindow::PaintContent(canvas);
    const platform::Rect rect = CursorRect();
    if (rect.IsEmpty())
        return;
    // The editor is placed anew at each paint, after the grid, so it lies over the cell and
    // follows scrolling and column widths. The inset of 1 on each side leaves room for the
    // cursor's frame.
    if (m_editor) {
        m_editor->SetWidth(rect.Width() - 2);
        m_editor->MoveTo(rect.left + 1, rect.top + 1);
        m_editor->Measure();
        m_editor->PaintFocused(canvas);
    }
    if (!HasFocus())
        return;
    canvas.SetPen(platform::Pen{kCursorInk, kCursorPen, platform::PenStyle::Solid});
    canvas.SetBrush({});
    canvas.MoveTo(rect.left + 1, rect.top + 1);
    canvas.LineTo(rect.right - 1, rect.top + 1);
    canvas.LineTo(rect.right - 1, rect.bottom - 1);
    canvas.LineTo(rect.left + 1, rect.bottom - 1);
    canvas.LineTo(rect.left + 1, rect.top + 1);
}

void CCellGridWindow::OnFocus(bool gained) {
    CGridWindow::OnFocus(gained);
    if (!gained)
        CommitTyping();
    // Gives the keys a cell to work on when the focus arrives with no row selected.
    if (gained && !SelectedRow() && !Grid().Drawer().Rows().empty()) {
        Grid().Drawer().SelectFirst();
        CursorMoved();
    }
    Invalidate();
}

bool CCellGridWindow::OnMouse(const platform::MouseEvent& event) {
    if (event.kind == platform::WM_LBUTTONDOWN || event.kind == platform::WM_LBUTTONDBLCLK) {
        // Commits while the old row and column are still current; the base class changes the
        // selection only at the end. The double click is included because it stands for the second
        // press of a pair.
        CommitTyping();
        // A press picks the column under it; the grid picks the row.
        const int x = event.x - Grid().GetRect().left;
        // Only x is compared, so a press on the column's header moves the cursor there as well. A
        // column that is not a cell column leaves m_column alone.
        for (const auto& header : Grid().Drawer().Headers())
            if (x >= header->x && x < header->x + header->width)
                for (std::size_t i = 0; i < m_columns.size(); ++i)
                    if (m_columns[i].id == header->id)
                        m_column = static_cast<int>(i);
    }
    return CGridWindow::OnMouse(event);
}

bool CCellGridWindow::OnKey(const platform::KeyEvent& event) {
    // These checks let the key handlers index m_columns freely. The base class's OnKey is not
    // called, so Enter moves the cursor here and posts no UM_GRID_DBLCLK.
    if (event.kind != platform::WM_KEYDOWN || m_columns.empty() || Grid().Drawer().Rows().empty())
        return false;
    const char16_t character = platform::TranslateKey(event);
    const bool handled = m_editor ? KeyWhileEditing(event.key, event.modifiers, character)
                                  : KeyOnCell(event.key, event.modifiers, character);
    Invalidate();
    return handled;
}

bool CCellGridWindow::KeyWhileEditing(int key, unsigned modifiers, char16_t character) {
    switch (key) {
    case platform::VK_ESCAPE:
        DropEdit();
        return true;
    case platform::VK_LEFT:
    case platform::VK_RIGHT:
    case platform::VK_HOME:
    case platform::VK_END:
        // After F2 these keys move the caret. In an edit begun by typing they end it: "12" and
        // then Right stores 12 and goes one column on.
        if (m_caretMode)
            return m_editor->OnKey(key, static_cast<int>(modifiers), character);
        break;
    case platform::VK_RETURN:
    case platform::VK_TAB:
    case platform::VK_UP:
    case platform::VK_DOWN:
        break;
    default:
        return m_editor->OnKey(key, static_cast<int>(modifiers), character);
    }
    // The value is stored and the parent told before the key acts, so with Ctrl+Enter the cell
    // change arrives ahead of the commit command.
    CommitTyping();
    return KeyOnCell(key, modifiers, character);
}

bool CCellGridWindow::KeyOnCell(int key, unsigned modifiers, char16_t character) {
    const CellColumn& column = m_columns[static_cast<std::size_t>(m_column)];
    const bool shift = (modifiers & platform::MOD_SHIFT) != 0;
    switch (key) {
    case platform::VK_TAB:
        // Tab with Ctrl or Alt is left unhandled; Shift alone only turns the direction.
        if ((modifiers & ~platform::MOD_SHIFT) != 0)
            return false;
        // Past the last cell (before the first) the focus goes on to the next (previous) control.
        return Step(!shift);
    case platform::VK_RETURN:
        if ((modifiers & platform::MOD_CTRL) != 0) {
            if (m_commitCommand != 0)
                PostToParent(UM_BUTTON_PRESSED, m_commitCommand, 0);
            return m_commitCommand != 0;
        }
        SelectRow(!shift);
        return true;
    case platform::VK_UP:
    case platform::VK_DOWN:
        SelectRow(key == platform::VK_DOWN);
        return true;
    case platform::VK_LEFT:
    case platform::VK_RIGHT: {
        const int last = static_cast<int>(m_columns.size()) - 1;
        m_column = std::clamp(m_column + (key == platform::VK_RIGHT ? 1 : -1), 0, last);
        CursorMoved();
        return true;
    }
    case platform::VK_F1 + 1: // F2
        if (column.kind != CellKind::Choice)
            BeginEdit(true);
        return true;
    case platform::VK_DELETE:
    case platform::VK_BACK:
        // A choice column takes the key but keeps its value, as an empty text need not be one of
        // its choices.
        if (column.kind != CellKind::Choice)
            SetCell(m_column, {});
        return true;
    case platform::VK_SPACE:
        if (column.kind == CellKind::Choice) {
            PickChoice(0);
            return true;
        }
        // In a number or text column Space goes on as an ordinary typed character.
        break;
    default:
        break;
    }
    if ((modifiers & (platform::MOD_CTRL | platform::MOD_ALT)) == 0 && Typeable(character)) {
        if (column.kind == CellKind::Choice) {
            PickChoice(character);
            return true;
        }
        BeginEdit(false);
        // The key that opened the editor is also its first input. BeginEdit makes no editor when
        // there is no cursor cell, and the key is then unhandled.
        return m_editor && m_editor->OnKey(key, static_cast<int>(modifiers), character);
    }
    // Up and Down were taken above, so PageUp, PageDown, Home and End get here; they change the
    // row and keep the column.
    if (MoveSelection(key)) {
        CursorMoved();
        return true;
    }
    return false;
}

bool CCellGridWindow::Step(bool forward) {
    const int last = static_cast<int>(m_columns.size()) - 1;
    const TableRow* row = SelectedRow();
    if (!row) {
        Grid().Drawer().SelectFirst();
        m_column = 0;
        CursorMoved();
        return true;
    }
    if (forward ? m_column < last : m_column > 0) {
        m_column += forward ? 1 : -1;
    } else {
        // False leaves the cursor where it is and reports Tab as unhandled. Otherwise Tab from the
        // last column lands in column 0 of the next row, and Shift+Tab from column 0 in the last
        // column of the previous one.
        if (forward ? row->next == nullptr : row->prev == nullptr)
            return false;
        Grid().SelectAdjacent(forward);
        m_column = forward ? 0 : last;
    }
    CursorMoved();
    return true;
}

void CCellGridWindow::SelectRow(bool down) {
    // With nothing selected, either direction starts at the first row.
    if (!SelectedRow())
        Grid().Drawer().SelectFirst();
    else
        Grid().SelectAdjacent(down);
    CursorMoved();
}

void CCellGridWindow::BeginEdit(bool caretAtEnd) {
    const CTableCel* cell = CursorCell();
    if (!cell)
        return;
    const CellKind kind = m_columns[static_cast<std::size_t>(m_column)].kind;
    // Typing replaces the value: the editor starts with it all selected.
    if (kind == CellKind::Number)
        m_editor = std::make_unique<CNumberEditDraw>(cell->text);
    else
        m_editor = std::make_unique<CEditDraw>(cell->text);
    m_editor->SetSingleLine(true);
    m_editor->SetActive(true);
    m_caretMode = caretAtEnd;
    if (caretAtEnd)
        m_editor->MoveCaretTo(m_editor->Length(), false);
}

void CCellGridWindow::CommitTyping() {
    if (!m_editor)
        return;
    std::u16string text = m_editor->Text();
    // The editor goes before SetCell tells the parent, so a handler that asks sees Editing()
    // false, and a nested commit does nothing.
    m_editor.reset();
    SetCell(m_column, std::move(text));
}

void CCellGridWindow::DropEdit() {
    m_editor.reset();
    Invalidate();
}

void CCellGridWindow::SetCell(int columnIndex, std::u16string text) {
    TableRow* row = SelectedRow();
    CTableCel* cell = row ? row->CellOf(m_columns[static_cast<std::size_t>(columnIndex)].id) : nullptr;
    // Typing a cell's own value again still counts: the user has been through the row.
    if (!cell)
        return;
    cell->text = std::move(text);
    // Sent after the text is stored, so the parent can read the new value while handling it. The
    // message names the row, not the column.
    SendToParent(UM_GRID_CELL_CHANGED, GetId(), row->id);
    Invalidate();
}

void CCellGridWindow::PickChoice(char16_t character) {
    const CellColumn& column = m_columns[static_cast<std::size_t>(m_column)];
    const CTableCel* cell = CursorCell();
    if (!cell || column.choices.empty())
        return;
    const auto count = column.choices.size();
    // Text that matches no choice counts as standing on the last one, so the search starts at the
    // first: with 3 choices, (2 + 1) % 3 = 0.
    std::size_t current = count - 1;
    for (std::size_t i = 0; i < count; ++i)
        if (column.choices[i].second == cell->text)
            current = i;
    const char16_t folded = FoldCaseChar(character);
    // The last step comes back to the current choice, so a letter that only this choice begins
    // with sets it again and still reports a change. If no choice fits, the cell stays as it was.
    for (std::size_t step = 1; step <= count; ++step) {
        const std::u16string& text = column.choices[(current + step) % count].second;
        if (character == 0 || (!text.empty() && FoldCaseChar(text.front()) == folded)) {
            SetCell(m_column, text);
            return;
        }
    }
}

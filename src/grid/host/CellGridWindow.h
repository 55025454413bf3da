// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/editor/EditDraw.h"
#include "grid/host/GridWindow.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// How a cell of a column is typed: a whole number (the drawn number editor), a line of text (the drawn
// text editor), or one of a list of choices (typing a character picks the next choice that begins with
// it, Space the next choice).
enum class CellKind { Number, Text, Choice };

struct CellColumn {
    int id = 0;
    CellKind kind = CellKind::Number;
    std::vector<std::pair<int, std::u16string>> choices; // key and text, for CellKind::Choice
};

// A table grid typed like a spreadsheet. A cell cursor stands on a cell of the selected row; the arrows
// move it, Tab and Shift+Tab go along the row and on to the next (previous) row and, past the last
// (first) cell, on to the next control, Enter goes down. Typing in a cell replaces its value (an editor
// drawn over the cell takes the keys until the cursor moves, Escape drops what it took); F2 edits the
// value with the caret at its end, where Left and Right move the caret; Delete and Backspace empty the
// cell; Ctrl+Enter keeps what is typed and presses the commit command. A changed cell tells the parent
// (UM_GRID_CELL_CHANGED). The cells' texts are the values: a number or text as typed, a choice by its text.
class CCellGridWindow : public CGridWindow {
public:
    using CGridWindow::CGridWindow;

    // The columns the cursor walks, in the order given; call after each Refill.
    void SetCellColumns(std::vector<CellColumn> columns);
    // A choice cell's key as text; a number's or text's text. Empty for a cell the grid does not hold.
    std::u16string CellValue(const TableRow& row, int columnId) const;
    // The text a choice column shows for its key (the key itself when no choice has it).
    static std::u16string ChoiceText(const CellColumn& column, int key);

    // Puts the cursor on the row and column (a column index into the cell columns) and shows it.
    void MoveCursor(int rowId, int column);
    int CursorColumn() const { return m_column; }
    // Ctrl+Enter in a cell posts UM_BUTTON_PRESSED with this command to the parent (0: nothing).
    void SetCommitCommand(int command) { m_commitCommand = command; }
    bool Editing() const { return m_editor != nullptr; }
    // Takes what the cell's editor holds into the cell (the grid also does so when it loses the focus).
    void CommitTyping();

protected:
    void PaintContent(platform::Canvas& canvas) override;
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    void OnFocus(bool gained) override;

private:
    bool KeyWhileEditing(int key, unsigned modifiers, char16_t character);
    bool KeyOnCell(int key, unsigned modifiers, char16_t character);
    // Moves along the row, wrapping to the next or previous row; false at either end of the table.
    bool Step(bool forward);
    void SelectRow(bool down);
    void BeginEdit(bool caretAtEnd);
    void DropEdit();
    void SetCell(int columnIndex, std::u16string text);
    // Picks the next choice after the cell's whose text begins with the character (any, for 0).
    void PickChoice(char16_t character);
    CTableCel* CursorCell();
    // The cursor's cell in client coordinates; empty when it does not show.
    platform::Rect CursorRect();
    // Reshows after a move of the cursor: the row in view and the column too.
    void CursorMoved();

    std::vector<CellColumn> m_columns;
    int m_column = 0;
    std::unique_ptr<CEditDraw> m_editor;
    bool m_caretMode = false; // editing from F2: Left and Right move the caret
    int m_commitCommand = 0;
};

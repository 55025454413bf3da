// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/layout/LayoutStores.h"
#include "grid/table/CellList.h"
#include "grid/table/ItemTable.h"

#include <cstddef>
#include <string>
#include <utility>

// Row kinds the views give their rows.
enum RowKind : int { ROW_POINT = 1, ROW_FAMILY = 2, ROW_INSPECTION = 3 };

// One table row: its cells in column order. Its height comes from the row-height store (42 when
// none is stored) and goes back there when the row leaves its table (destroyed, or retired by a refill).
struct TableRow {
    TableRow(int rowId, int rowKind);
    ~TableRow();
    TableRow(const TableRow&) = delete;
    TableRow& operator=(const TableRow&) = delete;

    // Adds the cell under the given column; it takes the row's height. Any text will do: a string is
    // moved into a new cell, and copied into the buffer of a cell the row kept from an earlier fill.
    template <class Text> CTableCel& AddCell(CTableHeader& column, Text&& text) {
        CTableCel& cell = cells.Add(std::forward<Text>(text), column);
        cell.height = height;
        return cell;
    }
    // The cell under the column with this id, or none.
    const CTableCel* CellOf(int columnId) const;
    CTableCel* CellOf(int columnId) {
        return const_cast<CTableCel*>(static_cast<const TableRow&>(*this).CellOf(columnId));
    }
    // Sets the height of the row and of its cells.
    void SetHeight(int newHeight);
    void SetColour(Colour colour);

    // A table being refilled keeps its rows for the new content instead of freeing and allocating each
    // one again. Retire hands the height to the store and empties the row, keeping the cells' storage;
    // Renew makes a retired row what a new row for (rowId, rowKind) would be.
    void Retire();
    void Renew(int rowId, int rowKind);

    CellList cells; // by value: a refill of many rows allocates far less
    int y = 0;
    int height = kDefaultRowHeight;
    int id = 0;
    int kind = 0;
    TableRow* next = nullptr;
    TableRow* prev = nullptr;
    std::size_t position = 0; // index in the owning table's row list

private:
    bool m_retired = false; // its height has gone to the store already
};

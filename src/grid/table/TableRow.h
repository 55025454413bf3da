#pragma once

#include "grid/table/ItemTable.h"

#include <cstddef>
#include <string>
#include <vector>

// Row kinds the views give their rows.
enum RowKind : int { ROW_POINT = 1, ROW_FAMILY = 2, ROW_INSPECTION = 3 };

inline constexpr int kDefaultRowHeight = 42;

// One table row: its cells in column order. Its height comes from the row-height store (42 when
// none is stored) and goes back there when the row is destroyed.
struct tableRow {
    tableRow(int rowId, int rowKind);
    ~tableRow();
    tableRow(const tableRow&) = delete;
    tableRow& operator=(const tableRow&) = delete;

    // Adds the cell under the given column; it takes the row's height.
    CTableCel& AddCell(CTableHeader& column, std::u16string text);
    // The cell under the column with this id, or none.
    const CTableCel* CellOf(int columnId) const;
    // Sets the height of the row and of its cells.
    void SetHeight(int newHeight);
    void SetColour(Colour colour);

    std::vector<CTableCel> cells; // by value: a refill of many rows allocates far less
    int y = 0;
    int height = kDefaultRowHeight;
    int id = 0;
    int kind = 0;
    tableRow* next = nullptr;
    tableRow* prev = nullptr;
    std::size_t position = 0; // index in the owning table's row list
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/TableRow.h"

#include "grid/layout/LayoutStores.h"

// Carries a row's height between the row and the row-height store, keyed by kind and id.
// Construction and Renew read it; Retire and the destructor write it back, once per life of the
// row. Renew neither stores the old height nor clears the cells, so Retire has to come first.
TableRow::TableRow(int rowId, int rowKind) : height(RowHeightFor(rowKind, rowId)), id(rowId), kind(rowKind) {}

TableRow::~TableRow() {
    if (!m_retired)
        RememberRowHeight(kind, id, height);
}

void TableRow::Retire() {
    if (!m_retired)
        RememberRowHeight(kind, id, height);
    m_retired = true;
    cells.clear();
}

void TableRow::Renew(int rowId, int rowKind) {
    y = 0;
    height = RowHeightFor(rowKind, rowId);
    id = rowId;
    kind = rowKind;
    next = nullptr;
    prev = nullptr;
    position = 0;
    // Lets the next Retire or the destructor store the height again, now under the new id.
    m_retired = false;
}

const CTableCel* TableRow::CellOf(int columnId) const {
    for (const CTableCel& cell : cells) {
        if (cell.Header().id == columnId)
            return &cell;
    }
    return nullptr;
}

void TableRow::SetHeight(int newHeight) {
    height = newHeight;
    for (CTableCel& cell : cells)
        cell.height = newHeight;
}

void TableRow::SetColour(Colour colour) {
    for (CTableCel& cell : cells)
        cell.colour = colour;
}

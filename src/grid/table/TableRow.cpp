// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/table/TableRow.h"

#include "grid/layout/LayoutStores.h"

tableRow::tableRow(int rowId, int rowKind) : height(RowHeightFor(rowKind, rowId)), id(rowId), kind(rowKind) {}

tableRow::~tableRow() {
    if (!m_retired)
        RememberRowHeight(kind, id, height);
}

void tableRow::Retire() {
    if (!m_retired)
        RememberRowHeight(kind, id, height);
    m_retired = true;
    cells.clear();
}

void tableRow::Renew(int rowId, int rowKind) {
    y = 0;
    height = RowHeightFor(rowKind, rowId);
    id = rowId;
    kind = rowKind;
    next = nullptr;
    prev = nullptr;
    position = 0;
    m_retired = false;
}

const CTableCel* tableRow::CellOf(int columnId) const {
    for (const CTableCel& cell : cells) {
        if (cell.Header().id == columnId)
            return &cell;
    }
    return nullptr;
}

void tableRow::SetHeight(int newHeight) {
    height = newHeight;
    for (CTableCel& cell : cells)
        cell.height = newHeight;
}

void tableRow::SetColour(Colour colour) {
    for (CTableCel& cell : cells)
        cell.colour = colour;
}

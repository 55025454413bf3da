#include "grid/table/TableRow.h"

#include "grid/layout/LayoutStores.h"

tableRow::tableRow(int rowId, int rowKind) : id(rowId), kind(rowKind) {
    const int stored = StoredRowHeight(rowKind, rowId);
    height = stored > 0 ? stored : kDefaultRowHeight;
}

tableRow::~tableRow() {
    RowHeightStore()[kind][id] = height;
}

CTableCel& tableRow::AddCell(CTableHeader& column, std::u16string text) {
    CTableCel& cell = cells.emplace_back(std::move(text), column);
    cell.height = height;
    return cell;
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

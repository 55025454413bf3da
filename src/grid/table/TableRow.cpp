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
    auto& cell = cells.emplace_back(std::make_unique<CTableCel>(std::move(text), column));
    cell->height = height;
    return *cell;
}

const CTableCel* tableRow::CellOf(int columnId) const {
    for (const auto& cell : cells) {
        if (cell->Header().id == columnId)
            return cell.get();
    }
    return nullptr;
}

void tableRow::SetHeight(int newHeight) {
    height = newHeight;
    for (auto& cell : cells)
        cell->height = newHeight;
}

void tableRow::SetColour(Colour colour) {
    for (auto& cell : cells)
        cell->colour = colour;
}

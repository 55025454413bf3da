// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/TableDocument.h"

#include "grid/table/TableDrawer.h"
#include "print/PrintBlocks.h"

// Copies the headers and cell texts of a table drawer into a PrintTable and wraps it as the one
// block of a paged document. Cells are fetched in header order, so each text lands under its own
// caption.
std::unique_ptr<CPagedDocument> MakeTableDocument(std::u16string title, const CTableDrawer& drawer) {
    PrintTable table;
    for (const auto& header : drawer.Headers())
        table.columns.push_back({header->text, header->type == COLUMN_INTEGER});
    // Wide tables lie on their side.
    const bool landscape = table.columns.size() > 6;
    for (const auto& row : drawer.Rows()) {
        std::vector<std::u16string> cells;
        for (const auto& header : drawer.Headers())
            cells.push_back(drawer.CellText(*row, header->id));
        table.rows.push_back(std::move(cells));
    }
    auto document = std::make_unique<CPagedDocument>(std::move(title), landscape);
    // Moves the table away, so the column count for the page's orientation is taken earlier.
    document->Add(TableBlock(std::move(table)));
    return document;
}

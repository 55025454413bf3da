// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/TableCsv.h"

#include "export/CsvFile.h"
#include "export/IsoDate.h"
#include "grid/table/TableDrawer.h"

// Titles and rows both walk Headers() in turn, which keeps each cell under its caption; cells are
// fetched by the column's id. Commit comes last, after every row has been handed to the writer.
ExportResult ExportTableCsv(const CTableDrawer& table, const std::filesystem::path& file) {
    CCsvFile csv(file);
    if (csv.OpenFailure())
        return *csv.OpenFailure();
    CCsvWriter& writer = csv.Writer();
    for (const auto& header : table.Headers())
        writer.Cell(header->text);
    writer.EndRow();
    for (const auto& row : table.Rows()) {
        for (const auto& header : table.Headers()) {
            const std::u16string cell = table.CellText(*row, header->id);
            // Other columns keep their text even where it looks like a date.
            writer.Cell(header->type == COLUMN_DATE ? IsoDates(cell) : cell);
        }
        writer.EndRow();
    }
    return csv.Commit();
}

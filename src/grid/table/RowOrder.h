// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/table/TableRow.h"

#include <memory>
#include <vector>

// Orders rows by their cells under one column, ascending or descending, by the column's type: text in
// natural order (core/NaturalOrder), integers and reals by their leading number, flags "-" before "+",
// dates by calendar day with malformed dates first. A row without a cell in that column has empty
// text. Rows with equal keys keep their order either way. Only the list is reordered; the caller
// relinks the rows.
void SortRowsByColumn(std::vector<std::unique_ptr<TableRow>>& rows, int columnId, int columnType,
                      bool descending = false);

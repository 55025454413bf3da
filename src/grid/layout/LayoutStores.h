#pragma once

#include <map>
#include <unordered_map>

// Column widths chosen by the user, by column id (ascending).
using ColumnWidthMap = std::map<int, int>;
// Row heights by row kind and then row id. Every row shown lands here, so a table of many rows makes
// it large: it is hashed, since each row created looks it up, and put in ascending order when saved.
using RowHeightMap = std::unordered_map<int, std::unordered_map<int, int>>;

// The two process-wide stores, created on first use and kept for the whole run. Headers and rows
// read them when created and write their sizes back when destroyed; "table.xml" mirrors them.
ColumnWidthMap& ColumnWidthStore();
RowHeightMap& RowHeightStore();

// The stored height of a row, 0 when none is stored.
int StoredRowHeight(int rowKind, int rowId);
// The stored width of a column, 0 when none is stored.
int StoredColumnWidth(int columnId);

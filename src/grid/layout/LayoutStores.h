// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <unordered_map>

// Column widths chosen by the user, by column id (ascending).
using ColumnWidthMap = std::map<int, int>;
// Row heights by row kind and then row id. Hashed, since each row created looks it up; put in ascending
// order when saved.
using RowHeightMap = std::unordered_map<int, std::unordered_map<int, int>>;

// The order a user chose for a table by clicking a column header, by table (the id its view gives it).
struct SortChoice {
    int column = 0;
    bool descending = false;
    friend bool operator==(const SortChoice&, const SortChoice&) = default;
};
using SortChoiceMap = std::map<int, SortChoice>;

// The height of a row nobody resized.
inline constexpr int kDefaultRowHeight = 42;

// The process-wide stores, created on first use and kept for the whole run. Headers and rows read
// them when created and write their sizes back when destroyed; a grid window reads its table's order
// when it fills and writes it when the user sorts; "table.xml" mirrors them.
ColumnWidthMap& ColumnWidthStore();
RowHeightMap& RowHeightStore();
SortChoiceMap& SortChoiceStore();

// The height a row takes when created: the stored one, or the default when none (or 0) is stored.
int RowHeightFor(int rowKind, int rowId);
// Records the height of a row leaving a grid. A default height drops the entry instead: the store, and
// "table.xml", hold the rows the user resized, not every row ever shown.
void RememberRowHeight(int rowKind, int rowId, int height);
// Whether a stored height is worth keeping: one that a row would not take without it.
bool IsKeptRowHeight(int height);
// The stored width of a column, 0 when none is stored.
int StoredColumnWidth(int columnId);

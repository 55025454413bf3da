// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/layout/LayoutStores.h"

// Holds the three layout stores as function-local statics and the rules for reading and recording
// sizes in them. RememberRowHeight and RowHeightFor share one default, so a missing entry stands
// for that height.
ColumnWidthMap& ColumnWidthStore() {
    static ColumnWidthMap store;
    return store;
}

RowHeightMap& RowHeightStore() {
    static RowHeightMap store;
    return store;
}

SortChoiceMap& SortChoiceStore() {
    static SortChoiceMap store;
    return store;
}

bool IsKeptRowHeight(int height) {
    return height > 0 && height != kDefaultRowHeight;
}

int RowHeightFor(int rowKind, int rowId) {
    const RowHeightMap& store = RowHeightStore();
    const auto kind = store.find(rowKind);
    if (kind == store.end())
        return kDefaultRowHeight;
    const auto row = kind->second.find(rowId);
    // An entry may hold 0, which loading stores for an unusable size.
    return row == kind->second.end() || row->second <= 0 ? kDefaultRowHeight : row->second;
}

void RememberRowHeight(int rowKind, int rowId, int height) {
    RowHeightMap& store = RowHeightStore();
    if (IsKeptRowHeight(height)) {
        store[rowKind][rowId] = height;
        return;
    }
    // Uses find, since operator[] would create an empty map for a kind with nothing stored.
    if (const auto kind = store.find(rowKind); kind != store.end())
        kind->second.erase(rowId);
}

int StoredColumnWidth(int columnId) {
    const ColumnWidthMap& store = ColumnWidthStore();
    const auto column = store.find(columnId);
    return column == store.end() ? 0 : column->second;
}

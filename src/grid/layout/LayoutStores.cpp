#include "grid/layout/LayoutStores.h"

ColumnWidthMap& ColumnWidthStore() {
    static ColumnWidthMap store;
    return store;
}

RowHeightMap& RowHeightStore() {
    static RowHeightMap store;
    return store;
}

int StoredRowHeight(int rowKind, int rowId) {
    const RowHeightMap& store = RowHeightStore();
    const auto kind = store.find(rowKind);
    if (kind == store.end())
        return 0;
    const auto row = kind->second.find(rowId);
    return row == kind->second.end() ? 0 : row->second;
}

int StoredColumnWidth(int columnId) {
    const ColumnWidthMap& store = ColumnWidthStore();
    const auto column = store.find(columnId);
    return column == store.end() ? 0 : column->second;
}

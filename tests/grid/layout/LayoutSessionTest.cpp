// SPDX-License-Identifier: GPL-3.0-or-later
#include "TempWorkDir.h"
#include "grid/layout/GridLayoutDocument.h"
#include "grid/layout/LayoutStores.h"
#include "grid/table/TableDrawer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// One row of the layout: what table.xml held before the session, whether the session shows the row
// and what it resizes it to, and what the file holds and the grid shows afterwards.
struct RowCase {
    int kind;
    int id;
    std::optional<int> storedBefore;
    bool shown;
    std::optional<int> resizedTo;
    std::optional<int> savedAs;
    int shownAfterRestart;
};

const RowCase kRows[] = {
    {3, 1, std::nullopt, true, std::nullopt, std::nullopt, 42}, // shown, never resized
    {3, 2, std::nullopt, true, 60, 60, 60},                     // resized
    {3, 3, 55, true, std::nullopt, 55, 55},                     // resized in an earlier session
    {3, 4, 55, true, 42, std::nullopt, 42},                     // resized back to the default
    {3, 5, 42, true, std::nullopt, std::nullopt, 42},           // saved by a version that kept every row
    {2, 5, 0, true, std::nullopt, std::nullopt, 42},            // 0 counts as absent
    {3, 6, std::nullopt, true, 3, 3, 3},                        // dragged to the minimum
    {1, 9, 70, false, std::nullopt, 70, 70},                    // not shown this time
    {1, 10, 42, false, std::nullopt, std::nullopt, 42},         // not shown, default
};

std::string CellRowElement(int kind, int id, int size) {
    return "<cell_row id=\"" + std::to_string(id) + "\" type=\"" + std::to_string(kind) + "\" size=\"" +
           std::to_string(size) + "\"/>";
}

// Fills the grid with the rows the session shows, as a view does.
void FillShownRows(CTableDrawer& drawer) {
    drawer.Clear();
    CTableHeader& column = drawer.AddColumn(u"Record", 768, COLUMN_INTEGER);
    drawer.LayoutColumns();
    for (const RowCase& row : kRows) {
        if (!row.shown)
            continue;
        auto created = drawer.CreateRow(row.id, row.kind);
        created->AddCell(column, u"1");
        drawer.AppendRow(std::move(created));
    }
}

TableRow* FindRow(CTableDrawer& drawer, int kind, int id) {
    for (const auto& row : drawer.Rows()) {
        if (row->kind == kind && row->id == id)
            return row.get();
    }
    return nullptr;
}

class LayoutSessionTest : public testing::Test {
protected:
    void SetUp() override {
        ColumnWidthStore().clear();
        RowHeightStore().clear();
    }
    void TearDown() override { RowHeightStore().clear(); }

    TempWorkDir m_dir;
};

// A session: load, show the rows, resize some, refill (as any change of the journal does), close, save.
TEST_F(LayoutSessionTest, TheFileKeepsOnlyResizedRowsAndARestartShowsTheSameHeights) {
    std::string before = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<table>\n";
    for (const RowCase& row : kRows) {
        if (row.storedBefore)
            before += "    " + CellRowElement(row.kind, row.id, *row.storedBefore) + "\n";
    }
    WriteFileBytes("table.xml", before + "</table>\n");

    CGridLayoutDocument document("table.xml");
    document.Load();
    {
        CTableDrawer drawer;
        FillShownRows(drawer);
        for (const RowCase& row : kRows) {
            if (row.resizedTo)
                drawer.SetRowHeight(*FindRow(drawer, row.kind, row.id), *row.resizedTo);
        }
        FillShownRows(drawer);
        for (const RowCase& row : kRows) {
            if (row.shown) {
                EXPECT_EQ(FindRow(drawer, row.kind, row.id)->height, row.shownAfterRestart) << row.id;
            }
        }
    }
    document.Save();

    const std::string saved = ReadFileBytes("table.xml");
    std::size_t savedRows = 0;
    for (std::size_t at = saved.find("<cell_row"); at != std::string::npos;
         at = saved.find("<cell_row", at + 1))
        ++savedRows;
    const auto kept =
        std::count_if(std::begin(kRows), std::end(kRows), [](const RowCase& row) { return row.savedAs; });
    EXPECT_EQ(savedRows, static_cast<std::size_t>(kept)) << saved;
    for (const RowCase& row : kRows) {
        if (row.savedAs) {
            EXPECT_NE(saved.find(CellRowElement(row.kind, row.id, *row.savedAs)), std::string::npos) << saved;
        }
    }

    // The restart: the stores as the file gives them, and every row as the session left it.
    RowHeightStore().clear();
    CGridLayoutDocument restarted("table.xml");
    restarted.Load();
    for (const RowCase& row : kRows)
        EXPECT_EQ(RowHeightFor(row.kind, row.id), row.shownAfterRestart) << row.kind << "/" << row.id;
    CTableDrawer drawer;
    FillShownRows(drawer);
    for (const RowCase& row : kRows) {
        if (row.shown) {
            EXPECT_EQ(FindRow(drawer, row.kind, row.id)->height, row.shownAfterRestart) << row.id;
        }
    }
}

} // namespace

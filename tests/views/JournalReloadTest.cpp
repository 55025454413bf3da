// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWindowFixture.h"
#include "core/Clock.h"
#include "core/Date.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/tables/ViewTable.h"

#include <functional>

namespace {
std::vector<std::u16string> Column(CViewTable& table, int columnId) {
    std::vector<std::u16string> cells;
    CTableDrawer& drawer = table.GridWindow().Grid().Drawer();
    for (const auto& row : drawer.Rows())
        cells.push_back(drawer.CellText(*row, columnId));
    return cells;
}
} // namespace

// After a recovery the stores are loaded again from the file; every open view shows what the file
// holds then, without waiting for another event: the tree and each table.
TEST_F(JournalWindowTest, AReloadOfTheJournalRefillsTheTreeAndTheTableShown) {
    const std::int64_t now = text::LocalMidnight(10, 6, 2025) + 12 * 3600;
    const ScopedClock clock([now] { return now; });
    struct Case {
        const char* what;
        std::function<void()> show;
        const char16_t* sql;
        int column;
        std::vector<std::u16string> before;
        std::vector<std::u16string> after;
    };
    const Case cases[] = {
        {"points",
         [] {},
         u"INSERT INTO points(id_point,name,note,id_record) VALUES (5,'Meadow','',0)",
         256,
         {u"Linden Grove", u"Heath"},
         {u"Linden Grove", u"Meadow", u"Heath"}},
        {"families",
         [this] {
             ClickTreeItem({KIND_POINT, 1});
         },
         u"UPDATE families SET name = 'Amber II' WHERE id_family = 1",
         512,
         {u"Amber", u"Birch"},
         {u"Amber II", u"Birch"}},
        {"inspections",
         [this] {
             ExpandPoint(1);
             ClickTreeItem({KIND_FAMILY, 2});
         },
         u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,wax,ambrosia,evacuation,"
         u"dieting,disease,note,id_record) VALUES (9,2,'09.06.2025 00:00:00',4,4,0,0,0,0,0,0,'',0)",
         768,
         {},
         {u"09.06.2025"}},
    };
    SeedJournal();
    OpenJournal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.show();
        EXPECT_EQ(Column(Table(), c.column), c.before);
        Sql(c.sql);
        ReloadJournalStores();
        platform::test::Pump();
        EXPECT_EQ(Column(Table(), c.column), c.after);
    }
    // The tree too shows the new point and the renamed family.
    CNavigationWin& tree = TreeView().Tree();
    EXPECT_NE(tree.FindItem({KIND_POINT, 5}), 0);
    EXPECT_EQ(tree.GetItemText(tree.FindItem({KIND_FAMILY, 1})), u"Amber II");
}

// A family gone from the file leaves the tree, and its table gives way to the points table.
TEST_F(JournalWindowTest, AReloadWithoutTheSelectedFamilyShowsThePointsTable) {
    SeedJournal();
    OpenJournal();
    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 2});
    Sql(u"DELETE FROM families WHERE id_family = 2");
    ReloadJournalStores();
    platform::test::Pump();
    EXPECT_EQ(TreeView().Tree().FindItem({KIND_FAMILY, 2}), 0);
    EXPECT_EQ(Column(Table(), 256), (std::vector<std::u16string>{u"Linden Grove", u"Heath"}));
}

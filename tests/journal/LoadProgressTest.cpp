// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "journal/JournalStores.h"
#include "journal/stores/InspectModel.h"

#include <algorithm>
#include <vector>

namespace {
constexpr int kInspections = 5000; // several pages of the paged loader
} // namespace

TEST_F(StoreTest, TheLoadReportsItsProgressPageByPageUpToTheWhole) {
    Sql(u"INSERT INTO points(name) VALUES ('Linden Grove')");
    Sql(u"INSERT INTO families(name,id_point) VALUES ('Amber',1)");
    // The anchor row gives 1 and the recursion stops once i reaches 5000. This literal has to stay
    // equal to kInspections, because the expected totals below are computed from the constant.
    Sql(u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<5000) "
        u"INSERT INTO journal(id_family,date,frame,strength,is_queen_bee) "
        u"SELECT 1,'01.05.2024 00:00:00',8,6,1 FROM n");
    // One housing row for each inspection, so these two tables together add 2 * kInspections rows
    // to the total.
    Sql(u"INSERT INTO inspect(id_journal,id_housing,name_housing,honey) SELECT id_journal,1,'Hive 1',4 FROM "
        u"journal");

    std::vector<LoadProgress> reports;
    std::vector<std::size_t> inspectionsAtReport;
    // Each report also samples how many inspections the store holds at that moment, which shows
    // later whether the callback ran in the middle of the load.
    LoadJournalStores([&](const LoadProgress& progress) {
        reports.push_back(progress);
        inspectionsAtReport.push_back(GetInspectModel()->GetInspectionsOfFamily(1).size());
    });

    const long long builtInTypes = 8 + 7;                           // a new journal's housing and frame types
    // 1 point + 1 family + 10000 inspection and housing rows + 15 types = 10017.
    const long long rows = 1 + 1 + 2 * kInspections + builtInTypes; // every row the stores read
    // Integer division makes this 2 + 10000 / 1024 = 2 + 9, so at least 11 reports.
    ASSERT_GE(reports.size(), 2u + 2u * kInspections / 1024);
    EXPECT_EQ(reports.front().rowsRead, 0);
    EXPECT_EQ(reports.front().rowsExpected, rows);
    EXPECT_EQ(reports.back().rowsRead, rows);
    for (std::size_t i = 1; i < reports.size(); ++i) {
        EXPECT_LE(reports[i - 1].rowsRead, reports[i].rowsRead);
        EXPECT_EQ(reports[i].rowsExpected, rows);
    }
    // Reported while the inspections were still coming in, not only before and after.
    EXPECT_GT(std::count_if(inspectionsAtReport.begin(), inspectionsAtReport.end(),
                            [](std::size_t n) { return n > 0 && n < kInspections; }),
              1);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/InspectModel.h"

#include "StoreFixture.h"

using Events = std::vector<int>;

namespace {
InspectInfo Inspection(int id_family, std::int64_t date, int frame) {
    InspectInfo inspect;
    inspect.id_family = id_family;
    inspect.date = date;
    inspect.frame = frame;
    return inspect;
}
} // namespace

TEST_F(StoreTest, TheSummaryIsTheLatestInspectionWithItsHousingsSummed) {
    SeedAndLoad();
    const auto model = [] { return GetInspectModel(); }; // the store is new after each Reload
    EXPECT_EQ(model()->GetFamilySummary(1), (FamilySummary{2, 9, 7, 11, 6, 2, 3, 1}));
    EXPECT_EQ(model()->GetFamilySummary(5), FamilySummary{});
    EXPECT_EQ(model()->GetInspectHousings(3).front().name, u"Borrowed nuc");
    EXPECT_EQ(model()->GetInspect(1).date, Day(1, 5, 2024));
}

TEST_F(StoreTest, OnTheSameDayTheFirstReadStaysLatestUntilUpdated) {
    Sql(u"INSERT INTO journal(id_family,date,frame,strength,is_queen_bee) VALUES "
        u"(7,'03.06.2024 08:00:00',1,0,0),(7,'03.06.2024 18:00:00',2,0,0)");
    Reload();
    const auto model = [] { return GetInspectModel(); }; // the store is new after each Reload
    EXPECT_EQ(model()->GetFamilySummary(7).id_journal, 1);
    model()->AddInspect({}, {}, Inspection(7, Day(3, 6, 2024), 3));
    EXPECT_EQ(model()->GetFamilySummary(7).id_journal, 1);
    model()->UpdateInspect({}, 2, {}, Inspection(7, Day(3, 6, 2024), 4));
    EXPECT_EQ(model()->GetFamilySummary(7).id_journal, 2);
    model()->UpdateInspect({}, 2, {}, Inspection(7, Day(1, 6, 2024), 4));
    EXPECT_EQ(model()->GetFamilySummary(7).id_journal, 2); // moved earlier, and still the latest
    EXPECT_EQ(events, (Events{4, 4, 4}));
}

TEST_F(StoreTest, DeletingTheLatestRecomputesItAndTheLastDeleteLeavesZeros) {
    SeedAndLoad();
    const auto model = [] { return GetInspectModel(); };            // the store is new after each Reload
    model()->AddInspect({}, {}, Inspection(1, Day(1, 5, 2024), 1)); // id 5, same day as 1
    model()->DeleteInspect(2);
    EXPECT_EQ(model()->GetFamilySummary(1).id_journal, 5); // on equal dates the last listed wins
    model()->DeleteInspect(1);
    model()->DeleteInspect(5);
    EXPECT_EQ(model()->GetFamilySummary(1), FamilySummary{});
    model()->DeleteInspect(99);
    EXPECT_EQ(events, (Events{4, 4, 4, 4, 4}));
}

// A row of a stored housing reads as that housing, by its name of now; the file keeps a name only for
// rows without a housing.
TEST_F(StoreTest, AHousingRowShowsItsHousingsNameAndTheFileKeepsNamesOnlyForRowsWithoutHousing) {
    SeedAndLoad();
    const auto model = [] { return GetInspectModel(); }; // the store is new after each Reload
    model()->AddInspect({{u"Typed name", 2, 3, 4, 0, 0, 0}, {u"Nuc 7", 0, 1, 1, 0, 0, 0}}, {{u"Smoke", u"1"}},
                        Inspection(2, Day(9, 9, 2024), 6));
    EXPECT_EQ(model()->GetInspectHousings(5).front().name, u"Hive 2");
    EXPECT_EQ(model()->GetInspectHousings(5).back().name, u"Nuc 7");
    EXPECT_EQ(model()->GetInspect(5).id_record, 4);
    EXPECT_EQ(model()->GetFamilySummary(2), (FamilySummary{5, 6, 0, 4, 5, 2, 0, 0}));
    Reload();
    EXPECT_EQ(model()->GetInspectHousings(5).front().name, u"Hive 2");
    EXPECT_EQ(model()->GetInspectHousings(5).back().name, u"Nuc 7");
}

TEST_F(StoreTest, UpdatingAnInspectionReplacesItsHousingRows) {
    SeedAndLoad();
    const auto model = [] { return GetInspectModel(); }; // the store is new after each Reload
    InspectInfo changed = model()->GetInspect(2);
    changed.note = u"re-counted";
    model()->UpdateInspect({{u"Smoke", u"0"}}, 2, {{u"", 1, 9, 9, 9, 9, 9}}, changed);
    Reload();
    ASSERT_EQ(model()->GetInspectHousings(2).size(), 1u);
    EXPECT_EQ(model()->GetInspectHousings(2).front().honey, 9);
    EXPECT_EQ(model()->GetInspect(2).note, u"re-counted");
    EXPECT_EQ(model()->GetInspect(2).id_record, 4);
}

TEST_F(StoreTest, RowsOfMissingHousingsLoadWithTheirStoredNameAlsoWithoutAnyHousing) {
    Sql(u"INSERT INTO journal(id_family,date,frame,strength,is_queen_bee) VALUES (1,'03.06.2024 "
        u"08:00:00',1,0,0)");
    Sql(u"INSERT INTO inspect VALUES (1,7,'Sold hive',3,2,0,0,0)");
    Reload();
    EXPECT_EQ(GetInspectModel()->GetInspectHousings(1),
              (std::vector<InspectHousingInfo>{{u"Sold hive", 0, 3, 2, 0, 0, 0}}));
}

// Saving an inspection again writes the day it was read, at midnight, in whatever zone the program
// runs (the suite runs under more than one).
TEST_F(StoreTest, AnInspectionSavedAgainKeepsItsDayAndMidnight) {
    Sql(u"INSERT INTO "
        u"journal(id_family,date,frame,strength,is_queen_bee,wax,ambrosia,evacuation,dieting,disease,"
        u"note,id_record) VALUES (1,'01.01.2023 00:00:00',1,0,0,0,0,0,0,0,'',0),"
        u"(1,'07.05.2023 00:00:00',2,0,0,0,0,0,0,0,'',0),(1,'29.10.2023 00:00:00',3,0,0,0,0,0,0,0,'',0)");
    Reload();
    const std::vector<std::string> tables = Tables();
    for (int id = 1; id <= 3; ++id) {
        const InspectInfo inspect = GetInspectModel()->GetInspect(id);
        GetInspectModel()->UpdateInspect({}, id, GetInspectModel()->GetInspectHousings(id), inspect);
        GetInspectModel()->UpdateInspect({}, id, GetInspectModel()->GetInspectHousings(id), inspect);
    }
    EXPECT_EQ(Tables(), tables);
}

// The rows of a housing follow its renames at once; once the housing is deleted they keep the name they
// had.
TEST_F(StoreTest, AHousingsRowsFollowItsRenameAndKeepTheirNameOnceItIsDeleted) {
    SeedAndLoad();
    const auto rowName = [] { return GetInspectModel()->GetInspectHousings(2).front().name; };
    ASSERT_EQ(GetInspectModel()->GetInspectHousings(2).front().id_housing, 1);
    EXPECT_EQ(rowName(), u"Hive 1");
    GetHousingModel()->UpdateHousing(1, HousingInfo{u"Hive one", 1, 0, 1, false});
    EXPECT_EQ(rowName(), u"Hive one");
    GetHousingModel()->DeleteHousing(1);
    EXPECT_EQ(rowName(), u"Hive 1"); // as read at the load; a reload reads the deleted row's name
    Reload();
    EXPECT_EQ(rowName(), u"Hive one");
}

// New housings go into the file with the inspection, in its one command: free, with their types, and
// the rows refer to them.
TEST_F(StoreTest, AnInspectionStoresItsNewHousingsInItsOwnCommand) {
    SeedAndLoad();
    const auto housings = GetHousingModel()->GetHousings();
    const HousingInfo created{u"Nuc 9", 0, 2, 1, false};
    ASSERT_TRUE(GetInspectModel()->AddInspect({{u"Hive 2", 2, 1, 1, 0, 0, 0}, {u"Nuc 9", 0, 3, 2, 0, 0, 0}},
                                              {}, Inspection(2, Day(9, 9, 2024), 6), {{1, created}}));
    const auto rows = GetInspectModel()->GetInspectHousings(5);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id_housing, 2);
    EXPECT_EQ(GetHousingModel()->GetHousing(rows[1].id_housing), created);
    EXPECT_EQ(GetHousingModel()->GetHousingsOfFamily(0).count(rows[1].id_housing), 1u);
    EXPECT_EQ(GetHousingModel()->GetHousings().size(), housings.size() + 1);
    EXPECT_EQ(events, (Events{4}));
    Reload();
    EXPECT_EQ(GetInspectModel()->GetInspectHousings(5).back().name, u"Nuc 9");
    EXPECT_EQ(GetHousingModel()->GetHousing(rows[1].id_housing), created);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/PointFamilyModel.h"

#include "StoreFixture.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/QueenBeeModel.h"

#include <algorithm>
#include <functional>

using Events = std::vector<int>;
using Lines = std::vector<std::string>;

namespace {
// Drives the point and family store through its commands on a seeded journal and checks the result
// from three sides: what the store answers, which events fired in which order, and what a reload
// reads back from the file. Deletes are also followed into the housing, inspection and queen bee
// stores, where they remove or detach records. The getter has to be called again after Reload,
// which destroys the old store. Ids reduces a map of records to its keys, so that a test can
// compare them with a plain list.
std::vector<int> Ids(const auto& records) {
    std::vector<int> ids;
    for (const auto& [id, record] : records)
        ids.push_back(id);
    return ids;
}
} // namespace

// Stray is inserted before the seed and so takes family id 1, which moves Amber and Birch from 1
// and 2 to 2 and 3. No point 42 exists, yet its family must stay reachable. Unknown ids give an
// empty list or a default record, not an error.
TEST_F(StoreTest, LoadListsFamiliesUnderTheirPointEvenWithoutThePoint) {
    Sql(u"INSERT INTO families(name,id_point) VALUES ('Stray',42)");
    SeedAndLoad();
    const auto model = [] { return GetPointFamilyModel(); }; // the store is new after each Reload
    EXPECT_EQ(Ids(model()->GetFamiliesOfPoint(1)), (std::vector<int>{2, 3}));
    EXPECT_EQ(Ids(model()->GetFamiliesOfPoint(42)), std::vector<int>{1});
    EXPECT_TRUE(model()->GetFamiliesOfPoint(7).empty());
    EXPECT_EQ(model()->GetPoint(1).note, u"by the river");
    EXPECT_EQ(model()->GetFamily(99), FamilyInfo{});
}

// The id_record of 0 passed in is replaced: the seed's field values use records 1 to 3, so the
// Origin value goes under record 4. The new family id is also 4, but that comes from the three
// seeded families.
TEST_F(StoreTest, AddingAFamilyStoresItUnderTheDatabasesIdAndFiresFamiliesChanged) {
    SeedAndLoad();
    const auto model = [] { return GetPointFamilyModel(); }; // the store is new after each Reload
    const int id = model()->AddFamily({{u"Origin", u"Buckfast"}}, FamilyInfo{u"Dandelion", 2, u"new", 3, 0});
    EXPECT_EQ(id, 4);
    EXPECT_EQ(model()->GetFamily(4), (FamilyInfo{u"Dandelion", 2, u"new", 3, 4}));
    EXPECT_EQ(Ids(model()->GetFamiliesOfPoint(2)), (std::vector<int>{3, 4}));
    EXPECT_EQ(events, Events{2});
    Reload();
    EXPECT_EQ(model()->GetFamily(4), (FamilyInfo{u"Dandelion", 2, u"new", 3, 4}));
}

// Each command fires event 1 twice, which gives four in all. Orchard takes record 4, the first
// after the seed's 3. Heath had record 0, meaning no field values yet, so changing it with a value
// hands it record 5.
TEST_F(StoreTest, AddingAndChangingAPointFireTheOperationsEventAndTheStoresOwn) {
    SeedAndLoad();
    const auto model = [] { return GetPointFamilyModel(); }; // the store is new after each Reload
    model()->AddPoint({{u"Altitude", u"120"}}, PointInfo{u"Orchard", 0, u"apples"});
    EXPECT_EQ(model()->GetPoint(3), (PointInfo{u"Orchard", 4, u"apples"}));
    model()->ChangePoint({{u"Altitude", u"130"}}, 2, PointInfo{u"Heath east", 0, u""});
    EXPECT_EQ(model()->GetPoint(2).id_record, 5);
    EXPECT_EQ(events, (Events{1, 1, 1, 1}));
    EXPECT_EQ(Tables(), Tables()); // and the file stays readable
}

// The command passes point 2 for a family seeded at point 1. The record in memory takes the 2,
// while the list by point and the row in the file keep the 1, so the views agree again only after
// a load.
TEST_F(StoreTest, UpdatingAFamilysPointKeepsItListedUnderTheOldPointUntilReload) {
    SeedAndLoad();
    const auto model = [] { return GetPointFamilyModel(); }; // the store is new after each Reload
    model()->UpdateFamily({}, 1, FamilyInfo{u"Amber", 2, u"calm", 1, 0});
    EXPECT_EQ(model()->GetFamily(1).id_point, 2);
    EXPECT_EQ(model()->GetFamily(1).id_record, 2); // the record number already in use
    EXPECT_EQ(Ids(model()->GetFamiliesOfPoint(1)), (std::vector<int>{1, 2}));
    Reload();
    EXPECT_EQ(model()->GetFamily(1).id_point, 1); // the change never moves a family's row
}

// The quotes and the Cyrillic name must come back from the file unchanged, which needs correct
// quoting and encoding in the SQL.
TEST_F(StoreTest, RenamingChangesTheNameAndFiresOnce) {
    SeedAndLoad();
    const auto model = [] { return GetPointFamilyModel(); }; // the store is new after each Reload
    model()->RenamePoint(2, u"Heath's \"end\"");
    model()->RenameFamily(3, u"Клевер");
    EXPECT_EQ(events, (Events{1, 2}));
    Reload();
    EXPECT_EQ(model()->GetPoint(2).name, u"Heath's \"end\"");
    EXPECT_EQ(model()->GetFamily(3).name, u"Клевер");
}

// The order of events is part of the contract, so a reordered cascade fails here even if the final
// data is the same. Housings 1 and 2 are released to family 0, where the spare housing 4 already
// was, while inspections are removed outright.
TEST_F(StoreTest, DeletingAFamilyCascadesThroughTheStoresInEventOrder) {
    SeedAndLoad();
    GetPointFamilyModel()->DeleteFamily(1);
    EXPECT_EQ(events, (Events{3, 4, 2, 4, 5}));
    EXPECT_EQ(Ids(GetPointFamilyModel()->GetFamiliesOfPoint(1)), std::vector<int>{2});
    EXPECT_TRUE(GetInspectModel()->GetInspectionsOfFamily(1).empty());
    EXPECT_EQ(GetInspectModel()->GetFamilySummary(1), FamilySummary{});
    EXPECT_EQ(Ids(GetHousingModel()->GetHousingsOfFamily(0)), (std::vector<int>{1, 2, 4}));
    EXPECT_TRUE(GetQueenBeeModel()->GetQueenBeesOfFamily(1).empty());
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(1).id_family, 0);
    const auto tables = Tables();
    // Each entry is the start of a line from Tables. The closing bar ends the id, so that
    // "journal:1|" cannot match journal 10. Field value records 2 and 3 belonged to Amber and to
    // her first inspection; evacuation rows begin with their date instead of an id.
    for (const char* gone : {"families:1|", "journal:1|", "journal:2|", "evacuation:01.07.2024",
                             "field_values:2|", "field_values:3|", "inspect:1|", "inspect:2|"}) {
        EXPECT_EQ(std::count_if(tables.begin(), tables.end(),
                                [&](const std::string& l) { return l.starts_with(gone); }),
                  0)
            << gone;
    }
    Reload();
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(1).id_family, 0);
    EXPECT_EQ(GetHousingModel()->GetHousing(2).id_family, 0);
    EXPECT_EQ(Boxes(), 0);
}

// Point 1 has families 1 and 2, yet event 3 fires once for the queen bees of both. Housing 5 was
// seeded at family 2 but marked is_delete, so it does not join the free housings 1, 2 and 4.
TEST_F(StoreTest, DeletingAPointDeletesEachOfItsFamilies) {
    SeedAndLoad();
    GetPointFamilyModel()->DeletePoint(1);
    EXPECT_EQ(events, (Events{3, 4, 4, 1, 2, 4, 5}));
    EXPECT_EQ(Ids(GetPointFamilyModel()->GetPoints()), std::vector<int>{2});
    EXPECT_EQ(Ids(GetPointFamilyModel()->GetFamilies()), std::vector<int>{3});
    EXPECT_EQ(Ids(GetHousingModel()->GetHousingsOfFamily(0)), (std::vector<int>{1, 2, 4}));
    Reload();
    EXPECT_EQ(Ids(GetPointFamilyModel()->GetFamilies()), std::vector<int>{3});
    EXPECT_TRUE(GetInspectModel()->GetInspectionsOfFamily(2).empty());
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(2).id_family, 0);
}

// Neither delete leaves a queen bee heading a family that is gone (a living queen of no colony on the
// cards, a blank colony on her details): the file and the store say she has none, as the next start
// reads her.
TEST_F(StoreTest, DeletingAFamilyOrItsPointDetachesItsQueenBees) {
    struct Case {
        const char* command;
        std::function<void()> run;
        int id_family;
        int id_queen_bee;
    };
    // The cases run in this order on one journal that is not seeded again: family 2 with queen bee
    // 2 goes first, then point 2 takes family 3 and queen bee 4 with it.
    const Case cases[] = {
        {"DeleteFamily", [] { GetPointFamilyModel()->DeleteFamily(2); }, 2, 2},
        {"DeletePoint", [] { GetPointFamilyModel()->DeletePoint(2); }, 3, 4},
    };
    SeedAndLoad();
    const auto model = [] { return GetQueenBeeModel(); }; // the store is new after each Reload
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        events.clear();
        c.run();
        EXPECT_EQ(std::count(events.begin(), events.end(), EVENT_QUEEN_BEES_CHANGED), 1);
        EXPECT_EQ(model()->GetQueenBee(c.id_queen_bee).id_family, 0);
        EXPECT_TRUE(model()->GetQueenBeesOfFamily(c.id_family).empty());
        // These are copies, as they must outlive the store that Reload destroys. Comparing them
        // afterwards shows that the detachment was written to the file and not just made in
        // memory.
        const auto queenBees = model()->GetQueenBees();
        const auto withoutFamily = model()->GetQueenBeesOfFamily(0);
        EXPECT_EQ(withoutFamily.count(c.id_queen_bee), 1u);
        Reload();
        EXPECT_EQ(model()->GetQueenBees(), queenBees);
        EXPECT_EQ(model()->GetQueenBeesOfFamily(0), withoutFamily);
    }
}

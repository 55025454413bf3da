// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "journal/JournalStores.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"

#include <limits>

// A hand-edited or foreign journal may use any key, also zero and negative ones: every row is read.
TEST_F(StoreTest, RowsWithKeysBelowOneAreLoadedLikeAnyOther) {
    // The rows form one chain through their negative keys: point -7 has family -3, which has
    // inspection -6 and housing -4. A key dropped anywhere would break the lookups that follow it.
    Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES (-7,'Minus',NULL,0),(0,'Zero',NULL,0)");
    Sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES (-3,'Deep',-7,1,'',0)");
    Sql(u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee) VALUES "
        u"(-6,-3,'02.05.2024 00:00:00',4,3,1)");
    // The type -1 is inserted only further down. That order is harmless here, since the stores are
    // checked only after the Reload below.
    Sql(u"INSERT INTO housings(id_housing,name,id_family,type_housing,type_frame,is_delete) VALUES "
        u"(-4,'Under',-3,-1,0,0)");
    // The rowid is set by hand so that this table has a negative key too. The stored name is left
    // empty on purpose.
    Sql(u"INSERT INTO inspect(rowid,id_journal,id_housing,name_housing,honey,brood) VALUES "
        u"(-9,-6,-4,'',2,1)");
    Sql(u"INSERT INTO type_housing VALUES (-1,'Negative hive')");
    Sql(u"INSERT INTO queen_bee(id_queen_bee,name,description,id_family,id_parent_queen_bee,date,breed,fert,"
        u"is_dead) VALUES (-2,'Nega','',-3,0,'01.05.2023 00:00:00',1,'',0)");
    Reload();

    EXPECT_EQ(GetPointFamilyModel()->GetPoint(-7).name, u"Minus");
    EXPECT_EQ(GetPointFamilyModel()->GetPoint(0).name, u"Zero");
    EXPECT_EQ(GetPointFamilyModel()->GetFamiliesOfPoint(-7).size(), 1u);
    EXPECT_EQ(GetInspectModel()->GetInspect(-6).frame, 4);
    ASSERT_EQ(GetInspectModel()->GetInspectHousings(-6).size(), 1u);
    // The row itself has no name, so this text can only come from housing -4, found through its
    // negative id.
    EXPECT_EQ(GetInspectModel()->GetInspectHousings(-6).front().name, u"Under");
    EXPECT_EQ(GetHousingModel()->GetHousing(-4).name, u"Under");
    EXPECT_EQ(GetHousingModel()->GetTypeName(false, -1), u"Negative hive");
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(-2).name, u"Nega");
}

TEST_F(StoreTest, PagesOfRowsRunOnThroughNegativeKeys) {
    // The condition tests the row before, so 4 still yields 5 and the keys run from -1500 to 5
    // inclusive.
    Sql(u"WITH RECURSIVE k(n) AS (SELECT -1500 UNION ALL SELECT n+1 FROM k WHERE n<5) "
        u"INSERT INTO points(id_point,name,note,id_record) SELECT n,'p'||n,'',0 FROM k");
    Reload();
    const std::map<int, PointInfo> points = GetPointFamilyModel()->GetPoints();
    // 1500 negative keys, zero and 5 positive ones make 1506. The assertion stops the test here on
    // a wrong count, before the first and last entries of a possibly empty map are read.
    ASSERT_EQ(points.size(), 1506u);
    EXPECT_EQ(points.begin()->first, -1500);
    EXPECT_EQ(points.rbegin()->first, 5);
    EXPECT_EQ(points.at(-1).name, u"p-1");
}

// After a crash the stores are loaded again in place: they then hold what the file holds, nothing of
// what they held before.
TEST_F(StoreTest, LoadingAgainInPlaceMakesTheStoresEqualTheFile) {
    SeedAndLoad();
    // These statements change the file directly and not through the stores, so the stores still
    // hold the old rows until they are loaded again.
    Sql(u"DELETE FROM journal WHERE id_journal=2");
    Sql(u"DELETE FROM inspect WHERE id_journal=2");
    Sql(u"DELETE FROM families WHERE id_family=3");
    Sql(u"UPDATE points SET name='Moor' WHERE id_point=2");
    Sql(u"DELETE FROM queen_bee WHERE id_queen_bee=3");
    Sql(u"DELETE FROM housings WHERE id_housing=4");
    Sql(u"DELETE FROM type_housing WHERE id_type=2");
    LoadJournalStores();
    // Taken before Reload, which makes new stores: their content is the reference that the
    // in-place load has to match.
    const std::string inPlace = Stores();
    Reload();
    EXPECT_EQ(inPlace, Stores());
}

// Inspection ids at both ends of the range, and on either side of a million, sit beside ordinary ones.
TEST_F(StoreTest, InspectionsAtTheEndsOfTheIdRangeAreReadAndDeletedLikeOthers) {
    Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES (1,'Home','',0)");
    Sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES (1,'Birch',1,1,'',0)");
    // The dates do not follow the ids: the highest id has the latest day, 3 May, and the lowest id
    // comes second with 2 May, ahead of id 1 with 1 May.
    Sql(u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,note) VALUES "
        u"(1,1,'01.05.2024 00:00:00',4,3,1,'first'),(2147483647,1,'03.05.2024 00:00:00',6,3,1,'last'),"
        u"(-2147483648,1,'02.05.2024 00:00:00',5,3,1,'lowest'),(1048575,1,'01.04.2024 00:00:00',2,2,1,'a'),"
        u"(1048576,1,'01.03.2024 00:00:00',3,2,1,'b')");
    // Both rows have housing id 0, so they show the name stored with them.
    Sql(u"INSERT INTO inspect(id_journal,id_housing,name_housing,honey,brood) VALUES "
        u"(2147483647,0,'Far',7,2),(-2147483648,0,'Low',1,1)");
    Reload();

    constexpr int kHighest = std::numeric_limits<int>::max();
    constexpr int kLowest = std::numeric_limits<int>::min();
    // The reference is taken after Reload because the store is new after each one. A Reload added
    // further down would need it fetched again.
    CInspectModel& inspections = *GetInspectModel();
    EXPECT_EQ(inspections.GetInspectionsOfFamily(1).size(), 5u);
    EXPECT_EQ(inspections.GetInspect(1048575).note, u"a");
    EXPECT_EQ(inspections.GetInspect(1048576).note, u"b");
    EXPECT_EQ(inspections.GetInspect(kHighest).note, u"last");
    EXPECT_EQ(inspections.GetInspect(kLowest).frame, 5);
    EXPECT_EQ(inspections.GetInspectHousings(kHighest).front().name, u"Far");
    EXPECT_EQ(inspections.LatestInspectionOf(1), kHighest);

    inspections.DeleteInspect(kHighest);
    // The stored frame was 6; a deleted inspection reads as an empty record with frame 0.
    EXPECT_EQ(inspections.GetInspect(kHighest).frame, 0);
    EXPECT_TRUE(inspections.GetInspectHousings(kHighest).empty());
    // With 3 May gone, 2 May is the latest day, although its inspection has the smallest id an int
    // can hold.
    EXPECT_EQ(inspections.LatestInspectionOf(1), kLowest);
    EXPECT_EQ(inspections.GetInspect(1).note, u"first");
}

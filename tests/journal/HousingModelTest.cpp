// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/HousingModel.h"

#include "Database/DatabaseManager.h"
#include "StoreFixture.h"
#include "core/Text.h"

using Events = std::vector<int>;

namespace {
std::vector<int> Ids(const std::map<int, HousingInfo>& housings) {
    std::vector<int> ids;
    for (const auto& [id, housing] : housings)
        ids.push_back(id);
    return ids;
}
} // namespace

TEST_F(StoreTest, BuiltInTypesWithoutANameShowTheirLanguageText) {
    Sql(u"INSERT INTO type_housing VALUES (3,''),(4,'Dadant'),(8,'')");
    Sql(u"INSERT INTO type_frame VALUES (6,''),(7,'')");
    Reload();
    const auto model = [] { return GetHousingModel(); }; // the store is new after each Reload
    EXPECT_EQ(model()->GetTypeName(false, 3), u"text 8739");
    EXPECT_EQ(model()->GetTypeName(false, 4), u"Dadant");
    EXPECT_EQ(model()->GetTypeName(false, 8), u"");
    EXPECT_EQ(model()->GetTypeName(true, 6), u"text 8758");
    EXPECT_EQ(model()->GetTypeName(true, 7), u"");
    EXPECT_EQ(model()->GetTypeName(true, 9), u"");
    EXPECT_EQ(model()->GetTypes(false).size(), 3u);
}

TEST_F(StoreTest, TypesAreAddedAfterTheBuiltInOnesAndDeleted) {
    Sql(u"INSERT INTO type_frame VALUES (0,'')");
    Reload();
    const auto model = [] { return GetHousingModel(); }; // the store is new after each Reload
    model()->AddType(true, u"Langstroth");
    model()->AddType(true, u"Рута");
    model()->DeleteType(true, 8);
    const std::map<int, std::u16string> types{{0, u"text 8752"}, {7, u"Langstroth"}};
    EXPECT_EQ(model()->GetTypes(true), types);
    EXPECT_TRUE(events.empty());
    Reload();
    EXPECT_EQ(model()->GetTypes(true), types);
}

TEST_F(StoreTest, AHousingIsAddedFreeMovedAndDeletedByMark) {
    SeedAndLoad();
    const auto model = [] { return GetHousingModel(); }; // the store is new after each Reload
    const int id = model()->AddHousing(HousingInfo{u"Hive 6", 0, 1, 1, false});
    EXPECT_EQ(id, 6);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Ids(model()->GetHousingsOfFamily(0)), (std::vector<int>{4, 6}));
    model()->MoveHousing(6, 2);
    EXPECT_EQ(Ids(model()->GetHousingsOfFamily(2)), std::vector<int>{6});
    model()->UpdateHousing(6, HousingInfo{u"Hive six", 2, 2, 1, false});
    model()->DeleteHousing(6);
    EXPECT_EQ(model()->GetHousing(6), HousingInfo{});
    EXPECT_EQ(events, (Events{5, 5, 5}));
    const auto tables = Tables();
    EXPECT_NE(std::find(tables.begin(), tables.end(), "housings:6|Hive six|2|2|1|1|"), tables.end());
    Reload();
    EXPECT_TRUE(model()->GetHousingsOfFamily(2).empty());
}

// A new journal has the built-in types as an upgraded one has them (ids 0 to 7 and 0 to 6, no name,
// shown by their language texts), so the user's first types come after them and no hive takes one.
TEST_F(StoreTest, ANewJournalHasTheBuiltInTypesAndTheUsersTypesComeAfterThem) {
    Reload();
    const auto model = [] { return GetHousingModel(); }; // the store is new after each Reload
    std::map<int, std::u16string> housingTypes;
    for (int id = 0; id <= 7; ++id)
        housingTypes[id] = u"text " + text::FromInt(8736 + id);
    std::map<int, std::u16string> frameTypes;
    for (int id = 0; id <= 6; ++id)
        frameTypes[id] = u"text " + text::FromInt(8752 + id);
    EXPECT_EQ(model()->GetTypes(false), housingTypes);
    EXPECT_EQ(model()->GetTypes(true), frameTypes);
    JournalConnection database;
    EXPECT_EQ(database
                  ->ExecRequest(u"SELECT COUNT(*) FROM type_housing WHERE typeof(id_type)='integer' AND "
                                u"name='' AND id_type BETWEEN 0 AND 7")
                  .front()
                  .front()
                  .second,
              u"8");

    model()->AddType(false, u"Alpine");
    model()->AddType(true, u"Layens");
    EXPECT_EQ(model()->GetTypeName(false, 8), u"Alpine");
    EXPECT_EQ(model()->GetTypeName(true, 7), u"Layens");
    const int hive = model()->AddHousing(HousingInfo{u"Hive 1", 0, 0, 0, false});
    EXPECT_EQ(model()->GetTypeName(false, model()->GetHousing(hive).type_housing), u"text 8736");
    Reload();
    EXPECT_EQ(model()->GetTypes(false).size(), 9u); // the built-in rows are written once
}

// A journal whose hives already hold type ids without any type row (made before the built-in types were
// written) gets none: its hives would silently take them. Its first type takes no id a hive holds.
TEST_F(StoreTest, AJournalWithHivesButNoTypesKeepsItsHivesUntypedWhenAFirstTypeIsAdded) {
    Sql(u"INSERT INTO housings(name,id_family,type_housing,type_frame,is_delete) VALUES "
        u"('Hive 1',0,0,0,0),('Hive 2',0,9,3,0)");
    Reload();
    const auto model = [] { return GetHousingModel(); }; // the store is new after each Reload
    EXPECT_TRUE(model()->GetTypes(false).empty());
    EXPECT_TRUE(model()->GetTypes(true).empty());
    model()->AddType(false, u"Alpine");
    model()->AddType(true, u"Layens");
    EXPECT_EQ(model()->GetTypes(false), (std::map<int, std::u16string>{{10, u"Alpine"}}));
    EXPECT_EQ(model()->GetTypes(true), (std::map<int, std::u16string>{{7, u"Layens"}}));
    EXPECT_EQ(model()->GetTypeName(false, model()->GetHousing(1).type_housing), u"");
    EXPECT_EQ(model()->GetTypeName(true, model()->GetHousing(2).type_frame), u"");
}

#include "journal/stores/HousingModel.h"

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

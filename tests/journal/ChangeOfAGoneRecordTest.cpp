// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"

#include <algorithm>
#include <functional>

namespace {
struct GoneCase {
    const char* name;
    std::function<void()> remove;         // deletes the record as the tree's menu does
    std::function<ChangeResult()> change; // saves it afterwards, with user-field values
};

InspectInfo Inspection(int id_family) {
    InspectInfo inspect;
    inspect.id_family = id_family;
    inspect.date = Day(3, 8, 2024);
    inspect.frame = 12;
    return inspect;
}

const GoneCase kGoneCases[] = {
    {"ChangePoint", [] { GetPointFamilyModel()->DeletePoint(2); },
     [] {
         return GetPointFamilyModel()->ChangePoint({{u"Altitude", u"9"}}, 2, {u"Heath", 0, u"back"});
     }},
    {"UpdateFamily", [] { GetPointFamilyModel()->DeleteFamily(3); },
     [] {
         return GetPointFamilyModel()->UpdateFamily({{u"Origin", u"X"}}, 3, {u"Clover", 2, u"", 1, 0});
     }},
    {"UpdateInspect", [] { GetInspectModel()->DeleteInspect(4); },
     [] {
         return GetInspectModel()->UpdateInspect({{u"Smoke", u"1"}}, 4, {{u"", 3, 1, 1, 0, 0, 0}},
                                                 Inspection(3));
     }},
    {"ChangeQueenBee", [] { GetQueenBeeModel()->DeleteQueenBee(4); },
     [] { return GetQueenBeeModel()->ChangeQueenBee(4, u"Berta", u"", u"", Day(1, 5, 2021), false, 3); }},
};

void PrintTo(const GoneCase& c, std::ostream* out) {
    *out << c.name;
}

class ChangeOfAGoneRecord : public StoreTest, public testing::WithParamInterface<GoneCase> {};
} // namespace

// A change form saved after its record was deleted: the command says the record is gone, writes no
// values or per-housing rows that would belong to nothing, brings nothing back into the store and fires
// nothing.
TEST_P(ChangeOfAGoneRecord, WritesNothingAndSaysTheRecordIsGone) {
    SeedAndLoad();
    GetParam().remove();
    const std::vector<std::string> tables = Tables();
    const std::string stores = Stores();
    events.clear();

    EXPECT_EQ(GetParam().change(), ChangeResult::RecordGone);
    EXPECT_EQ(Tables(), tables);
    EXPECT_EQ(Stores(), stores);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Boxes(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryChangeCommand, ChangeOfAGoneRecord, testing::ValuesIn(kGoneCases),
                         [](const testing::TestParamInfo<GoneCase>& info) {
                             return std::string(info.param.name);
                         });

// The record's key alone decides: a point with key 0, which the tables' selects would read as "every
// row", is changed with its own values, not those of the first point in the file.
TEST_F(StoreTest, ChangingThePointWithKeyZeroKeepsToItsOwnValues) {
    SeedAndLoad();
    Sql(u"INSERT INTO field_values VALUES (7,'Altitude','10',2)");
    Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES (0,'Zero','',7)");
    Reload();
    EXPECT_EQ(GetPointFamilyModel()->ChangePoint({{u"Altitude", u"20"}}, 0, {u"Zero", 0, u""}),
              ChangeResult::Stored);
    const std::vector<std::string> tables = Tables();
    EXPECT_NE(std::find(tables.begin(), tables.end(), "field_values:7|Altitude|20|2|"), tables.end());
    EXPECT_NE(std::find(tables.begin(), tables.end(), "field_values:1|Altitude|300|2|"), tables.end());
}

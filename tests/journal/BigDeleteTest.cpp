// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Database.h"
#include "Database/operations/DeleteOperation.h"
#include "Database/operations/UpdateFamilyHousingsOperation.h"
#include "Database/tables/SqlValue.h"
#include "StoreFixture.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"

#include <filesystem>
#include <functional>

// Deleting a point or a family deletes its rows with statements over sets of ids. These tests run the
// same delete one row at a time on a copy of the file, with the operations that delete one point,
// family or inspection, and compare what the two leave in every table, row by row.
namespace {
using Events = std::vector<int>;

// Points of four families each, inspected visit by visit: on every visit day each family in turn, so a
// family's inspections lie between those of all the others. Some records carry user-field values, some
// share a record number, some have none (0 or NULL) while a stray value row has record number 0.
void WriteInterleavedJournal(const std::function<void(const std::u16string&)>& sql) {
    constexpr int kPoints = 3, kFamiliesPerPoint = 4, kVisits = 5, kFamilies = kPoints * kFamiliesPerPoint;
    sql(u"INSERT INTO user_fields VALUES (1,'Altitude',2),(2,'Origin',1),(3,'Weather',1)");
    sql(u"INSERT INTO field_values VALUES (0,'Weather','stray',1)");
    for (int p = 1; p <= kPoints; ++p) {
        const std::u16string id = text::FromInt(p);
        sql(u"INSERT INTO points(name,note,id_record) VALUES ('Point " + id + u"','', " +
            text::FromInt(100 + p) + u")");
        sql(u"INSERT INTO field_values VALUES (" + text::FromInt(100 + p) + u",'Altitude','" + id +
            u"00',2)");
    }
    for (int f = 1; f <= kFamilies; ++f) {
        const std::u16string id = text::FromInt(f);
        const std::u16string record = f % 3 == 0 ? u"NULL" : text::FromInt(200 + f % 5); // some shared
        sql(u"INSERT INTO families(name,id_point,type,note,id_record) VALUES ('Family " + id + u"'," +
            text::FromInt(1 + (f - 1) / kFamiliesPerPoint) + u",1,''," + record + u")");
        sql(u"INSERT INTO field_values VALUES (" + text::FromInt(200 + f % 5) + u",'Origin','Carniolan',1)");
        sql(u"INSERT INTO housings(name,id_family,type_housing,type_frame,is_delete) VALUES ('Hive " + id +
            u"a'," + id + u",0,0,0),('Hive " + id + u"b'," + id + u",0,0," + text::FromInt(f % 2) + u")");
        sql(u"INSERT INTO evacuation VALUES ('01.07.2024 00:00:00'," + id + u",10,'Linden')");
        sql(u"INSERT INTO queen_bee(name,description,id_family,id_parent_queen_bee,date,breed,fert,is_dead) "
            u"VALUES ('Queen " +
            id + u"',''," + id + u",0,'01.05.2023 00:00:00',1,'',0)");
    }
    int inspection = 0;
    for (int visit = 1; visit <= kVisits; ++visit) {
        for (int f = 1; f <= kFamilies; ++f) {
            ++inspection;
            const std::u16string record = inspection % 4 == 0 ? text::FromInt(1000 + inspection)
                                                              : (inspection % 7 == 0 ? u"NULL" : u"0");
            if (inspection % 4 == 0)
                sql(u"INSERT INTO field_values VALUES (" + record + u",'Weather','rain',1)");
            sql(u"INSERT INTO "
                u"journal(id_family,date,frame,strength,is_queen_bee,wax,ambrosia,evacuation,dieting,"
                u"disease,note,id_record) VALUES (" +
                text::FromInt(f) + u",'0" + text::FromInt(visit) + u".05.2024 10:00:00',8,6,1,0,0,0,0,0,''," +
                record + u")");
            const std::u16string journal = text::FromInt(inspection);
            sql(u"INSERT INTO inspect VALUES (" + journal + u"," + text::FromInt(2 * f - 1) +
                u",'',4,3,1,2,0),(" + journal + u",0,'Borrowed nuc',1,1,0,1,0)");
        }
    }
    sql(u"INSERT INTO inspect VALUES (9999,1,'',1,1,1,1,1)"); // of no inspection: stays
}

// The rows a delete of one entity at a time removes, as the operations do it for one id each.
struct PerRow {
    IDatabase& database;
    void Delete(int kind, int id) const {
        CDeleteOperation operation;
        operation.content.kind = kind;
        operation.content.id = id;
        operation.Delete(database);
    }
    // A family's rows and the rows of each of its inspections; its housings become free and its queen
    // bees lose it.
    void DeleteFamily(int id_family) const {
        RunSql(database, u"UPDATE queen_bee SET id_family=0 WHERE id_family=?;", {id_family});
        Delete(DELETE_FAMILY, id_family);
        for (const auto& [id_journal, inspect] : GetInspectModel()->GetInspectionsOfFamily(id_family))
            Delete(DELETE_INSPECTION, id_journal);
        CUpdateFamilyHousingsOperation housings;
        housings.content.old_id_family = id_family;
        housings.Update(database);
    }
};

class BigDeleteTest : public StoreTest {
protected:
    void SetUp() override {
        WriteInterleavedJournal([this](const std::u16string& sql) { Sql(sql); });
        Reload();
        std::filesystem::copy_file("Journal.db", "PerRow.db");
        m_perRow = new CDatabase(u"PerRow.db");
        m_perRow->Open();
    }
    void TearDown() override { m_perRow->Release(); }

    PerRow Reference() { return PerRow{*m_perRow}; }
    // Every table of the copy the per-row deletes ran on.
    std::vector<std::string> ReferenceTables() { return TablesOf(*m_perRow); }

private:
    IDatabase* m_perRow = nullptr;
};
} // namespace

TEST_F(BigDeleteTest, DeletingAPointLeavesTheRowsThePerRowDeletesLeave) {
    for (int id_point : {2, 1}) {
        const PerRow reference = Reference();
        reference.Delete(DELETE_POINT, id_point);
        const auto families = GetPointFamilyModel()->GetFamiliesOfPoint(id_point);
        for (const auto& [id_family, family] : families)
            reference.DeleteFamily(id_family);
        events.clear();
        GetPointFamilyModel()->DeletePoint(id_point);
        EXPECT_EQ(Tables(), ReferenceTables()) << "point " << id_point;
        Events expected{EVENT_QUEEN_BEES_CHANGED};
        expected.insert(expected.end(), families.size(), EVENT_INSPECTIONS_CHANGED);
        expected.insert(expected.end(), {1, 2, 4, 5});
        EXPECT_EQ(events, expected);
    }
    EXPECT_EQ(Boxes(), 0);
}

TEST_F(BigDeleteTest, DeletingAFamilyLeavesTheRowsThePerRowDeletesLeave) {
    for (int id_family : {6, 1, 12}) {
        const PerRow reference = Reference();
        reference.DeleteFamily(id_family);
        events.clear();
        GetPointFamilyModel()->DeleteFamily(id_family);
        EXPECT_EQ(Tables(), ReferenceTables()) << "family " << id_family;
        EXPECT_EQ(events, (Events{3, 4, 2, 4, 5}));
    }
    EXPECT_EQ(Boxes(), 0);
}

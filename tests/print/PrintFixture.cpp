// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintFixture.h"

#include "core/Text.h"

#include <string>

// Fills the journal with rows worth printing and turns print documents into PDF files. The
// constructor seeds the sample journal first, because its UPDATE statements change rows that must
// already be there, then adds its own rows with plain SQL. Both it and AddFamilies end with
// ReloadStores, so that the stores are read after the last statement.
PrintTest::PrintTest(const std::u16string& language) : JournalWindowTest(language) {
    SeedJournal();
    Sql(u"INSERT INTO housings(id_housing,name,id_family,type_housing,type_frame,is_delete) VALUES "
        u"(1,'Dadant 1',1,1,2,0),(2,'Dadant 2',1,3,1,0),(3,'Улей 7',2,0,0,0)");
    // Each queen names her mother by id: 2 has 3, 3 has 4, 4 has 5 and 5 has 6, whose 0 ends the
    // line. Queens 7 and 8 are the daughters of queen 1.
    Sql(u"INSERT INTO "
        u"queen_bee(id_queen_bee,name,description,fert,id_parent_queen_bee,id_family,date,is_dead,breed) "
        u"VALUES (2,'Mila','','mated',3,NULL,'10.05.2022 00:00:00',1,1),"
        u"(3,'Gala','','',4,NULL,'12.05.2021 00:00:00',1,1),(4,'Vera','','',5,NULL,'14.05.2020 "
        u"00:00:00',1,2),"
        u"(5,'Zoya','','',6,NULL,'16.05.2019 00:00:00',1,2),(6,'Olga','founder of the line','',0,NULL,"
        u"'18.05.2018 00:00:00',1,3),(7,'Ida','','',1,2,'01.06.2024 00:00:00',0,1),"
        u"(8,'Ада','','',1,NULL,'02.06.2024 00:00:00',0,1)");
    // Ties queen 1 to the line above, which then runs 1, 2, 3, 4, 5, 6.
    Sql(u"UPDATE queen_bee SET id_parent_queen_bee=2 WHERE id_queen_bee=1");
    Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES (3,'Заречье','',0)");
    Sql(u"UPDATE families SET id_point=3, name='Медуница' WHERE id_family=2");
    Sql(u"UPDATE journal SET frame=11, strength=9 WHERE id_journal=3");
    Sql(u"INSERT INTO "
        u"inspect(id_journal,id_housing,name_housing,honey,brood,open_brood,close_brood,goods_honey) "
        u"VALUES (3,3,'Улей 7',13,4,2,2,0)");
    ReloadStores();
}

std::filesystem::path PrintTest::WritePdf(platform::PrintDocument& document, const std::string& name,
                                          platform::Paper paper) {
    const std::filesystem::path file = std::filesystem::absolute(name + ".pdf");
    // A failed write fails the test here, but the path is returned all the same.
    EXPECT_TRUE(platform::WritePdf(document, {paper, {}, text::FromUtf8(name)}, file));
    return file;
}

// Builds one INSERT for the families and one for their inspections, with a row each per family.
// count must be at least 1, as VALUES needs a row. The ids start at 1000 on each call, so a test
// can call this once.
void PrintTest::AddFamilies(int id_point, int count) {
    std::u16string families = u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES ";
    std::u16string inspections =
        u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,wax,"
        u"ambrosia,evacuation,dieting,disease,note,id_record) VALUES ";
    for (int i = 0; i < count; ++i) {
        const std::u16string id = text::FromInt(1000 + i);
        const std::u16string comma = i > 0 ? u"," : u"";
        families += comma + u"(" + id + u",'Colony " + text::FromInt(i + 1) + u"'," +
                    text::FromInt(id_point) + u",1,'',0)";
        // The inspection takes its family's id as its own, and its frames run from 0 to 11 and
        // start over: the 13th family has 0 again.
        inspections += comma + u"(" + id + u"," + id + u",'01.06.2024 00:00:00'," + text::FromInt(i % 12) +
                       u",5,1,0,0,0,0,0,'',0)";
    }
    Sql(families);
    Sql(inspections);
    ReloadStores();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWindowFixture.h"
#include "core/Date.h"
#include "core/SettingsKeys.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewInspect.h"
#include "views/tables/ViewTable.h"

#include <string>

namespace {

struct Language {
    std::u16string name;
    std::string suffix;
};

class JournalScreenshots : public JournalWindowTest, public testing::WithParamInterface<Language> {
protected:
    JournalScreenshots() : JournalWindowTest(GetParam().name) {}
};

} // namespace

// The journal window: the tree with the points table, a families table with its summary and user
// columns, and the inspections with their housing rows.
TEST_P(JournalScreenshots, PointsFamiliesAndInspections) {
    SeedJournal();
    // More yards, so the tree shows several points, some of them opened.
    Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES (2,'Orchard','behind the barn',0),"
        u"(3,'Buckwheat Field','summer only',0),(4,'Meadow','',0)");
    Sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES "
        u"(3,'Dawn',2,1,'',0),(4,'Ember',2,2,'',0),(5,'Fern',3,1,'',0)");
    ReloadStores();
    platform::WriteRegistryValue(u"checked", kFamilyViewSettingsKey, u"check_wox");
    platform::WriteRegistryValue(u"checked", kFamilyViewSettingsKey, u"check_exist_bee_queen");
    const std::string suffix = GetParam().suffix;
    OpenJournal();
    ExpandPoint(1);
    ExpandPoint(2);
    ExpandPoint(70000);
    SaveShot("journal-points-" + suffix + ".png");
    ExpectTextsFit(Table().GridWindow().Grid().Drawer());
    ClickTreeItem({KIND_POINT, 1});
    SaveShot("journal-families-" + suffix + ".png");
    ExpectTextsFit(Table().GridWindow().Grid().Drawer());
    // Sorted by the colony type, then the other way round: the arrow in the header points down.
    for (int click = 0; click < 2; ++click) {
        const CTableHeader& type = *Table().GridWindow().Grid().Drawer().Headers().at(1);
        ClickAt(Table().GridWindow(), {type.x + type.width / 2, type.height / 2});
    }
    EXPECT_TRUE(Table().GridWindow().Grid().Drawer().SortDescending());
    SaveShot("journal-sorted-" + suffix + ".png");
    ClickTreeItem({KIND_FAMILY, 1});
    auto* inspections = dynamic_cast<CViewInspect*>(Current());
    ASSERT_NE(inspections, nullptr);
    inspections->StartPicker().SetTime(ParseDate(u"01.01.2024"));
    inspections->EndPicker().SetTime(ParseDate(u"31.12.2024"));
    ClickAt(inspections->ApplyPeriodButton(), {10, 10});
    ClickAt(inspections->GridWindow(),
            {20, inspections->GridWindow().Grid().Drawer().BandHeight() + 42 + 21});
    SaveShot("journal-visits-" + suffix + ".png");
    ExpectTextsFit(inspections->GridWindow().Grid().Drawer());
    ExpectTextsFit(inspections->HousingGrid().Grid().Drawer());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, JournalScreenshots,
                         testing::Values(Language{u"Русский", "ru"}, Language{u"English", "en"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.suffix; });

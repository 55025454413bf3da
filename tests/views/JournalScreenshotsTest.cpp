#include "core/Date.h"
#include "JournalWindowFixture.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "core/SettingsKeys.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewInspect.h"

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
    platform::WriteRegistryValue(u"checked", kFamilyViewSettingsKey, u"check_wox");
    platform::WriteRegistryValue(u"checked", kFamilyViewSettingsKey, u"check_exist_bee_queen");
    const std::string suffix = GetParam().suffix;
    OpenJournal();
    ExpandPoint(1);
    ExpandPoint(70000);
    SaveShot("journal-points-" + suffix + ".png");
    ClickTreeItem({KIND_POINT, 1});
    SaveShot("journal-families-" + suffix + ".png");
    ClickTreeItem({KIND_FAMILY, 1});
    auto* inspections = dynamic_cast<CViewInspect*>(Current());
    ASSERT_NE(inspections, nullptr);
    inspections->StartPicker().SetTime(ParseDate(u"01.01.2024"));
    inspections->EndPicker().SetTime(ParseDate(u"31.12.2024"));
    ClickAt(*inspections, {330, inspections->GetClientRect().bottom - 65});
    ClickAt(inspections->GridWindow(),
            {20, inspections->GridWindow().Grid().Drawer().BandHeight() + 42 + 21});
    SaveShot("journal-inspections-" + suffix + ".png");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, JournalScreenshots,
                         testing::Values(Language{u"Русский", "ru"}, Language{u"English", "en"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.suffix; });

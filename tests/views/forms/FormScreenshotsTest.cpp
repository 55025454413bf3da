// SPDX-License-Identifier: GPL-3.0-or-later
#include "FormFixture.h"
#include "ScreenshotPath.h"
#include "grid/editor/EditItem.h"
#include "grid/table/TextMeasure.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "views/dialogs/AddHousingDialog.h"
#include "views/forms/InspectForms.h"
#include "views/journal/JournalWin.h"

#include <string>

namespace {

// Drives the journal window's forms once per language and saves a picture of each, with texts long
// enough to wrap. The test first writes the long texts to the journal file, reloads the stores and
// opens the journal, because the forms show what the stores hold. Shoot then asks for a form
// through the journal's navigation message, saves the picture and checks that its captions fit.
// After the change and add forms come states that need input: typed text, the housing dialog, a
// half-typed date and a selected cell. The language's suffix goes into each file name, so the runs
// do not overwrite each other.
struct Language {
    std::u16string name;
    std::string suffix;
};

const std::u16string kLongName =
    u"Upper meadow by the old lime trees beyond the second bridge over the river, next to the forester hut";
const std::u16string kLongNote =
    u"Strong colony, calm on the comb; two supers added in May. Watch for swarming cells in June and "
    u"replace the queen next spring if the brood pattern stays patchy.";

class FormScreenshots : public FormTest, public testing::WithParamInterface<Language> {
protected:
    FormScreenshots() : FormTest(GetParam().name) {}

    // Shows the form the navigation asks for and writes its picture.
    void Shoot(int action, int id, const std::string& name) {
        // For a change form the id is that of the record; for an add form it is the parent's, or 0
        // for a point, which has none.
        Journal().SendMsg(UM_NAVIGATE, action, id);
        platform::test::Pump();
        // A fatal failure leaves only Shoot, so the test goes on to the next form; the name in the
        // message tells which one did not open.
        ASSERT_NE(dynamic_cast<CAddChangeView*>(Current()), nullptr) << name;
        SaveShot("form-" + name + "-" + GetParam().suffix + ".png");
        ExpectRowsShowTheirCaptions();
    }
    // Every editable row is tall enough for its caption, wrapped in the label column.
    void ExpectRowsShowTheirCaptions() {
        for (const auto& row : Form().Form().Items()) {
            const auto* edit = dynamic_cast<const CEditItem*>(row.get());
            if (!edit || edit->IsHidden())
                continue;
            const platform::Font font(u"MS Sans Serif", -11);
            // The caption gets half of the row's width: in a row 400 wide it is wrapped at 200,
            // and the wrapped height must not exceed the row's height.
            EXPECT_LE(MeasureText(edit->Caption(), edit->GetWidth() / 2, font).height, edit->GetHeight())
                << edit->Id();
        }
    }
};

} // namespace

// Every form with a long name and a long note: the texts wrap in their rows and nothing is cut off.
TEST_P(FormScreenshots, EveryFormWithLongTexts) {
    SeedJournal();
    // The texts are pasted between single quotes, so neither constant may contain an apostrophe.
    Sql(u"UPDATE points SET name = '" + kLongName + u"', note = '" + kLongNote + u"' WHERE id_point = 1");
    Sql(u"UPDATE families SET name = '" + kLongName + u"', note = '" + kLongNote + u"' WHERE id_family = 1");
    Sql(u"UPDATE journal SET note = '" + kLongNote + u"' WHERE id_journal = 2");
    Sql(u"UPDATE queen_bee SET name = '" + kLongName + u"', description = '" + kLongNote + u"'");
    // The updates above went straight to the file, past the stores.
    ReloadStores();
    OpenJournal();
    Shoot(NAV_CHANGE_POINT, 1, "change-point");
    Shoot(NAV_CHANGE_FAMILY, 1, "change-family");
    Shoot(NAV_CHANGE_INSPECT, 2, "change-visit");
    Shoot(NAV_CHANGE_QUEEN_BEE, 1, "change-queen-bee");

    Shoot(NAV_ADD_POINT, 0, "add-point");
    platform::test::Type(kLongName);
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(kLongNote);
    SaveShot("form-add-point-typed-" + GetParam().suffix + ".png");
    Shoot(NAV_ADD_FAMILY, 1, "add-family");
    Shoot(NAV_ADD_QUEEN_BEE, 1, "add-queen-bee");
    Shoot(NAV_ADD_INSPECT, 1, "add-visit");
    // The action is queued before the click that opens the dialog. Its picture is taken before the
    // page is switched, so it shows the page the dialog opened on with the name typed.
    script.QueueDialog([](platform::Window& window) {
        auto& dialog = dynamic_cast<CAddHousingDialog&>(window);
        TypeHousingName(dialog, u"Dadant 12");
        EXPECT_TRUE(platform::SaveScreenshot(
            dialog, ScreenshotPath("dialog-add-housing-" + GetParam().suffix + ".png")));
        ChooseHousingPage(dialog, CAddHousingDialog::PAGE_UNRECORDED);
        return ClickHousingOk(dialog);
    });
    ClickSectionButton(CAddChangeInspectView::kHousingsRow);
    SaveShot("form-add-visit-block-" + GetParam().suffix + ".png");

    // A date being typed into the calendar (the band shows it), then a number cell a click selected.
    ClickRow(CAddChangeInspectView::kDateRow);
    // Eight of the ten characters of a full date, so the picture catches the entry unfinished.
    platform::test::Type(u"12.06.20");
    SaveShot("form-visit-date-typed-" + GetParam().suffix + ".png");
    TypeInto(CAddChangeInspectView::kStrengthRow, u"12");
    ClickRow(CAddChangeInspectView::kFrameRow);
    SaveShot("form-visit-cell-selected-" + GetParam().suffix + ".png");
}

// The last argument names each run by its suffix, as in EveryFormWithLongTexts/ru. GoogleTest
// needs these names unique and made of plain letters, digits or underscores, which the Russian
// language name would not be.
INSTANTIATE_TEST_SUITE_P(Languages, FormScreenshots,
                         testing::Values(Language{u"Русский", "ru"}, Language{u"English", "en"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.suffix; });

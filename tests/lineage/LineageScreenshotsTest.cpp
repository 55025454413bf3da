// SPDX-License-Identifier: GPL-3.0-or-later
#include "../views/dialogs/DialogTestSupport.h"
#include "QueenBeeManagerFixture.h"
#include "ScreenshotPath.h"
#include "lineage/pages/LineagePage.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"

namespace {
using Manager = CQueenBeeManagerDialog;

// Captures the queen bee manager as pictures, once per language, and checks that the button texts
// fit. One parameterized test opens the manager on Alba and moves through the viewing, add,
// change, colony and mother pages, leaving the first three changing pages with Cancel, so that the
// next begins from the viewing state. The language name reaches the window fixture through the
// constructor, while the suffix keeps the two runs' files and test names apart.
struct Language {
    std::u16string name;
    std::string suffix;
};

class LineageScreenshots : public QueenBeeManagerTest, public testing::WithParamInterface<Language> {
protected:
    // GoogleTest sets the parameter before it creates the fixture, so GetParam() already works
    // here, and the base class gets the language before it opens the journal.
    LineageScreenshots() : QueenBeeManagerTest(GetParam().name) {}

    // Pending messages are handled first so that the picture shows the finished page. The name
    // "queen-bee-add" becomes "queen-bee-add-ru.png" in the Russian run.
    void Shot(Manager& dialog, const std::string& name) {
        platform::test::Pump();
        EXPECT_TRUE(
            platform::SaveScreenshot(dialog, ScreenshotPath(name + "-" + GetParam().suffix + ".png")));
    }
    // Every shown button's text fits it on one line.
    static void ExpectButtonsFit(Manager& dialog) {
        // Which buttons are visible depends on the open page, so this is called again after a page
        // change; hidden ones are skipped.
        for (int id : {Manager::kChangeFamilyId, Manager::kChangeMotherId, Manager::kAddId,
                       Manager::kChangeId, Manager::kDeleteId, Manager::kSaveId, Manager::kCancelId,
                       Manager::kCloseId, Manager::kApplyLineageId, Manager::kCancelLineageId})
            if (dialog.ButtonOf(id).IsVisible())
                ExpectFits(dialog.ButtonOf(id), dialog.ButtonOf(id).GetText(), platform::Dialog::DialogFont(),
                           8);
    }
};
} // namespace

// The manager on Alba (her mother above, seven daughters below, one of them clicked), then each page
// that changes something.
TEST_P(LineageScreenshots, ManagerAndChangePages) {
    RunManager(
        [&](Manager& dialog) {
            CLineagePage& lineage = Lineage(dialog);
            // Nodes 0 and 1 are Grace and Alba, so index 5 is the fourth daughter. The copy keeps
            // her coordinates for the second click.
            const LineageNode elsa = *lineage.Drawer().Nodes()[5];
            platform::test::Click(lineage, {elsa.x + 50, elsa.y + 5});
            ClickPick(dialog, PICK_QUEEN_BEE, kAlba);
            platform::test::Click(lineage, {elsa.x + 50, elsa.y + 5});
            Shot(dialog, "queen-bee-manager");
            ExpectButtonsFit(dialog);
            ClickPick(dialog, PICK_QUEEN_BEE, kAlba);

            ClickOn(dialog.ButtonOf(Manager::kAddId));
            ClickPick(dialog, PICK_FAMILY, 2);
            ClickPick(dialog, PICK_QUEEN_BEE, kAlba);
            Shot(dialog, "queen-bee-add");
            ExpectButtonsFit(dialog);
            ClickOn(dialog.ButtonOf(Manager::kCancelId));

            ClickOn(dialog.ButtonOf(Manager::kChangeId));
            Shot(dialog, "queen-bee-change");
            ClickOn(dialog.ButtonOf(Manager::kCancelId));

            ClickOn(dialog.ButtonOf(Manager::kChangeFamilyId));
            // The pick is the proposed new colony; Cancel below drops it, so Alba's family stays
            // as it was.
            ClickPick(dialog, PICK_FAMILY, 70001);
            Shot(dialog, "queen-bee-colony");
            ExpectButtonsFit(dialog);
            ClickOn(dialog.ButtonOf(Manager::kCancelLineageId));

            ClickPick(dialog, PICK_QUEEN_BEE, kAlba);
            ClickOn(dialog.ButtonOf(Manager::kChangeMotherId));
            ClickPick(dialog, PICK_QUEEN_BEE, 1);
            Shot(dialog, "queen-bee-mother");
            ClickPick(dialog, PICK_QUEEN_BEE, kBella); // her daughter: the page says why not
            Shot(dialog, "queen-bee-mother-refused");
        },
        0, kAlba);
}

// GoogleTest needs unique test names of letters, digits and underscores, which is why the short
// suffix is used and not the Cyrillic name.
INSTANTIATE_TEST_SUITE_P(BothLanguages, LineageScreenshots,
                         testing::Values(Language{u"Русский", "ru"}, Language{u"English", "en"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.suffix; });

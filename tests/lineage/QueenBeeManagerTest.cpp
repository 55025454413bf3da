// SPDX-License-Identifier: GPL-3.0-or-later
#include "../views/dialogs/DialogTestSupport.h"
#include "Database/Database.h"
#include "Database/DatabaseManager.h"
#include "QueenBeeManagerFixture.h"
#include "ScreenshotPath.h"
#include "app/JournalPlugins.h"
#include "core/Date.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "journal/stores/QueenBeeModel.h"
#include "lineage/manager/QueenBeeTree.h"
#include "lineage/pages/LineageChangePage.h"
#include "lineage/pages/LineagePage.h"
#include "lineage/pages/QueenDetailsPage.h"
#include "lineage/pages/QueenEditPage.h"
#include "platform/MessageBox.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "views/forms/FormTexts.h"
#include "views/journal/JournalWin.h"
#include "visual/LanguageText.h"

#include <algorithm>
#include <functional>

using Manager = CQueenBeeManagerDialog;

namespace {
// Drives the queen bee manager with simulated clicks and keys and checks the result at several
// levels: the dialog's pages and buttons, drawn pixels, the in-memory queen bee model and the
// journal file. Most tests pass their steps to RunManager, which runs them while the dialog is
// open, and then check after it returns what was stored. Reading the file, or reloading the stores
// from it, shows that a change was written and not just held in memory. Faults, message box
// answers and direct SQL edits set up the failing and unusual cases.
const std::uint32_t kBlack = platform::PixelOf(platform::Rgb(0, 0, 0));
const std::uint32_t kWhite = platform::PixelOf(platform::Rgb(255, 255, 255));
// The fill the drawer gives a selected box, compared below with a pixel just inside a daughter's
// border.
const std::uint32_t kAmber = platform::PixelOf(CLineageTreeDrawer::kSelectedFill);

// Whether the page shows a refusal: text in dark red.
bool ShowsRefusal(IDialogWnd& page) {
    // A page that is not a window cannot be drawn, so it counts as showing no refusal.
    auto* window = dynamic_cast<platform::Window*>(&page);
    if (!window)
        return false;
    // Pending messages are handled first, or the picture could still show the text of the previous
    // pick.
    platform::test::Pump();
    const platform::Bitmap shown = platform::RenderWindow(*window);
    for (int y = 0; y < shown.Height(); ++y)
        for (int x = 0; x < shown.Width(); ++x) {
            const std::uint32_t pixel = shown.GetPixel(x, y);
            // Red must be above 120 with green and blue below 60. A pixel of (150, 20, 20) passes,
            // black fails on red, and white or grey fails on green. One matching pixel is enough.
            if (((pixel >> 16) & 0xFF) > 120 && ((pixel >> 8) & 0xFF) < 60 && (pixel & 0xFF) < 60)
                return true;
        }
    return false;
}

int ShownDetails(Manager& dialog) {
    // EXPECT and not ASSERT, because a fatal GoogleTest assertion cannot be used in a function
    // that returns a value. On a wrong page type the test is marked as failed and the id is still
    // read.
    EXPECT_EQ(dialog.RightType(), PAGE_DETAILS);
    return dialog.RightPage()->GetId();
}
} // namespace

TEST_F(QueenBeeManagerTest, TheTreeHoldsPointsFamiliesQueenBeesAndAllQueenBeesSortedByName) {
    RunManager([&](Manager& dialog) {
        platform::Tree& tree = dialog.Tree();
        const platform::TreeItem heath = tree.GetChildItem(platform::TVI_ROOT);
        EXPECT_EQ(tree.GetItemText(heath), u"Heath"); // before Linden Grove
        // The toolbar opens it without a preset: the first item is selected.
        EXPECT_EQ(tree.GetSelectedItem(), heath);
        // The point's id is 70000, the same number as Alba's, so a pick is identified by its kind
        // and id together.
        EXPECT_EQ(dialog.Selection(), (TreePick{PICK_POINT, 70000}));
        const platform::TreeItem linden = tree.GetNextSiblingItem(heath);
        const platform::TreeItem all = tree.GetNextSiblingItem(linden);
        EXPECT_EQ(tree.GetItemText(all), LanguageText(36));
        // The heading of the full list stands for no record, so its item data is 0.
        EXPECT_EQ(tree.GetItemData(all), 0);
        std::vector<std::u16string> names;
        // Walks the siblings under the heading. The thirteen names are the twelve the fixture
        // inserts plus Queen A from the seeded journal.
        for (auto item = tree.GetChildItem(all); item; item = tree.GetNextSiblingItem(item))
            names.push_back(tree.GetItemText(item));
        EXPECT_EQ(names, (std::vector<std::u16string>{u"Alba", u"Alina", u"Alma", u"Bella", u"Clara", u"Dora",
                                                      u"Elsa", u"Flora", u"Grace", u"Greta", u"Hilda",
                                                      u"Iris", u"Queen A"}));
        // The same queen bee appears in more than one place: Alba is in the full list and also
        // under her family Amber, which hangs below the point Linden Grove.
        const platform::TreeItem amber = FindPick(tree, {PICK_FAMILY, 1});
        EXPECT_EQ(tree.GetParentItem(amber), linden);
        EXPECT_EQ(tree.GetItemText(tree.GetChildItem(amber)), u"Alba");
        // Nothing shown: nothing to change or delete.
        EXPECT_EQ(Lineage(dialog).GetId(), 0);
        EXPECT_FALSE(dialog.ButtonOf(Manager::kChangeId).IsEnabled());
        EXPECT_FALSE(dialog.ButtonOf(Manager::kChangeMotherId).IsEnabled());
        EXPECT_FALSE(dialog.ButtonOf(Manager::kSaveId).IsVisible());
    });
}

TEST_F(QueenBeeManagerTest, APresetQueenBeeFamilyOrPointIsSelected) {
    RunManager(
        [&](Manager& dialog) {
            EXPECT_EQ(dialog.Selection(), (TreePick{PICK_QUEEN_BEE, kAlba}));
            EXPECT_EQ(Lineage(dialog).GetId(), kAlba);
            EXPECT_EQ(ShownDetails(dialog), kAlba);
        },
        0, kAlba);
    // The family comes first in the argument order and the queen bee second, so 70001 here is a
    // family, although Bella has the same number.
    RunManager(
        [&](Manager& dialog) {
            EXPECT_EQ(dialog.Selection(), (TreePick{PICK_FAMILY, 70001}));
        },
        70001, 0);
    // A point's card opens it on the point (not the first one of the tree).
    bool shown = false;
    // This way in does not pass through RunManager, so the steps are queued by hand. The flag
    // proves that they ran; otherwise a manager that never opened would leave the test passing.
    QueueSteps(script, [&](platform::Window& dialog) {
        shown = true;
        EXPECT_EQ(dynamic_cast<Manager&>(dialog).Selection(), (TreePick{PICK_POINT, 1}));
    });
    JournalToolbarDialogs().queenBeeManagerAtPoint(Journal(), 1);
    EXPECT_TRUE(shown);
}

TEST_F(QueenBeeManagerTest, SearchSelectsTheQueenBeeByNamePrefix) {
    RunManager([&](Manager& dialog) {
        // "Alm" fits Alma but neither Alba nor Alina, so one queen bee is left.
        TypeInto(dialog.Search(), u"Alm");
        EXPECT_EQ(dialog.Selection(), (TreePick{PICK_QUEEN_BEE, kAlma}));
        EXPECT_EQ(ShownDetails(dialog), kAlma);
        // The search now holds "Al", which fits Alba, Alina and Alma. The expected answer is Alba,
        // who has the lowest id of the three.
        platform::test::Key(platform::VK_BACK);
        platform::test::Pump();
        EXPECT_EQ(dialog.Selection(), (TreePick{PICK_QUEEN_BEE, kAlba})); // "Al": the first loaded
        EXPECT_EQ(Lineage(dialog).GetId(), kAlba);
        // These letters go on from "Al" to make "Alin", so the search narrows again without being
        // retyped.
        platform::test::Type(u"in");
        platform::test::Pump();
        EXPECT_EQ(dialog.Selection(), (TreePick{PICK_QUEEN_BEE, kAlina}));
        // Enter after the search does not close the manager: it has no OK to give.
        platform::test::Key(platform::VK_RETURN);
        platform::test::Pump();
        EXPECT_FALSE(dialog.HasEnded());
    });
}

// The lineage page is 298 pixels wide inside its border and bar: Grace above Alba, her seven daughters
// in rows of 2, 2, 2 and 1, each box centred in its 149-pixel column.
TEST_F(QueenBeeManagerTest, TheLineageShowsMotherQueenAndDaughtersInRowsCentredInTheirColumns) {
    RunManager(
        [&](Manager& dialog) {
            CLineagePage& page = Lineage(dialog);
            const platform::Rect area = page.TreeArea();
            // The expected positions below are worked out from this width, so another width stops
            // the test here.
            ASSERT_EQ(area.Width(), 298);
            const auto& nodes = page.Drawer().Nodes();
            // Nine boxes: Grace, Alba and the seven daughters, in that order, so daughter i is
            // node 2 + i.
            ASSERT_EQ(nodes.size(), 9u);
            EXPECT_EQ(nodes[0]->id_queen_bee, kGrace);
            EXPECT_EQ(nodes[1]->name, u"Alba");
            // The last row lies below the page: the bar brings it up, 5 pixels a line.
            EXPECT_GT(page.Bar().GetRangeHigh(), area.Height());
            // The first pass checks the page at the top, the second after twenty steps down the
            // bar.
            for (int shown : {0, 1}) {
                if (shown == 1)
                    for (int line = 0; line < 20; ++line)
                        page.SendMsg(platform::WM_VSCROLL, platform::SB_LINEDOWN, 0);
                const int scrolled = page.Bar().GetPos();
                // Twenty steps of 5 pixels make 100, unless the end of the bar comes first. The
                // last position is the range's high end minus the page height plus 1, because the
                // range includes its high end.
                EXPECT_EQ(scrolled,
                          shown == 0 ? 0 : std::min(100, page.Bar().GetRangeHigh() - area.Height() + 1));
                platform::test::Pump();
                const platform::Bitmap shot = platform::RenderWindow(page);
                for (int i = 0; i < 7; ++i) {
                    // A box is 100 pixels wide, so (149 - 100) / 2 gives 24 on the left and 24 +
                    // 149 = 173 on the right. The seventh daughter is alone in her row and centred
                    // in the full width: (298 - 100) / 2 = 99.
                    const int x = area.left + (i < 6 ? 24 + (i % 2) * 149 : 99);
                    // Daughters start 160 pixels down in rows 70 apart, so the seventh, with i / 2
                    // = 3, is at 160 + 210 = 370 before scrolling. The scroll position is
                    // subtracted because the nodes hold positions as shown on the page.
                    const int y = area.top + 160 + 70 * (i / 2) - scrolled;
                    SCOPED_TRACE(i);
                    EXPECT_EQ(nodes[2 + i]->x, x);
                    EXPECT_EQ(nodes[2 + i]->y, y);
                    // The node's coordinates are checked above even for a box that is cut off;
                    // just the pixel checks are skipped.
                    if (y + 60 > area.bottom)
                        continue; // not in the page at this position
                    // The pixels on either side of each edge fix the box exactly: black at x and x
                    // + 99, white one pixel further out, and in height black at y and y + 59.
                    EXPECT_EQ(shot.GetPixel(x - 1, y + 30), kWhite);
                    EXPECT_EQ(shot.GetPixel(x, y + 30), kBlack);
                    EXPECT_EQ(shot.GetPixel(x + 99, y + 30), kBlack);
                    EXPECT_EQ(shot.GetPixel(x + 100, y + 30), kWhite);
                    EXPECT_EQ(shot.GetPixel(x + 3, y - 1), kWhite);
                    EXPECT_EQ(shot.GetPixel(x + 3, y), kBlack);
                    EXPECT_EQ(shot.GetPixel(x + 3, y + 59), kBlack);
                }
            }
            EXPECT_LE(nodes[8]->y + 60, area.bottom); // Hilda's box came into view
            // A wheel notch towards the top scrolls back 30 pixels.
            const int bottomPosition = page.Bar().GetPos();
            platform::test::Wheel(page, {area.left + 10, area.top + 10}, 120);
            platform::test::Pump();
            // From position 100 the notch leads to 70; from anything below 30 it stops at 0.
            EXPECT_EQ(page.Bar().GetPos(), std::max(0, bottomPosition - 30));
        },
        0, kAlba);
}

TEST_F(QueenBeeManagerTest, ClickingADaughterSelectsHerBoxAndShowsHerDetails) {
    RunManager(
        [&](Manager& dialog) {
            CLineagePage& page = Lineage(dialog);
            // Index 4 is the third daughter, after Grace, Alba, Bella and Clara. Her node is
            // copied so that the coordinates remain usable whatever the click does to the node
            // list.
            const LineageNode dora = *page.Drawer().Nodes()[4];
            // Half of the 100-pixel width and 5 pixels below the top edge, which is well inside
            // the box.
            platform::test::Click(page, {dora.x + 50, dora.y + 5});
            platform::test::Pump();
            // Read afresh from the drawer, because the copy taken before the click still has the
            // old selection state.
            EXPECT_TRUE(page.Drawer().Nodes()[4]->selected);
            EXPECT_EQ(platform::RenderWindow(page).GetPixel(dora.x + 3, dora.y + 3), kAmber);
            EXPECT_EQ(ShownDetails(dialog), 70003);
            EXPECT_EQ(page.GetId(), kAlba); // the lineage stays Alba's
        },
        0, kAlba);
}

TEST_F(QueenBeeManagerTest, TheDetailsPageLabelsTheColonyAndLeavesOutAnEmptyDescription) {
    RunManager(
        [&](Manager& dialog) {
            // The reference is used again after another queen bee is picked, so the test relies on
            // the manager refilling this page and not replacing it.
            auto& details = dynamic_cast<CQueenDetailsPage&>(*dialog.RightPage());
            std::vector<int> labels;
            for (const CQueenDetailsPage::Field& field : details.Fields())
                labels.push_back(field.label);
            EXPECT_EQ(labels, (std::vector<int>{9234, 9222, 9221, 9220, 9232}));
            EXPECT_EQ(details.Fields().front().value, u"Amber");
            // The breed's text number is 9248 plus the stored breed; Alba has breed 3, which gives
            // 9251.
            EXPECT_EQ(details.Fields()[2].value, LanguageText(9248 + 3));
            EXPECT_EQ(details.Fields()[3].value, u"10.05.2023");

            ClickPick(dialog, PICK_QUEEN_BEE, kAlina);
            labels.clear();
            for (const CQueenDetailsPage::Field& field : details.Fields())
                labels.push_back(field.label);
            // Label 9232 is missing because Alina's description is empty. The other labels stay,
            // even though her mating text is empty too.
            EXPECT_EQ(labels, (std::vector<int>{9234, 9222, 9221, 9220}));
            EXPECT_EQ(details.Fields().front().value, LanguageText(9235)); // no colony
        },
        0, kAlba);
}

TEST_F(QueenBeeManagerTest, AddsAQueenBeeWithTheColonyAndMotherPickedInTheTree) {
    RunManager([&](Manager& dialog) {
        ClickOn(dialog.ButtonOf(Manager::kAddId));
        ASSERT_EQ(dialog.RightType(), PAGE_ADD_QUEEN_BEE);
        EXPECT_FALSE(dialog.ButtonOf(Manager::kAddId).IsVisible());
        EXPECT_TRUE(dialog.ButtonOf(Manager::kSaveId).IsVisible());
        // Belongs to the add page, so it must not be used once a successful save has brought back
        // the details page.
        auto& page = dynamic_cast<CQueenEditPage&>(*dialog.RightPage());
        platform::test::Pump();
        EXPECT_TRUE(page.Name().HasFocus());
        EXPECT_FALSE(dialog.ButtonOf(Manager::kSaveId).IsEnabled()); // she has no name yet
        TypeInto(page.Name(), u"Nova");
        EXPECT_TRUE(dialog.ButtonOf(Manager::kSaveId).IsEnabled());
        TypeInto(page.Fert(), u"open mated");
        page.Breed().SetCurSel(5);
        page.Date().SetTime(text::LocalMidnight(3, 6, 2025));
        EXPECT_FALSE(page.TakeFamily().GetCheck());
        // With the add page open, a click in the tree offers the item to the page as colony or
        // mother and does not leave the page.
        ClickPick(dialog, PICK_FAMILY, 2);
        // The colony shown beside its box is taken unless the user clears the box.
        EXPECT_TRUE(page.TakeFamily().GetCheck());
        ClickPick(dialog, PICK_QUEEN_BEE, kAlba);
        // Picking Alba sets the mother and leaves the colony at 2, although Alba herself belongs
        // to family 1.
        EXPECT_EQ(page.PickedFamily(), 2);
        EXPECT_EQ(page.PickedMother(), kAlba);
        EXPECT_TRUE(page.TakeFamily().GetCheck());
        EXPECT_FALSE(page.TakeMother().GetCheck());
        // Unlike the colony, the mother is not taken by default, so without this click Nova would
        // be saved without one.
        ClickOn(page.TakeMother());
        ClickOn(dialog.ButtonOf(Manager::kSaveId));
        EXPECT_EQ(dialog.RightType(), PAGE_DETAILS);
        // The new queen bee is selected in the tree and shown (the add page is gone).
        const TreePick selected = dialog.Selection();
        ASSERT_EQ(selected.kind, PICK_QUEEN_BEE);
        const int added = selected.id;
        // Iris has the highest id the fixture inserts, so a greater one shows that a new record
        // was made.
        ASSERT_GT(added, kIris);
        EXPECT_EQ(ShownDetails(dialog), added);
        // The picks arrive as mother 70000 and colony 2. The description was never typed and stays
        // empty, and she counts as alive.
        EXPECT_EQ(
            GetQueenBeeModel()->GetQueenBee(added),
            (QueenBeeInfo{u"Nova", u"", u"open mated", kAlba, 2, text::LocalMidnight(3, 6, 2025), false, 5}));
        EXPECT_EQ(GetQueenBeeModel()->GetDaughters(kAlba).count(added), 1u);
    });
    // The id found inside the steps is out of scope here. The new queen bee has the highest id, so
    // she is the last entry of the ordered collection.
    const int added = GetQueenBeeModel()->GetQueenBees().rbegin()->first;
    EXPECT_EQ(InFile(u"name||'/'||id_family||'/'||id_parent_queen_bee||'/'||breed||'/'||is_dead", added),
              u"Nova/2/70000/5/0");
    ReloadStores();
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(added).id_parent, kAlba);
}

// A queen bee and the mother picked for her are stored in one command: whichever of its statements
// fails, the page stays as typed and neither is stored; a save the page reports has stored both.
TEST_F(QueenBeeManagerTest, AQueenBeeAddedWithHerMotherIsStoredWholeOrNotAtAll) {
    // Asks the file itself, so a row left behind by a failed save is found even if the model does
    // not know it. The result is empty when there is no Nova.
    const auto novaInFile = [] {
        JournalConnection database;
        std::u16string found;
        database->ReadRows(u"SELECT id_parent_queen_bee FROM queen_bee WHERE name='Nova'",
                           [&](RowView row) { found = std::u16string(row[0]); });
        return found;
    };
    RunManager([&](Manager& dialog) {
        ClickOn(dialog.ButtonOf(Manager::kAddId));
        auto& page = dynamic_cast<CQueenEditPage&>(*dialog.RightPage());
        TypeInto(page.Name(), u"Nova");
        ClickPick(dialog, PICK_QUEEN_BEE, kAlba);
        ClickOn(page.TakeMother());
        // Each round makes a later request of the save fail, until one gets through. If a save
        // needed three requests, rounds 1 to 3 would fail and round 4 would end the loop.
        for (int failing = 1; dialog.RightType() == PAGE_ADD_QUEEN_BEE; ++failing) {
            // Stops a save that keeps failing from looping forever.
            ASSERT_LE(failing, 20) << "the save never went through";
            SCOPED_TRACE(failing);
            CRequestFault::FailRequest(failing);
            ClickOn(dialog.ButtonOf(Manager::kSaveId));
            // The fault is switched off before the checks, which read the database themselves.
            CRequestFault::FailRequest(0);
            // Skipped in the last round, when the save went through and the page has closed.
            if (dialog.RightType() == PAGE_ADD_QUEEN_BEE) {
                EXPECT_EQ(page.Name().GetText(), u"Nova");
                EXPECT_EQ(GetQueenBeeModel()->FindQueenBeeByPrefix(u"Nova"), 0);
                EXPECT_EQ(novaInFile(), u"");
            }
        }
        // The search gives 0 when no name fits, so a nonzero id means that the model has her.
        const int added = GetQueenBeeModel()->FindQueenBeeByPrefix(u"Nova");
        ASSERT_NE(added, 0);
        EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(added).id_parent, kAlba);
        EXPECT_EQ(novaInFile(), text::FromInt(kAlba));
    });
}

// The date picker cannot show a queen bee without a date: it shows today. Her change keeps her stored
// date unless the user picks a day.
TEST_F(QueenBeeManagerTest, AChangeKeepsTheStoredDateUnlessTheUserPicksADay) {
    // An empty date in the file is read as 0, the model's value for no date.
    Sql(u"UPDATE queen_bee SET date='' WHERE id_queen_bee=" + text::FromInt(kAlba));
    ReloadStores();
    ASSERT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).date, 0);
    // Opens Alba's change page, applies the edit, saves, and returns the time the date picker
    // showed just before the save.
    const auto change = [&](const std::function<void(CQueenEditPage&)>& edit) {
        std::int64_t shown = 0;
        RunManager(
            [&](Manager& dialog) {
                ClickOn(dialog.ButtonOf(Manager::kChangeId));
                auto& page = dynamic_cast<CQueenEditPage&>(*dialog.RightPage());
                edit(page);
                // Must be read before Save, after which the details page takes the place of this
                // one.
                shown = page.Date().GetTime();
                ClickOn(dialog.ButtonOf(Manager::kSaveId));
                EXPECT_EQ(dialog.RightType(), PAGE_DETAILS);
            },
            0, kAlba);
        return shown;
    };
    change([](CQueenEditPage& page) { TypeInto(page.Fert(), u"Re-"); });
    // rfind with position 0 matches at the start of the text only. It proves that the save went
    // through, so the unchanged date below is not just the result of a save that never happened.
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).fert.rfind(u"Re-", 0), 0u); // saved
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).date, 0);

    const std::int64_t picked = change([](CQueenEditPage& page) {
        // The click gives the picker the focus and the Up key then changes its date. Which day
        // comes out does not matter, as the picker's own value is compared with the stored one.
        ClickOn(page.Date());
        platform::test::Key(platform::VK_UP);
    });
    EXPECT_NE(picked, 0);
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).date, picked);
}

TEST_F(QueenBeeManagerTest, ASaveTheJournalRefusesKeepsThePageAsTyped) {
    for (const int button : {Manager::kAddId, Manager::kChangeId}) {
        RunManager(
            [&](Manager& dialog) {
                ClickOn(dialog.ButtonOf(button));
                const int pageType = dialog.RightType();
                auto& page = dynamic_cast<CQueenEditPage&>(*dialog.RightPage());
                ClickOn(page.Name());
                // The caret goes to the end, so the change page holds "AlbaNova" while the empty
                // add page holds just "Nova".
                platform::test::Key(platform::VK_END);
                platform::test::Type(u"Nova");
                const std::u16string typed = page.Name().GetText();
                // The first request of the save fails. The fault is cleared straight after the
                // click so that it cannot hit later work.
                CRequestFault::FailRequest(1);
                ClickOn(dialog.ButtonOf(Manager::kSaveId));
                CRequestFault::FailRequest(0);
                ASSERT_EQ(dialog.RightType(), pageType);
                // The same page object has to remain, not a new one filled with the same text.
                EXPECT_EQ(&page, dialog.RightPage());
                EXPECT_EQ(page.Name().GetText(), typed);
            },
            0, kAlba);
        // The old name covers the failed change, where the typed text was "AlbaNova"; the search
        // for "Nova" on the next line covers the failed add.
        EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).name, u"Alba");
        EXPECT_EQ(GetQueenBeeModel()->FindQueenBeeByPrefix(u"Nova"), 0);
    }
    // So does a new colony for her.
    RunManager(
        [&](Manager& dialog) {
            ClickOn(dialog.ButtonOf(Manager::kChangeFamilyId));
            ClickPick(dialog, PICK_FAMILY, 70001);
            CRequestFault::FailRequest(1);
            ClickOn(dialog.ButtonOf(Manager::kApplyLineageId));
            CRequestFault::FailRequest(0);
            // The change page stays open with the picked colony, so the user can press Apply again
            // without picking it a second time.
            ASSERT_EQ(dialog.LeftType(), PAGE_CHANGE_FAMILY);
            EXPECT_EQ(dynamic_cast<CLineageChangePage&>(*dialog.LeftPage()).NewFamily(), 70001);
        },
        0, kAlba);
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).id_family, 1);
}

TEST_F(QueenBeeManagerTest, ChangesTheQueenBeeShown) {
    RunManager(
        [&](Manager& dialog) {
            ClickOn(dialog.ButtonOf(Manager::kChangeId));
            ASSERT_EQ(dialog.RightType(), PAGE_CHANGE_QUEEN_BEE);
            auto& page = dynamic_cast<CQueenEditPage&>(*dialog.RightPage());
            EXPECT_EQ(page.Name().GetText(), u"Alba");
            // For the listed breeds the position in the list equals the stored number, here 3.
            EXPECT_EQ(page.Breed().GetCurSel(), 3);
            EXPECT_TRUE(page.Alive().GetCheck());
            EXPECT_EQ(page.Date().GetTime(), ParseDate(u"10.05.2023"));
            ClickOn(page.Name());
            platform::test::Key(platform::VK_END);
            platform::test::Type(u" II");
            // The box says alive while the record stores is_dead, so clearing it must store 1.
            ClickOn(page.Alive());
            ClickOn(dialog.ButtonOf(Manager::kSaveId));
            EXPECT_EQ(ShownDetails(dialog), kAlba);
            // The tree has to take the new name as well, with her item still selected.
            EXPECT_EQ(dialog.Tree().GetItemText(dialog.Tree().GetSelectedItem()), u"Alba II");
        },
        0, kAlba);
    const QueenBeeInfo alba = GetQueenBeeModel()->GetQueenBee(kAlba);
    EXPECT_EQ(alba.name, u"Alba II");
    EXPECT_TRUE(alba.is_dead);
    EXPECT_EQ(alba.id_parent, kGrace); // mother and family stay
    EXPECT_EQ(alba.id_family, 1);
    // Read from the file as name, dead, mother and family: 5 is Grace and 1 is Amber.
    EXPECT_EQ(InFile(u"name||'/'||is_dead||'/'||id_parent_queen_bee||'/'||id_family", kAlba),
              u"Alba II/1/5/1");
}

TEST_F(QueenBeeManagerTest, ChangesHerColonyAndHerMother) {
    RunManager(
        [&](Manager& dialog) {
            ClickOn(dialog.ButtonOf(Manager::kChangeFamilyId));
            ASSERT_EQ(dialog.LeftType(), PAGE_CHANGE_FAMILY);
            EXPECT_TRUE(dialog.ButtonOf(Manager::kApplyLineageId).IsEnabled());
            // 70001 is also Bella's id; the kind makes this pick a family.
            ClickPick(dialog, PICK_FAMILY, 70001);
            EXPECT_EQ(dynamic_cast<CLineageChangePage&>(*dialog.LeftPage()).NewFamily(), 70001);
            ClickOn(dialog.ButtonOf(Manager::kApplyLineageId));
            EXPECT_EQ(dialog.LeftType(), PAGE_LINEAGE);
            EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).id_family, 70001);

            // Picking the colony moved the tree's selection away from Alba, so she is selected
            // again before her mother is changed.
            ClickPick(dialog, PICK_QUEEN_BEE, kAlba);
            ClickOn(dialog.ButtonOf(Manager::kChangeMotherId));
            ASSERT_EQ(dialog.LeftType(), PAGE_CHANGE_MOTHER);
            EXPECT_FALSE(dialog.ButtonOf(Manager::kApplyLineageId).IsEnabled()); // she is selected herself
            ClickPick(dialog, PICK_QUEEN_BEE, 1);
            EXPECT_TRUE(dialog.ButtonOf(Manager::kApplyLineageId).IsEnabled());
            ClickOn(dialog.ButtonOf(Manager::kApplyLineageId));
            EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).id_parent, 1);
            // The new mother was the last pick in the tree, so the lineage now shows her and not
            // Alba.
            EXPECT_EQ(Lineage(dialog).GetId(), 1);
            EXPECT_EQ(GetQueenBeeModel()->GetDaughters(1).count(kAlba), 1u);
        },
        0, kAlba);
    EXPECT_EQ(InFile(u"id_family||'/'||id_parent_queen_bee", kAlba), u"70001/1");
    // After a reload the model holds what the file says, which shows that both changes were
    // written.
    ReloadStores();
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).id_parent, 1);
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).id_family, 70001);
}

// The descent stays a tree: neither she nor a descendant can become her mother.
TEST_F(QueenBeeManagerTest, AMotherFromHerOwnLineIsRefused) {
    RunManager(
        [&](Manager& dialog) {
            ClickOn(dialog.ButtonOf(Manager::kChangeMotherId));
            // Herself, her daughter and her granddaughter: the last one shows that the check
            // follows the line further than one generation.
            for (int descendant : {kAlba, kBella, kIris}) {
                ClickPick(dialog, PICK_QUEEN_BEE, descendant);
                EXPECT_FALSE(dialog.ButtonOf(Manager::kApplyLineageId).IsEnabled()) << descendant;
                // Apply is also called directly, so the refusal does not depend on the disabled
                // button alone.
                EXPECT_FALSE(dialog.LeftPage()->Apply());
                // The page says why, not only the grey button.
                EXPECT_TRUE(ShowsRefusal(*dialog.LeftPage())) << descendant;
            }
            ClickPick(dialog, PICK_QUEEN_BEE, kAlma);
            EXPECT_TRUE(dialog.ButtonOf(Manager::kApplyLineageId).IsEnabled());
            // The refusal has to disappear again once an allowed mother is picked.
            EXPECT_FALSE(ShowsRefusal(*dialog.LeftPage()));
            ClickOn(dialog.ButtonOf(Manager::kCancelLineageId));
        },
        0, kAlba);
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).id_parent, kGrace);
    // The page refuses without a message box. The empty list also means that the two boxes counted
    // below come from the store.
    EXPECT_TRUE(script.Boxes().empty());

    // Reached another way, the store refuses it with a message.
    EXPECT_FALSE(GetQueenBeeModel()->SetMother(kAlba, kIris));
    EXPECT_FALSE(GetQueenBeeModel()->SetMother(kAlba, kAlba));
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].text, LanguageText(9243));
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).id_parent, kGrace);
    EXPECT_EQ(InFile(u"id_parent_queen_bee", kAlba), u"5");
    // Iris descends from Alba, and Alma is not in that line, so this move creates no loop.
    EXPECT_TRUE(GetQueenBeeModel()->SetMother(kIris, kAlma)); // a queen of another line is fine
}

TEST_F(QueenBeeManagerTest, ADeleteAnsweredNoChangesNothingAndYesDeletes) {
    // A copy of the whole collection, so that a change to any queen bee would show in the
    // comparison, not just one to Alba or Alina.
    const auto before = GetQueenBeeModel()->GetQueenBees();
    RunManager(
        [&](Manager& dialog) {
            // The answer is queued before the click, because the question appears while the click
            // is being handled.
            script.QueueAnswer(platform::IDNO);
            ClickOn(dialog.ButtonOf(Manager::kDeleteId));
            EXPECT_EQ(ShownDetails(dialog), kAlba);
            ClickPick(dialog, PICK_QUEEN_BEE, kAlina);
            script.QueueAnswer(platform::IDNO);
            ClickOn(dialog.ButtonOf(Manager::kDeleteId));
        },
        0, kAlba);
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].text, LanguageText(8208) + u" 'Alba'.");
    EXPECT_EQ(script.Boxes()[0].caption, LanguageText(8457));
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBees(), before);
    // Twelve queen bees from the fixture and one from the seeded journal.
    EXPECT_EQ(FileValue(u"SELECT count(*) FROM queen_bee"), u"13");

    RunManager(
        [&](Manager& dialog) {
            script.QueueAnswer(platform::IDYES);
            ClickOn(dialog.ButtonOf(Manager::kDeleteId));
            EXPECT_EQ(FindPick(dialog.Tree(), {PICK_QUEEN_BEE, kAlina}), 0);
        },
        0, kAlina);
    // For an id that is gone the model returns a default QueenBeeInfo, so comparing with an empty
    // one tests for absence.
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlina), QueenBeeInfo{});
    EXPECT_EQ(FileValue(u"SELECT count(*) FROM queen_bee"), u"12");
}

// A breed the list does not offer stays hers when another field is changed; a listed breed picked
// instead is stored.
TEST_F(QueenBeeManagerTest, TheChangePageKeepsABreedTheListDoesNotOffer) {
    Sql(u"UPDATE queen_bee SET breed = 40 WHERE id_queen_bee = " + text::FromInt(kAlba));
    ReloadStores();
    // Opens Alba's change page, runs the given steps and saves; returning to the details page
    // shows that the save was accepted.
    const auto change = [&](const std::function<void(CQueenEditPage&)>& steps) {
        RunManager(
            [&](Manager& dialog) {
                ClickOn(dialog.ButtonOf(Manager::kChangeId));
                steps(dynamic_cast<CQueenEditPage&>(*dialog.RightPage()));
                ClickOn(dialog.ButtonOf(Manager::kSaveId));
                EXPECT_EQ(dialog.RightType(), PAGE_DETAILS);
            },
            0, kAlba);
    };
    change([](CQueenEditPage& page) {
        // The page shows a text made for the number 40, so the user sees that a value is stored
        // although the list lacks it.
        EXPECT_EQ(page.Breed().GetText(), UnlistedChoiceText(40));
        EXPECT_TRUE(
            platform::SaveScreenshot(*page.GetParent(), ScreenshotPath("queen-manager-unlisted-breed.png")));
        ClickOn(page.Fert());
        platform::test::Type(u"mated");
    });
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).breed, 40);
    // Her seeded text starts with a capital, "Mated", so a lower-case "mated" can only be the
    // typed text. That proves the save happened and the breed was kept through it.
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).fert.substr(0, 5), u"mated");
    change([](CQueenEditPage& page) { page.Breed().SetCurSel(2); });
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba).breed, 2);
    EXPECT_EQ(InFile(u"breed", kAlba), u"2");
}

// A reload of the journal from the file (after a recovery) fills the open manager's tree again; a page
// that changes a queen bee the file no longer has gives way to the viewing page.
TEST_F(QueenBeeManagerTest, AReloadOfTheJournalFillsTheOpenManagerAgain) {
    RunManager(
        [&](Manager& dialog) {
            // Both sides are put on a changing page, so the reload has to close two pages that
            // work on a queen bee who is about to vanish.
            ClickOn(dialog.ButtonOf(Manager::kChangeId));
            ClickOn(dialog.ButtonOf(Manager::kChangeMotherId));
            ASSERT_EQ(dialog.RightType(), PAGE_CHANGE_QUEEN_BEE);
            ASSERT_EQ(dialog.LeftType(), PAGE_CHANGE_MOTHER);
            // The edits go to the file behind the open manager; neither the model nor the tree
            // knows of them until the reload.
            Sql(u"UPDATE queen_bee SET name = 'Alma Rosa' WHERE id_queen_bee = " + text::FromInt(kAlma));
            Sql(u"DELETE FROM queen_bee WHERE id_queen_bee = " + text::FromInt(kAlba));
            ReloadJournalStores();
            // Lets the manager handle the messages the reload may have left before its tree and
            // pages are read.
            platform::test::Pump();
            EXPECT_EQ(FindPick(dialog.Tree(), {PICK_QUEEN_BEE, kAlba}), 0);
            const platform::TreeItem alma = FindPick(dialog.Tree(), {PICK_QUEEN_BEE, kAlma});
            ASSERT_NE(alma, 0);
            EXPECT_EQ(dialog.Tree().GetItemText(alma), u"Alma Rosa");
            EXPECT_EQ(dialog.RightType(), PAGE_DETAILS);
            EXPECT_EQ(dialog.LeftType(), PAGE_LINEAGE);
            // The buttons must follow the pages back to viewing: Add is offered again and Save is
            // hidden, as there is nothing left to save.
            EXPECT_TRUE(dialog.ButtonOf(Manager::kAddId).IsVisible());
            EXPECT_FALSE(dialog.ButtonOf(Manager::kSaveId).IsVisible());
        },
        0, kAlba);
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBee(kAlba), QueenBeeInfo{});
}

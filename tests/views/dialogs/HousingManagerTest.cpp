// SPDX-License-Identifier: GPL-3.0-or-later
#include "../JournalWindowFixture.h"
#include "DialogTestSupport.h"
#include "ScreenshotPath.h"
#include "core/Date.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "platform/MessageBox.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "views/dialogs/HousingDialog.h"
#include "views/dialogs/HousingManagerDialog.h"
#include "views/forms/FormTexts.h"
#include "views/journal/JournalWin.h"
#include "views/journal/TreeItemData.h"
#include "views/tables/ViewInspect.h"
#include "visual/LanguageText.h"

namespace {

using Manager = CHousingManagerDialog;

// The journal of the window tests with housings: three free ones whose names share a beginning, one of
// family Amber that two inspections name, and one with an id above 16 bits at family Birch.
class HousingManagerTest : public JournalWindowTest {
protected:
    // Builds the journal in the file first and opens the window last. The type tables are emptied
    // after SeedJournal, so the ids and list positions the tests name depend on the rows inserted
    // here alone.
    explicit HousingManagerTest(const std::u16string& language = {}) : JournalWindowTest(language) {
        SeedJournal();
        Sql(u"DELETE FROM type_housing"); // these types in place of a new journal's built-in ones
        Sql(u"DELETE FROM type_frame");
        Sql(u"INSERT INTO type_housing VALUES (0,''),(1,''),(2,'Warré')");
        Sql(u"INSERT INTO type_frame VALUES (0,''),(1,'')");
        // Family 0 is what makes a housing free. The free names go in as Alma, Alba, Alina, so a
        // list in id order would differ from the list by name that the first test expects.
        Sql(u"INSERT INTO housings(id_housing,name,id_family,type_housing,type_frame,is_delete) VALUES "
            u"(1,'Alma hive',0,1,1,0),(2,'Alba hive',0,0,0,0),(3,'Alina hive',0,2,0,0),(4,'Dadant "
            u"7',1,0,1,0),"
            u"(70000,'Langstroth 70000',2,1,0,0)");
        // Housing 4 gets a row in inspections 1 and 2 with an empty name_housing, so the name
        // shown for it has to come from its row in housings. The delete and rename tests build on
        // this.
        Sql(u"INSERT INTO "
            u"inspect(id_journal,id_housing,name_housing,honey,brood,open_brood,close_brood,goods_honey) "
            u"VALUES (1,4,'',5,4,2,2,0),(2,4,'',7,5,3,2,1)");
        // The rows above were written with SQL, behind the stores, so the stores read the file
        // again before the window is opened on them.
        ReloadStores();
        OpenJournal();
    }

    // Returns after the manager has closed, so checks placed behind the call see the final state.
    // The manager is the first dialog the script records; dialogs opened from it follow at index 1
    // and on.
    void RunManager(const std::function<void(Manager&)>& steps) {
        RunFromToolbar<Manager>(Journal(), script, CJournalWin::kHousingManagerCommand, steps);
        ASSERT_FALSE(script.Dialogs().empty());
        EXPECT_EQ(script.Dialogs().front(), LanguageText(8832));
    }

    // Finds the row by the housing id kept as item data, so the result does not depend on the
    // order or the text. A result of -1 means the housing is not in the free list, which the move
    // tests use as a check.
    static int IndexInList(Manager& dialog, int id_housing) {
        for (int i = 0; i < dialog.FreeList().GetCount(); ++i)
            if (dialog.FreeList().GetItemData(i) == id_housing)
                return i;
        return -1;
    }
    // Searches two levels: families below the root and housings below each family. The item data
    // joins kind and id, so family 4 and housing 4 are not mistaken for each other. The result is
    // 0 when nothing matches, and ClickTreeNode fails on that value before it clicks.
    static platform::TreeItem TreeItemOf(Manager& dialog, int kind, int id) {
        platform::Tree& tree = dialog.FamilyTree();
        const std::intptr_t wanted = MakeTreeItemData({kind, id});
        for (auto family = tree.GetChildItem(platform::TVI_ROOT); family;
             family = tree.GetNextSiblingItem(family)) {
            if (tree.GetItemData(family) == wanted)
                return family;
            for (auto housing = tree.GetChildItem(family); housing;
                 housing = tree.GetNextSiblingItem(housing))
                if (tree.GetItemData(housing) == wanted)
                    return housing;
        }
        return 0;
    }
    // Reads the family from the file, so a test can tell a move that was written from one that
    // changed just the model.
    static std::u16string FamilyInFile(int id_housing) {
        return FileValue(u"SELECT id_family FROM housings WHERE id_housing=" + text::FromInt(id_housing));
    }
};

} // namespace

TEST_F(HousingManagerTest, ListsFreeHousingsByNameAndFamiliesWithTheirHousings) {
    RunManager([&](Manager& dialog) {
        ASSERT_EQ(dialog.FreeList().GetCount(), 3);
        EXPECT_EQ(dialog.FreeList().GetItemText(0), u"Alba hive");
        EXPECT_EQ(dialog.FreeList().GetItemText(1), u"Alina hive");
        EXPECT_EQ(dialog.FreeList().GetItemText(2), u"Alma hive");
        EXPECT_NE(TreeItemOf(dialog, Manager::kHousingItem, 4), 0);
        // The id 70000 needs more than 16 bits: cut to 16 it would be 70000 - 65536 = 4464, and
        // the lookup by item data would find no such housing.
        EXPECT_EQ(dialog.FamilyTree().GetItemText(
                      dialog.FamilyTree().GetParentItem(TreeItemOf(dialog, Manager::kHousingItem, 70000))),
                  u"Birch");
        // Nothing is selected yet: nothing to change, delete or move.
        EXPECT_FALSE(dialog.ButtonOf(Manager::kChangeId).IsEnabled());
        EXPECT_FALSE(dialog.ButtonOf(Manager::kDeleteId).IsEnabled());
        EXPECT_FALSE(dialog.ButtonOf(Manager::kGiveId).IsEnabled());
        EXPECT_FALSE(dialog.ButtonOf(Manager::kFreeId).IsEnabled());
    });
}

TEST_F(HousingManagerTest, SearchSelectsTheFirstFreeHousingWhoseNameBeginsWithTheText) {
    RunManager([&](Manager& dialog) {
        const auto selected = [&] { return dialog.FreeList().GetItemText(dialog.FreeList().GetCurSel()); };
        // "Alm" fits one of the three free names, so the selection has to go to the last row, not
        // stay on the first.
        TypeInto(dialog.Search(), u"Alm");
        EXPECT_EQ(selected(), u"Alma hive");
        EXPECT_EQ(dialog.Detail(Manager::kNameId).GetText(), u"Alma hive");
        // Type 1 has an empty name in type_housing, so its label is expected from the language
        // texts. Type 2, checked further down, has a name of its own in the table and shows that.
        EXPECT_EQ(dialog.Detail(Manager::kHousingTypeId).GetText(), LanguageText(8737));
        // TypeInto clicked the search field, so the keys from here on go there without another
        // click. The text goes "Alm", "Al", "AlI", "AlIx", and each step searches with the whole
        // text.
        platform::test::Key(platform::VK_BACK);
        platform::test::Pump();
        EXPECT_EQ(selected(), u"Alba hive"); // "Al": the first of the three
        platform::test::Type(u"I");          // "AlI": case does not matter
        platform::test::Pump();
        EXPECT_EQ(selected(), u"Alina hive");
        EXPECT_EQ(dialog.Detail(Manager::kHousingTypeId).GetText(), u"Warré");
        platform::test::Type(u"x"); // no name begins so: the selection stays
        platform::test::Pump();
        EXPECT_EQ(selected(), u"Alina hive");
        // Enter after the search does not close the manager: it has no OK to give.
        platform::test::Key(platform::VK_RETURN);
        platform::test::Pump();
        EXPECT_FALSE(dialog.HasEnded());
        EXPECT_EQ(selected(), u"Alina hive");
    });
}

TEST_F(HousingManagerTest, MovesAHousingToAFamilyAndBack) {
    RunManager([&](Manager& dialog) {
        // The move needs both ends: the housing chosen in the list and the target family chosen in
        // the tree. The button is clicked after both, and ClickOn fails if it is still disabled.
        ClickListItem(dialog.FreeList(), IndexInList(dialog, 2));
        // The family id is above 16 bits as well: cut short, 70001 would become 4465, and the
        // checks of the model and the file below would show it.
        ClickTreeNode(dialog.FamilyTree(), TreeItemOf(dialog, Manager::kFamilyItem, 70001));
        ClickOn(dialog.ButtonOf(Manager::kGiveId));
        EXPECT_EQ(GetHousingModel()->GetHousing(2).id_family, 70001);
        EXPECT_EQ(FamilyInFile(2), u"70001");
        EXPECT_EQ(IndexInList(dialog, 2), -1);
        // The selection follows the housing into the tree. The click on the free button further
        // down relies on this, as nothing is selected again in between.
        EXPECT_EQ(dialog.FamilyTree().GetItemText(dialog.FamilyTree().GetSelectedItem()), u"Alba hive");
        EXPECT_EQ(dialog.ShownHousing(), 2);

        ClickOn(dialog.ButtonOf(Manager::kFreeId));
        EXPECT_EQ(GetHousingModel()->GetHousing(2).id_family, 0);
        EXPECT_EQ(FamilyInFile(2), u"0");
        EXPECT_EQ(TreeItemOf(dialog, Manager::kHousingItem, 2), 0);
        // After the way back the housing is selected in the free list, so the selection has
        // followed it in both directions.
        EXPECT_EQ(dialog.SelectedFreeHousing(), 2);

        // An id above 16 bits moves whole.
        ClickTreeNode(dialog.FamilyTree(), TreeItemOf(dialog, Manager::kHousingItem, 70000));
        EXPECT_EQ(dialog.Detail(Manager::kNameId).GetText(), u"Langstroth 70000");
        ClickOn(dialog.ButtonOf(Manager::kFreeId));
        EXPECT_EQ(dialog.SelectedFreeHousing(), 70000);
        EXPECT_EQ(FamilyInFile(70000), u"0");
    });
    // Drops what the model holds in memory and reads the file, so the last check proves that the
    // move of 70000 was stored.
    ReloadStores();
    EXPECT_EQ(GetHousingModel()->GetHousingsOfFamily(0).count(70000), 1u);
}

TEST_F(HousingManagerTest, EveryDeleteQuestionAnsweredNoChangesNothing) {
    // A copy of the model's housings from before the manager opens, compared as a whole at the
    // end, so a change to a housing the test does not name would show too.
    const auto housingsBefore = GetHousingModel()->GetHousings();
    RunManager([&](Manager& dialog) {
        ClickListItem(dialog.FreeList(), IndexInList(dialog, 2));
        // The answer has to be queued before the click, because the question appears and is
        // answered while the click is still being handled.
        script.QueueAnswer(platform::IDNO);
        ClickOn(dialog.ButtonOf(Manager::kDeleteId));
        ClickTreeNode(dialog.FamilyTree(), TreeItemOf(dialog, Manager::kHousingItem, 4));
        script.QueueAnswer(platform::IDNO);
        ClickOn(dialog.ButtonOf(Manager::kDeleteId));
        // A refused delete leaves the housing shown, so the user can go on with it.
        EXPECT_EQ(dialog.ShownHousing(), 4);
    });
    // One question for the free housing and one for the housing of a family. The texts are checked
    // in the order of the clicks, each with the name of its housing.
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[0].text, LanguageText(8208) + u" 'Alba hive'.");
    EXPECT_EQ(script.Boxes()[0].caption, LanguageText(8460));
    EXPECT_EQ(script.Boxes()[1].text, LanguageText(8208) + u" 'Dadant 7'.");
    EXPECT_EQ(GetHousingModel()->GetHousings(), housingsBefore);
    // Three free housings and two in families make five, none of them marked as deleted.
    EXPECT_EQ(FileValue(u"SELECT count(*) FROM housings WHERE is_delete=0"), u"5");
}

TEST_F(HousingManagerTest, DeletingAHousingThatInspectionsNameKeepsThoseInspectionsReadable) {
    RunManager([&](Manager& dialog) {
        ClickTreeNode(dialog.FamilyTree(), TreeItemOf(dialog, Manager::kHousingItem, 4));
        script.QueueAnswer(platform::IDYES);
        ClickOn(dialog.ButtonOf(Manager::kDeleteId));
        EXPECT_EQ(TreeItemOf(dialog, Manager::kHousingItem, 4), 0);
        EXPECT_EQ(dialog.ShownHousing(), 0);
        EXPECT_EQ(dialog.Detail(Manager::kNameId).GetText(), u"");
    });
    // The model answers for a deleted housing with an empty HousingInfo, while the row stays in
    // the file with is_delete set to 1. Removing the row instead would take away the name that the
    // inspections show.
    EXPECT_EQ(GetHousingModel()->GetHousing(4), HousingInfo{});
    EXPECT_EQ(FileValue(u"SELECT is_delete FROM housings WHERE id_housing=4"), u"1");
    // Run twice: first on the stores as the delete left them, then on stores read anew from the
    // file. Both have to give the name "Dadant 7" for housing 4 in inspections 1 and 2.
    const auto expectReadable = [] {
        for (int id_journal : {1, 2}) {
            const auto rows = GetInspectModel()->GetInspectHousings(id_journal);
            const auto dadant =
                std::find_if(rows.begin(), rows.end(), [](const auto& row) { return row.id_housing == 4; });
            // A fatal failure leaves just this lambda, but it comes before the iterator is used,
            // so end() is not dereferenced.
            ASSERT_NE(dadant, rows.end()) << id_journal;
            EXPECT_EQ(dadant->name, u"Dadant 7");
        }
        // The first row of inspection 1 belongs to another housing: its honey is 4, while the row
        // of housing 4 was stored with 5.
        EXPECT_EQ(GetInspectModel()->GetInspectHousings(1).front().honey, 4); // the other rows as they were
    };
    expectReadable();
    ReloadStores(); // as at the next start
    expectReadable();
}

TEST_F(HousingManagerTest, AddsAndChangesAHousingThroughTheHousingDialog) {
    RunManager([&](Manager& dialog) {
        // Queued before the click on the button, since that click opens the housing dialog and
        // returns after it has closed. The manager's own action is still running meanwhile, so the
        // two dialogs are nested.
        QueueSteps(script, [&](platform::Window& shown) {
            auto& housing = dynamic_cast<CHousingDialog&>(shown);
            EXPECT_FALSE(housing.OkButton().IsEnabled()); // no name yet
            EXPECT_EQ(housing.HousingTypes().GetCount(), 3);
            EXPECT_EQ(housing.HousingTypes().GetItemText(2), u"Warré");
            TypeInto(housing.Name(), u"Nucleus 1");
            // The fixture's type ids count up from 0, so list positions 2 and 1 are also the ids 2
            // and 1 expected below.
            housing.HousingTypes().SetCurSel(2);
            housing.FrameTypes().SetCurSel(1);
            ClickOn(housing.OkButton());
        });
        ClickOn(dialog.ButtonOf(Manager::kNewId));
        const int added = dialog.SelectedFreeHousing();
        ASSERT_NE(added, 0);
        // The fields are name, family, housing type and frame type, in that order. Family 0 means
        // that a housing added here starts out free.
        EXPECT_EQ(GetHousingModel()->GetHousing(added), (HousingInfo{u"Nucleus 1", 0, 2, 1, false}));
        // Joins the four columns with slashes, because FileValue gives back a single value.
        EXPECT_EQ(
            FileValue(u"SELECT name||'/'||id_family||'/'||type_housing||'/'||type_frame FROM housings WHERE "
                      u"id_housing=" +
                      text::FromInt(added)),
            u"Nucleus 1/0/2/1");

        // Change the housing of a family: the family stays.
        ClickTreeNode(dialog.FamilyTree(), TreeItemOf(dialog, Manager::kHousingItem, 4));
        QueueSteps(script, [&](platform::Window& shown) {
            auto& housing = dynamic_cast<CHousingDialog&>(shown);
            // The dialog opens with the stored values: housing 4 has housing type 0 and frame type
            // 1, which are also their list positions.
            EXPECT_EQ(housing.Name().GetText(), u"Dadant 7");
            EXPECT_EQ(housing.HousingTypes().GetCurSel(), 0);
            EXPECT_EQ(housing.FrameTypes().GetCurSel(), 1);
            ClickOn(housing.Name());
            // The click puts the caret near the start of the text; End moves it behind the "7", so
            // that typing "b" gives "Dadant 7b".
            platform::test::Key(platform::VK_END);
            platform::test::Type(u"b");
            housing.FrameTypes().SetCurSel(0);
            ClickOn(housing.OkButton());
        });
        ClickOn(dialog.ButtonOf(Manager::kChangeId));
        EXPECT_EQ(GetHousingModel()->GetHousing(4), (HousingInfo{u"Dadant 7b", 1, 0, 0, false}));
        EXPECT_EQ(dialog.Detail(Manager::kNameId).GetText(), u"Dadant 7b");
        EXPECT_EQ(FileValue(u"SELECT name||'/'||id_family FROM housings WHERE id_housing=4"), u"Dadant 7b/1");
    });
    // Index 0 is the manager itself. The dialog for a new housing and the one for a change are
    // told apart by their captions.
    EXPECT_EQ(script.Dialogs().at(1), LanguageText(8210));
    EXPECT_EQ(script.Dialogs().at(2), LanguageText(8211));
}

TEST_F(HousingManagerTest, CancelledHousingDialogChangesNothing) {
    const auto before = GetHousingModel()->GetHousings();
    RunManager([&](Manager& dialog) {
        QueueSteps(script, [&](platform::Window& shown) {
            // The typed name would be enough for OK, so it is the Cancel returned by QueueSteps
            // that keeps the housing from being added.
            TypeInto(dynamic_cast<CHousingDialog&>(shown).Name(), u"X");
        });
        ClickOn(dialog.ButtonOf(Manager::kNewId));
        EXPECT_EQ(dialog.FreeList().GetCount(), 3);
    });
    EXPECT_EQ(GetHousingModel()->GetHousings(), before);
}

// A changed housing keeps a housing or frame type the lists do not offer (a type deleted since, say);
// a listed type picked instead is stored.
TEST_F(HousingManagerTest, AChangedHousingKeepsATypeTheListsDoNotOffer) {
    // The lists offer housing types 0 to 2 and frame types 0 and 1, so 12 and 9 are in neither of
    // them.
    Sql(u"UPDATE housings SET type_housing = 12, type_frame = 9 WHERE id_housing = 1");
    ReloadStores();
    // Selects housing 1, opens the change dialog, runs the steps and confirms with OK. The row is
    // looked up on each call, because a change of name can move the housing within the list.
    const auto change = [&](Manager& dialog, const std::function<void(CHousingDialog&)>& steps) {
        ClickListItem(dialog.FreeList(), IndexInList(dialog, 1));
        QueueSteps(script, [&](platform::Window& shown) {
            auto& housing = dynamic_cast<CHousingDialog&>(shown);
            steps(housing);
            ClickOn(housing.OkButton());
        });
        ClickOn(dialog.ButtonOf(Manager::kChangeId));
    };
    RunManager([&](Manager& dialog) {
        change(dialog, [](CHousingDialog& housing) {
            EXPECT_EQ(housing.HousingTypes().GetText(), UnlistedChoiceText(12));
            EXPECT_EQ(housing.FrameTypes().GetText(), UnlistedChoiceText(9));
            EXPECT_TRUE(
                platform::SaveScreenshot(housing, ScreenshotPath("housing-dialog-unlisted-types.png")));
            ClickOn(housing.Name());
            platform::test::Key(platform::VK_END);
            platform::test::Type(u" 2");
        });
        // Just the name was edited, so 12 and 9 have to come through OK unchanged. A dialog that
        // fell back to a listed entry would store another type here.
        EXPECT_EQ(GetHousingModel()->GetHousing(1), (HousingInfo{u"Alma hive 2", 0, 12, 9, false}));
        // Position 2 is the type with id 2. The frame type is not touched, so its 9 stays beside
        // the new housing type, which gives "2/9" in the file.
        change(dialog, [](CHousingDialog& housing) { housing.HousingTypes().SetCurSel(2); });
    });
    EXPECT_EQ(GetHousingModel()->GetHousing(1), (HousingInfo{u"Alma hive 2", 0, 2, 9, false}));
    EXPECT_EQ(FileValue(u"SELECT type_housing||'/'||type_frame FROM housings WHERE id_housing=1"), u"2/9");
}

// The housing rows of an inspection show a housing by its name of now: renamed in the manager, it shows
// the new name in the inspections table at once, not after a restart.
TEST_F(HousingManagerTest, AHousingRenamedInTheManagerShowsItsNewNameInTheInspectionsTable) {
    ExpandPoint(1);
    ClickTreeItem({KIND_FAMILY, 1});
    auto* inspections = dynamic_cast<CViewInspect*>(Current());
    ASSERT_NE(inspections, nullptr);
    // Sets a period and applies it, so that the table holds the inspections this test reads before
    // a row is clicked.
    inspections->StartPicker().SetTime(ParseDate(u"01.05.2024"));
    inspections->EndPicker().SetTime(ParseDate(u"15.05.2024"));
    ClickAt(inspections->ApplyPeriodButton(), {10, 10});
    // Clicks an inspection just below the band of the grid and then reads the housing grid. The
    // click is part of the helper because the housing rows belong to the selected inspection, and
    // the refill after a change drops that selection.
    const auto housingNames = [&] {
        ClickAt(inspections->GridWindow(), {20, inspections->GridWindow().Grid().Drawer().BandHeight() + 21});
        std::vector<std::u16string> names;
        CTableDrawer& drawer = inspections->HousingGrid().Grid().Drawer();
        for (const auto& row : drawer.Rows())
            names.push_back(drawer.CellText(*row, CViewInspect::kHousingNameColumn));
        return names;
    };
    EXPECT_EQ(housingNames(), (std::vector<std::u16string>{u"Dadant 1", u"Dadant 7"}));
    RunManager([&](Manager& dialog) {
        ClickTreeNode(dialog.FamilyTree(), TreeItemOf(dialog, Manager::kHousingItem, 4));
        QueueSteps(script, [&](platform::Window& shown) {
            auto& housing = dynamic_cast<CHousingDialog&>(shown);
            ClickOn(housing.Name());
            platform::test::Key(platform::VK_END);
            platform::test::Type(u" blue");
            ClickOn(housing.OkButton());
        });
        ClickOn(dialog.ButtonOf(Manager::kChangeId));
    });
    // Lets the waiting messages run, so that the view is checked after its refill.
    platform::test::Pump();
    // The table refilled after the change: no row is selected, and so no housing rows are shown.
    EXPECT_EQ(inspections->GridWindow().SelectedRow(), nullptr);
    EXPECT_TRUE(inspections->HousingGrid().Grid().Drawer().Rows().empty());
    EXPECT_EQ(housingNames(), (std::vector<std::u16string>{u"Dadant 1", u"Dadant 7 blue"}));
    // Inspection 2 names housing 4 too, and its row there gives the new name as well.
    EXPECT_EQ(GetInspectModel()->GetInspectHousings(2).back().name, u"Dadant 7 blue");
}

// A reload of the journal from the file (after a recovery) fills the open manager again.
TEST_F(HousingManagerTest, AReloadOfTheJournalFillsTheOpenManagerAgain) {
    RunManager([&](Manager& dialog) {
        ClickListItem(dialog.FreeList(), IndexInList(dialog, 2));
        // Housing 2 has to be on show before it disappears from the journal; otherwise the empty
        // details at the end would prove nothing.
        ASSERT_EQ(dialog.ShownHousing(), 2);
        // Adds, deletes and renames a housing directly in the file, which the open manager does
        // not learn of until the stores are reloaded. The three changes cover a new row in the
        // list, a row that goes, and a new text in the tree.
        Sql(u"INSERT INTO housings(id_housing,name,id_family,type_housing,type_frame,is_delete) VALUES "
            u"(7,'Aster hive',0,0,0,0)");
        Sql(u"UPDATE housings SET is_delete = 1 WHERE id_housing = 2");
        Sql(u"UPDATE housings SET name = 'Dadant 8' WHERE id_housing = 4");
        ReloadJournalStores();
        platform::test::Pump();
        EXPECT_NE(IndexInList(dialog, 7), -1);
        EXPECT_EQ(IndexInList(dialog, 2), -1);
        EXPECT_EQ(dialog.FamilyTree().GetItemText(TreeItemOf(dialog, Manager::kHousingItem, 4)), u"Dadant 8");
        // The housing shown is gone: nothing is shown.
        EXPECT_EQ(dialog.ShownHousing(), 0);
        EXPECT_EQ(dialog.Detail(Manager::kNameId).GetText(), u"");
    });
}

namespace {
// The suffix goes into the names of the pictures and also names the test instance, so it has to be
// unique and made of letters, digits or underscores, as GoogleTest demands.
struct Language {
    std::u16string name;
    std::string suffix;
};

class HousingScreenshots : public HousingManagerTest, public testing::WithParamInterface<Language> {
protected:
    // GetParam is static, so it can be called here although the parameter interface is constructed
    // after HousingManagerTest.
    HousingScreenshots() : HousingManagerTest(GetParam().name) {}
};
} // namespace

// The manager with a housing of a family shown, and the housing dialog changing it; every label and
// button text fits its control.
TEST_P(HousingScreenshots, ManagerAndHousingDialog) {
    const std::string suffix = GetParam().suffix;
    const platform::Font& font = platform::Dialog::DialogFont();
    RunManager([&](Manager& dialog) {
        ClickTreeNode(dialog.FamilyTree(), TreeItemOf(dialog, Manager::kHousingItem, 4));
        ClickListItem(dialog.FreeList(), 0);
        platform::test::Pump();
        EXPECT_TRUE(platform::SaveScreenshot(dialog, ScreenshotPath("housing-manager-" + suffix + ".png")));
        // The ids are converted to int because a braced list in a range-for needs one element
        // type.
        for (int id :
             {int{Manager::kNewId}, int{Manager::kChangeId}, int{Manager::kDeleteId}, int{platform::IDOK}})
            ExpectFits(dialog.ButtonOf(id), dialog.ButtonOf(id).GetText(), font, 8);
        QueueSteps(script, [&](platform::Window& shown) {
            platform::test::Pump();
            EXPECT_TRUE(platform::SaveScreenshot(shown, ScreenshotPath("housing-dialog-" + suffix + ".png")));
            auto& housing = dynamic_cast<CHousingDialog&>(shown);
            // The labels are measured as texts, not through their controls: each has to fit the
            // width that DialogRect gives for 84, without extra padding.
            for (int label : {8209, 4610, 4611})
                EXPECT_LE(font.Measure(LanguageText(label)).width,
                          platform::Dialog::DialogRect(7, 7, 84, 12).Width());
            ExpectFits(housing.OkButton(), LanguageText(2), font, 8);
        });
        ClickOn(dialog.ButtonOf(Manager::kChangeId));
    });
}

// The generator puts the suffix at the end of the test name, as in
// BothLanguages/HousingScreenshots.ManagerAndHousingDialog/ru.
INSTANTIATE_TEST_SUITE_P(BothLanguages, HousingScreenshots,
                         testing::Values(Language{u"Русский", "ru"}, Language{u"English", "en"}),
                         [](const testing::TestParamInfo<Language>& info) { return info.param.suffix; });

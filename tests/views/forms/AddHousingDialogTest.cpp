// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/dialogs/AddHousingDialog.h"

#include "Database/Database.h"
#include "FormFixture.h"
#include "ScreenshotPath.h"
#include "core/Text.h"
#include "dialogs/DialogTestSupport.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/Screenshot.h"
#include "platform/TestInput.h"
#include "views/forms/InspectForms.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewTable.h"
#include "visual/LanguageText.h"

using Dialog = CAddHousingDialog;

// Each test starts in the form for a new inspection of family 2 and opens the dialog from the
// form's housings section. A housing confirmed in the dialog becomes a block of the form, and
// nothing reaches the file until the form is saved. The tests therefore look at three places in
// turn: the dialog, the form's blocks, and the model with the file.
class AddHousingDialogTest : public FormTest {
protected:
    void SetUp() override {
        // Housings 5 and 6 are free and 9 belongs to family 1, while the form is for family 2. The
        // list page has to offer them whatever their family.
        Sql(u"INSERT INTO housings(id_housing,name,id_family,type_housing,type_frame,is_delete) "
            u"VALUES (5,'Hive 7',0,1,1,0),(6,'Hive 8',0,1,1,0),(9,'Apple box',1,2,1,0)");
        Sql(u"DELETE FROM type_housing"); // these types in place of a new journal's built-in ones
        Sql(u"DELETE FROM type_frame");
        Sql(u"INSERT INTO type_housing(id_type,name) VALUES (1,'Dadant'),(2,'Langstroth'),(3,'Warre')");
        Sql(u"INSERT INTO type_frame(id_type,name) VALUES (1,'435x300'),(2,'435x230'),(3,'300x435')");
        SeedJournal();
        OpenJournal();
        ExpandPoint(1);
        ClickTreeItem({KIND_FAMILY, 2});
        ClickTableButton(CViewTable::kAddButton);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on
        // this view.
        ASSERT_NE(CurrentAs<CAddInspectView>(), nullptr);
    }
    // Opens the dialog from the housings section and runs the action in it.
    void WithDialog(const std::function<void(Dialog&)>& action) {
        // Shows that the dialog really opened. Without it, a button that opened nothing would
        // leave the checks inside the action unrun and the test would pass. The flag is set behind
        // the action, so it stays false if the action throws.
        bool ran = false;
        script.QueueDialog([&](platform::Window& window) {
            action(dynamic_cast<Dialog&>(window));
            ran = true;
            // Ends with Cancel, so a test that uses this helper just looks at the dialog and adds
            // no block to the form.
            return platform::IDCANCEL;
        });
        ClickSectionButton(CAddChangeInspectView::kHousingsRow);
        EXPECT_TRUE(ran);
    }
};

TEST_F(AddHousingDialogTest, OkIsEnabledOnTheNamePagesOnlyWhileANameIsTyped) {
    WithDialog([](Dialog& dialog) {
        EXPECT_EQ(dialog.GetText(), LanguageText(text_id::kAddHousingCaption));
        EXPECT_EQ(dialog.OkButton().GetText(), LanguageText(text_id::kAdd));
        ASSERT_EQ(dialog.Tabs().GetItemCount(), 3);
        EXPECT_EQ(dialog.Tabs().GetItemText(2), LanguageText(text_id::kUnrecordedHousingTab));
        EXPECT_EQ(dialog.CurrentPage(), Dialog::PAGE_NEW);
        EXPECT_FALSE(dialog.OkButton().IsEnabled());
        // Enter asks for OK, which a disabled button does not give: the dialog goes on.
        platform::test::Click(dialog.NameEdit(), {5, 5});
        platform::test::Key(platform::VK_RETURN, u'\r');
        platform::test::Pump();
        EXPECT_TRUE(dialog.Exists());
        // This page needs no typed name, because its first housing is selected from the start.
        ChooseHousingPage(dialog, Dialog::PAGE_EXISTING);
        EXPECT_TRUE(dialog.OkButton().IsEnabled());
        ChooseHousingPage(dialog, Dialog::PAGE_UNRECORDED);
        EXPECT_FALSE(dialog.OkButton().IsEnabled());
        TypeHousingName(dialog, u"x");
        EXPECT_TRUE(dialog.OkButton().IsEnabled());
        // The "x" was typed on the page for an unrecorded housing. OK is enabled here too, since
        // the two name pages share one text.
        ChooseHousingPage(dialog, Dialog::PAGE_NEW);
        EXPECT_TRUE(dialog.OkButton().IsEnabled());
        // Clicks to the right of the single letter, so that Backspace removes it and the name is
        // empty again.
        platform::test::Click(dialog.NameEdit(), {20, 5});
        platform::test::Key(platform::VK_BACK);
        platform::test::Pump();
        EXPECT_FALSE(dialog.OkButton().IsEnabled());
    });
    EXPECT_TRUE(CurrentAs<CAddInspectView>()->Blocks().empty());
}

TEST_F(AddHousingDialogTest, PagesListTheTypesAndEveryHousingAndTypingSelectsByName) {
    WithDialog([](Dialog& dialog) {
        const auto housingTypes = GetHousingModel()->GetTypes(false);
        ASSERT_EQ(housingTypes.size(), 3u);
        ASSERT_EQ(dialog.HousingTypes().GetCount(), static_cast<int>(housingTypes.size()));
        EXPECT_EQ(dialog.HousingTypes().GetItemText(0), housingTypes.begin()->second);
        EXPECT_EQ(dialog.HousingTypes().GetCurSel(), 0);
        // GetTypes gives the frame types for true and the housing types for false.
        EXPECT_EQ(dialog.FrameTypes().GetCount(), static_cast<int>(GetHousingModel()->GetTypes(true).size()));

        ChooseHousingPage(dialog, Dialog::PAGE_EXISTING);
        platform::ListBox& list = dialog.List();
        ASSERT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetItemText(0), u"Hive 7");
        // The item data is the housing id. "Apple box" comes last, behind both hives, so this list
        // is not sorted by name as the manager's is.
        EXPECT_EQ(list.GetItemData(2), 9);
        EXPECT_EQ(list.GetCurSel(), 0);
        // Matches the beginning of "Apple box" without regard to case and moves the selection from
        // row 0 to row 2.
        TypeHousingName(dialog, u"APP");
        EXPECT_EQ(list.GetCurSel(), 2);
        // Three presses, one for each letter of "APP", so that the next name starts in an empty
        // field.
        platform::test::Key(platform::VK_BACK);
        platform::test::Key(platform::VK_BACK);
        platform::test::Key(platform::VK_BACK);
        TypeHousingName(dialog, u"hive 7");
        EXPECT_EQ(list.GetCurSel(), 0);
    });
}

TEST_F(AddHousingDialogTest, TheNewHousingIsStoredWithTheInspectionAndItsChosenTypes) {
    script.QueueDialog([](platform::Window& window) {
        auto& dialog = dynamic_cast<Dialog&>(window);
        TypeHousingName(dialog, u"Warre 1");
        // Neither choice is the first entry, so a dialog that ignored the selection would store
        // other types than those expected below.
        dialog.HousingTypes().SetCurSel(1);
        dialog.FrameTypes().SetCurSel(2);
        return ClickHousingOk(dialog);
    });
    // Taken before the dialog opens, to show that its OK alone adds nothing to the model.
    const auto housings = GetHousingModel()->GetHousings();
    ClickSectionButton(CAddChangeInspectView::kHousingsRow);
    ASSERT_EQ(CurrentAs<CAddInspectView>()->Blocks().size(), 1u);
    EXPECT_EQ(Form().Form().ItemCaption(CAddChangeInspectView::BlockRow(1, 0)), u"Warre 1");
    // Nothing is written before the inspection is saved.
    EXPECT_EQ(GetHousingModel()->GetHousings(), housings);

    ClickFormButton(CFormWindow::kSaveButton);
    ExpectBrowsingView();
    const auto inspections = GetInspectModel()->GetInspectionsOfFamily(2);
    // The last key of the ordered result is taken as the inspection just stored.
    const auto rows = GetInspectModel()->GetInspectHousings(inspections.rbegin()->first);
    ASSERT_EQ(rows.size(), 1u);
    const HousingInfo housing = GetHousingModel()->GetHousing(rows[0].id_housing);
    EXPECT_EQ(housing.name, u"Warre 1");
    // The inspection is of family 2, yet the new housing is stored as a free one.
    EXPECT_EQ(housing.id_family, 0);
    // Turns list positions back into ids. The types are numbered from 1, so position 1 of the
    // housing types is id 2 and position 2 of the frame types is id 3.
    EXPECT_EQ(housing.type_housing, std::next(GetHousingModel()->GetTypes(false).begin(), 1)->first);
    EXPECT_EQ(housing.type_frame, std::next(GetHousingModel()->GetTypes(true).begin(), 2)->first);
    EXPECT_EQ(FileValue(u"SELECT name FROM housings WHERE id_housing = " + text::FromInt(rows[0].id_housing)),
              u"Warre 1");
}

// Whichever statement of the save fails, neither the new housing nor the inspection is left; the form
// stays as typed, and the next save stores both.
TEST_F(AddHousingDialogTest, ANewHousingIsStoredAllOrNothingWithTheInspection) {
    script.QueueDialog([](platform::Window& window) {
        auto& dialog = dynamic_cast<Dialog&>(window);
        TypeHousingName(dialog, u"Warre 2");
        return ClickHousingOk(dialog);
    });
    ClickSectionButton(CAddChangeInspectView::kHousingsRow);
    // The state to return to after a failed save. It is taken with the new housing already in the
    // form, as that alone must not have changed the model or the file.
    const auto housings = GetHousingModel()->GetHousings();
    const auto inspections = GetInspectModel()->GetInspectionsOfFamily(2);
    const std::u16string housingsInFile = FileValue(u"SELECT count(*) FROM housings");
    int failing = 1;
    // Makes the first statement of the save fail, then the second, and so on, until a save gets
    // through. If a save ran three statements, the loop would leave at 4. The bound ends the loop
    // if no save succeeds, and the check for the browsing view then fails.
    for (; failing < 40; ++failing) {
        // The boxes are cleared on each round, so the count of one below belongs to this save
        // alone.
        script.ClearBoxes();
        CRequestFault::FailRequest(failing);
        ClickFormButton(CFormWindow::kSaveButton);
        // Disarmed before the checks, because FileValue runs a request of its own that the fault
        // could hit instead.
        CRequestFault::FailRequest(0);
        platform::test::Pump();
        if (CurrentAs<CAddInspectView>() == nullptr)
            break; // stored: the armed statement came after the save's
        SCOPED_TRACE(failing);
        EXPECT_EQ(script.Boxes().size(), 1u);
        EXPECT_EQ(GetHousingModel()->GetHousings(), housings);
        EXPECT_EQ(GetInspectModel()->GetInspectionsOfFamily(2), inspections);
        EXPECT_EQ(FileValue(u"SELECT count(*) FROM housings"), housingsInFile);
    }
    EXPECT_GT(failing, 3); // the housing, the inspection and its row at least
    ExpectBrowsingView();
    // Exactly one more of each: the failed rounds before have left no housing and no inspection
    // behind.
    EXPECT_EQ(GetHousingModel()->GetHousings().size(), housings.size() + 1);
    EXPECT_EQ(GetInspectModel()->GetInspectionsOfFamily(2).size(), inspections.size() + 1);
}

// The new housing goes with the inspection: cancelling either form leaves none behind.
TEST_F(AddHousingDialogTest, CancellingTheInspectionLeavesNoNewHousing) {
    const auto housings = GetHousingModel()->GetHousings();
    const std::u16string housingsInFile = FileValue(u"SELECT count(*) FROM housings");
    for (const int action : {NAV_ADD_INSPECT, NAV_CHANGE_INSPECT}) {
        SCOPED_TRACE(action);
        // The last argument depends on the action: the family, 2, for a new inspection, and the
        // inspection, 3, for a change.
        Journal().SendMsg(UM_NAVIGATE, action, action == NAV_ADD_INSPECT ? 2 : 3);
        platform::test::Pump();
        script.QueueDialog([](platform::Window& window) {
            auto& dialog = dynamic_cast<Dialog&>(window);
            TypeHousingName(dialog, u"Warre 3");
            return ClickHousingOk(dialog);
        });
        ClickSectionButton(CAddChangeInspectView::kHousingsRow);
        // Cast to the common base, since the loop goes through the form for adding as well as the
        // one for changing.
        ASSERT_EQ(dynamic_cast<CAddChangeInspectView&>(Form()).Blocks().size(), 1u);
        ClickFormButton(CFormWindow::kCancelButton);
        ExpectBrowsingView();
        EXPECT_EQ(GetHousingModel()->GetHousings(), housings);
        EXPECT_EQ(FileValue(u"SELECT count(*) FROM housings"), housingsInFile);
    }
}

TEST_F(AddHousingDialogTest, TheListPageSearchesWithItsOwnTextAndSelectsNothingWhenNoNameMatches) {
    WithDialog([](Dialog& dialog) {
        TypeHousingName(dialog, u"Langstroth 9"); // a new housing's name
        ChooseHousingPage(dialog, Dialog::PAGE_EXISTING);
        EXPECT_EQ(dialog.NameEdit().GetText(), u"");
        // The text typed for a new housing does not search this list, so the first housing is
        // selected as on a fresh page.
        EXPECT_EQ(dialog.List().GetCurSel(), 0);
        TypeHousingName(dialog, u"Hive 9");
        // No housing is called "Hive 9", so the selection is cleared. The manager's search
        // differs: there an unmatched text leaves the selection as it was.
        EXPECT_EQ(dialog.List().GetCurSel(), -1);
        EXPECT_TRUE(platform::SaveScreenshot(dialog, ScreenshotPath("add-housing-list-no-match.png")));
        EXPECT_FALSE(dialog.OkButton().IsEnabled());
        // Enter asks for OK, which adds nothing without a housing selected.
        platform::test::Key(platform::VK_RETURN, u'\r');
        platform::test::Pump();
        EXPECT_FALSE(dialog.HasEnded());
        // A click on a housing is a choice again.
        ClickListItem(dialog.List(), 1);
        EXPECT_EQ(dialog.List().GetCurSel(), 1);
        EXPECT_TRUE(dialog.OkButton().IsEnabled());
        // Each page finds its own text again.
        ChooseHousingPage(dialog, Dialog::PAGE_UNRECORDED);
        // The page for an unrecorded housing shows the text typed on the page for a new one, while
        // "Hive 9" stays with the list.
        EXPECT_EQ(dialog.NameEdit().GetText(), u"Langstroth 9");
        ChooseHousingPage(dialog, Dialog::PAGE_EXISTING);
        EXPECT_EQ(dialog.NameEdit().GetText(), u"Hive 9");
        // Coming back searches again with the page's own text, so the row clicked before is no
        // longer selected.
        EXPECT_EQ(dialog.List().GetCurSel(), -1);
    });
    EXPECT_TRUE(CurrentAs<CAddInspectView>()->Blocks().empty());
}

// A housing has one block in an inspection: the list offers only the housings it does not have yet, in
// a new inspection and in a stored one alike.
TEST_F(AddHousingDialogTest, TheListLeavesOutTheHousingsTheInspectionHas) {
    // Gives the stored inspection 3 a block for housing 6, "Hive 8". It is written with SQL, so
    // the stores are reloaded afterwards.
    Sql(u"INSERT INTO "
        u"inspect(id_journal,id_housing,name_housing,honey,brood,open_brood,close_brood,goods_honey) "
        u"VALUES (3,6,'',1,1,0,0,0)");
    ReloadStores();
    // Opens the dialog, collects the names on the list page and cancels, so it can be called
    // repeatedly without changing the form.
    const auto listed = [this] {
        std::vector<std::u16string> names;
        WithDialog([&](Dialog& dialog) {
            ChooseHousingPage(dialog, Dialog::PAGE_EXISTING);
            for (int i = 0; i < dialog.List().GetCount(); ++i)
                names.push_back(dialog.List().GetItemText(i));
        });
        return names;
    };
    const auto pickHive7 = [](platform::Window& window) {
        auto& dialog = dynamic_cast<Dialog&>(window);
        ChooseHousingPage(dialog, Dialog::PAGE_EXISTING);
        TypeHousingName(dialog, u"Hive 7");
        return ClickHousingOk(dialog);
    };
    script.QueueDialog(pickHive7);
    ClickSectionButton(CAddChangeInspectView::kHousingsRow);
    ASSERT_EQ(CurrentAs<CAddInspectView>()->Blocks().size(), 1u);
    // "Hive 7" is left out although its block is not saved yet. "Hive 8" is still offered, as the
    // inspection that has it is another one.
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"Hive 8", u"Apple box"}));

    // Cancelling drops the block for "Hive 7", so the housing is free to be offered again in the
    // form opened next.
    ClickFormButton(CFormWindow::kCancelButton);
    ExpectBrowsingView();
    Journal().SendMsg(UM_NAVIGATE, NAV_CHANGE_INSPECT, 3);
    platform::test::Pump();
    ASSERT_NE(CurrentAs<CChangeInspectView>(), nullptr);
    // Now the stored inspection counts: its "Hive 8" is missing from the list and "Hive 7" is
    // back.
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"Hive 7", u"Apple box"}));
}

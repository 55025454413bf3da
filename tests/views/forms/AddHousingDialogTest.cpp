#include "views/dialogs/AddHousingDialog.h"

#include "Database/Database.h"
#include "FormFixture.h"
#include "journal/stores/HousingModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"
#include "views/forms/InspectForms.h"
#include "views/tables/ViewTable.h"
#include "visual/LanguageText.h"

using Dialog = CAddHousingDialog;

class AddHousingDialogTest : public FormTest {
protected:
    void SetUp() override {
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
        ASSERT_NE(CurrentAs<CAddInspectView>(), nullptr);
    }
    // Opens the dialog from the housings section and runs the action in it.
    void WithDialog(const std::function<void(Dialog&)>& action) {
        bool ran = false;
        script.QueueDialog([&](platform::Window& window) {
            action(dynamic_cast<Dialog&>(window));
            ran = true;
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
        ChooseHousingPage(dialog, Dialog::PAGE_EXISTING);
        EXPECT_TRUE(dialog.OkButton().IsEnabled());
        ChooseHousingPage(dialog, Dialog::PAGE_UNRECORDED);
        EXPECT_FALSE(dialog.OkButton().IsEnabled());
        TypeHousingName(dialog, u"x");
        EXPECT_TRUE(dialog.OkButton().IsEnabled());
        ChooseHousingPage(dialog, Dialog::PAGE_NEW);
        EXPECT_TRUE(dialog.OkButton().IsEnabled());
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
        EXPECT_EQ(dialog.FrameTypes().GetCount(), static_cast<int>(GetHousingModel()->GetTypes(true).size()));

        ChooseHousingPage(dialog, Dialog::PAGE_EXISTING);
        platform::ListBox& list = dialog.List();
        ASSERT_EQ(list.GetCount(), 3);
        EXPECT_EQ(list.GetItemText(0), u"Hive 7");
        EXPECT_EQ(list.GetItemData(2), 9);
        EXPECT_EQ(list.GetCurSel(), 0);
        TypeHousingName(dialog, u"APP");
        EXPECT_EQ(list.GetCurSel(), 2);
        platform::test::Key(platform::VK_BACK);
        platform::test::Key(platform::VK_BACK);
        platform::test::Key(platform::VK_BACK);
        TypeHousingName(dialog, u"hive 7");
        EXPECT_EQ(list.GetCurSel(), 0);
    });
}

TEST_F(AddHousingDialogTest, TheNewHousingPageStoresTheChosenTypes) {
    script.QueueDialog([](platform::Window& window) {
        auto& dialog = dynamic_cast<Dialog&>(window);
        TypeHousingName(dialog, u"Warre 1");
        dialog.HousingTypes().SetCurSel(1);
        dialog.FrameTypes().SetCurSel(2);
        return ClickHousingOk(dialog);
    });
    ClickSectionButton(CAddChangeInspectView::kHousingsRow);
    const auto& blocks = CurrentAs<CAddInspectView>()->Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    const HousingInfo housing = GetHousingModel()->GetHousing(blocks[0].id_housing);
    EXPECT_EQ(housing.name, u"Warre 1");
    EXPECT_EQ(housing.id_family, 0);
    EXPECT_EQ(housing.type_housing, std::next(GetHousingModel()->GetTypes(false).begin(), 1)->first);
    EXPECT_EQ(housing.type_frame, std::next(GetHousingModel()->GetTypes(true).begin(), 2)->first);
}

TEST_F(AddHousingDialogTest, ANewHousingThatCannotBeStoredKeepsTheDialogOpen) {
    bool stillOpen = false;
    script.QueueDialog([&](platform::Window& window) {
        auto& dialog = dynamic_cast<Dialog&>(window);
        TypeHousingName(dialog, u"Warre 2");
        CRequestFault::FailRequest(1);
        ClickHousingOk(dialog);
        CRequestFault::FailRequest(0);
        stillOpen = dialog.Exists() && dialog.NameEdit().GetText() == u"Warre 2";
        return platform::IDCANCEL;
    });
    const auto housings = GetHousingModel()->GetHousings();
    ClickSectionButton(CAddChangeInspectView::kHousingsRow);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(script.Boxes().size(), 1u);
    EXPECT_TRUE(CurrentAs<CAddInspectView>()->Blocks().empty());
    EXPECT_EQ(GetHousingModel()->GetHousings(), housings);
}

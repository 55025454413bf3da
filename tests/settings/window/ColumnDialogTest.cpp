// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/window/ColumnDialog.h"

#include "SettingsWindowFixture.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"
#include "settings/store/SettingsServices.h"
#include "settings/window/SettingsWin.h"
#include "visual/LanguageText.h"
#include "visual/controls/ListState.h"

namespace {

// Drives the dialog that adds a user column to the family page, from the page's add button to the
// stored field. A handler queued in script works the dialog while it is open, so it has to be
// queued before add_column is clicked, and the code after that click sees the dialog's result. An
// accepted column first stands in the page's list as a pending change; the apply button then
// writes it to the field store, which the tests read back.
constexpr int kFamilyItem = 2;
// A table number for ReadUserFields, not a row of the settings list; it shares its value with
// kFamilyItem but not its meaning.
constexpr int kFamilyTable = 2;

// The type each entry of the dialog's type list stands for.
int TypeOfText(const std::u16string& text) {
    // The dialog shows translated texts, so the match goes through LanguageText in the current
    // language: the text of kFieldTypeReal gives 3.
    const std::pair<TextId, int> types[] = {{text_id::kFieldTypeText, 1},
                                            {text_id::kFieldTypeInteger, 2},
                                            {text_id::kFieldTypeReal, 3},
                                            {text_id::kFieldTypeFlag, 4},
                                            {text_id::kFieldTypeDate, 5}};
    for (const auto& [id, type] : types)
        if (LanguageText(id) == text)
            return type;
    // 0 is no type's number, so a caller can tell an unknown text from a match.
    return 0;
}

// Reads the store anew at each call, so the same expression shows the state before and after an
// apply.
std::vector<UserField> FamilyFields() {
    return GetSettingsServices().userFields->ReadUserFields(kFamilyTable);
}

} // namespace

// Takes one dialog through an empty name, a name typed and erased, and a name accepted. The type
// list is left alone, so the stored type is the default.
TEST_F(SettingsWindowTest, ColumnDialogKeepsOkDisabledWhileTheNameIsEmptyAndGivesTextByDefault) {
    CSettingsWin& settings = OpenSettings();
    SelectItem(kFamilyItem);
    script.QueueDialog([&](platform::Window& shown) {
        auto& dialog = dynamic_cast<CColumnDialog&>(shown);
        EXPECT_EQ(shown.GetParent(), &settings);
        EXPECT_EQ(shown.GetText(), LanguageText(text_id::kAdd));
        EXPECT_EQ(dialog.OkButton().GetText(), LanguageText(text_id::kAdd));
        EXPECT_EQ(dialog.TypeList().GetCount(), 5);
        EXPECT_EQ(dialog.TypeList().GetText(), LanguageText(text_id::kFieldTypeText));
        EXPECT_FALSE(dialog.OkButton().IsEnabled());

        // The click puts the focus in the name field, where the keys that follow go.
        platform::test::Click(dialog.NameField(), {5, 5});
        platform::test::Type(u"Te");
        EXPECT_TRUE(dialog.OkButton().IsEnabled());
        // Two backspaces take back the two letters of "Te", so the field is empty again.
        platform::test::Key(platform::VK_BACK);
        platform::test::Key(platform::VK_BACK);
        EXPECT_FALSE(dialog.OkButton().IsEnabled());
        // Enter asks for OK, which has no name to accept.
        platform::test::Key(platform::VK_RETURN);
        EXPECT_FALSE(dialog.accepted);

        platform::test::Type(u"Temper");
        platform::test::Click(dialog.OkButton(), {10, 10});
        EXPECT_TRUE(dialog.accepted);
        return platform::IDCANCEL; // OK has ended the dialog already
    });
    ClickControl(u"add_column");
    // Proves that the handler ran; its expectations would otherwise be skipped without a failure.
    ASSERT_EQ(script.Dialogs().size(), 1u);

    const ListState list = ListState::Parse(Control(u"list_column_user").GetValue());
    EXPECT_EQ(list.Selected(), u"Temper");
    EXPECT_TRUE(Control(u"delete_column").IsEnabled());
    EXPECT_EQ(Control(u"add_column").GetValue(), u"button_up");
    EXPECT_TRUE(settings.ApplyButton().IsEnabled());
    // Apply is enabled, yet the store holds nothing: the column is still pending.
    EXPECT_TRUE(FamilyFields().empty());

    ClickButton(settings.ApplyButton());
    // ASSERT rather than EXPECT, since the next lines index the first field.
    ASSERT_EQ(FamilyFields().size(), 1u);
    EXPECT_EQ(FamilyFields()[0].name, u"Temper");
    EXPECT_EQ(FamilyFields()[0].type, 1);
    EXPECT_FALSE(settings.ApplyButton().IsEnabled());
}

// The cancelled dialog has a valid name typed, so an empty name cannot be why nothing is added.
// The second dialog then has to leave Weight as the one stored field.
TEST_F(SettingsWindowTest, ColumnDialogGivesTheTypeChosenAndCancelAddsNothing) {
    CSettingsWin& settings = OpenSettings();
    SelectItem(kFamilyItem);
    // Cancel: nothing is added and the add button is up again.
    script.QueueDialog([](platform::Window& shown) {
        auto& dialog = dynamic_cast<CColumnDialog&>(shown);
        platform::test::Pump(); // the name field takes the focus
        platform::test::Type(u"Temper");
        platform::test::Click(dialog.CancelButton(), {10, 10});
        EXPECT_FALSE(dialog.accepted);
        return platform::IDCANCEL;
    });
    ClickControl(u"add_column");
    EXPECT_TRUE(ListState::Parse(Control(u"list_column_user").GetValue()).Selected().empty());
    EXPECT_EQ(Control(u"add_column").GetValue(), u"button_up");
    EXPECT_FALSE(settings.ApplyButton().IsEnabled());

    // The type list's next entry, chosen with the keyboard.
    int expectedType = 0;
    // Captures by reference because the type is read from the open dialog but compared after it
    // has closed.
    script.QueueDialog([&](platform::Window& shown) {
        auto& dialog = dynamic_cast<CColumnDialog&>(shown);
        platform::test::Pump(); // the name field takes the focus
        platform::test::Type(u"Weight");
        // Moves the focus off the name field so that the down arrow reaches the type list.
        dialog.TypeList().SetFocus();
        platform::test::Pump();
        platform::test::Key(platform::VK_DOWN);
        platform::test::Pump();
        expectedType = TypeOfText(dialog.TypeList().GetText());
        EXPECT_NE(dialog.TypeList().GetText(), LanguageText(text_id::kFieldTypeText));
        platform::test::Click(dialog.OkButton(), {10, 10});
        return platform::IDCANCEL;
    });
    ClickControl(u"add_column");
    ClickButton(settings.ApplyButton());
    ASSERT_EQ(FamilyFields().size(), 1u);
    EXPECT_EQ(FamilyFields()[0].name, u"Weight");
    // Without this, an unknown text mapped to 0 could match a stored type of 0.
    EXPECT_NE(expectedType, 0);
    EXPECT_EQ(FamilyFields()[0].type, expectedType);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFakes.h"
#include "SettingsTestSupport.h"
#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/DialogScript.h"
#include "settings/store/JournalSettings.h"
#include "settings/store/MainSetting.h"
#include "settings/store/SettingValues.h"
#include "settings/store/ViewSettings.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Checks the settings pages as objects, without opening a window: a test builds a page, writes to
// it the strings its controls would report and reads the other controls back. The fixture puts
// fake stores and a scripted column dialog behind the pages. A list travels as one text: the
// selected name, a line feed, then entries such as "Вес|3|exist" parted by commas, so a name
// holding a comma or a bar cannot be kept. Edits stay on the page until Apply hands them to the
// stores.
ControlDescription Control(ISetting& setting, const std::u16string& name) {
    for (ControlDescription& control : setting.GetControls()) {
        if (control.name == name)
            return control;
    }
    // A missing name is recorded as a failure without stopping the test; the caller goes on with
    // an empty description. An ASSERT_ macro would not compile here, as it needs a void function.
    ADD_FAILURE() << "no control";
    return {};
}

// One key may occur several times, as a list has a kAttrListString attribute for each row, so the
// values are gathered in order. An absent key gives an empty vector.
std::vector<std::u16string> AttributeValues(const ControlDescription& control, const std::u16string& key) {
    std::vector<std::u16string> values;
    for (const auto& [attributeKey, value] : control.attributes) {
        if (attributeKey == key)
            values.push_back(value);
    }
    return values;
}

class SettingsPagesTest : public testing::Test {
protected:
    SettingsPagesTest() {
        // Ids 0 to 6 get the program's own texts, 7 and 8 become "Свой 7" and "Свой 8", like types
        // a user has added. The digit is u'0' + id, which works only for ids below 10.
        for (int id = 0; id <= 8; ++id)
            types.housing[id] = id <= 6 ? u"" + GetText(text_id::kHousingTypeBase + id)
                                        : u"Свой " + std::u16string(1, u'0' + id);
        types.frame = {{0, u"Дадановская"}};
    }

    // Members are built in this order and destroyed in reverse, so the fakes exist before services
    // takes their addresses and outlive it.
    SettingsSandbox sandbox;
    FakeTypeStore types;
    FakeUserFieldStore userFields;
    ScriptedColumnDialog columnDialog;
    ScopedSettingsServices services{{&types, &userFields, &columnDialog}};
};

TEST_F(SettingsPagesTest, ControlsComeInNameOrderWithTheirPlaces) {
    Owned<CFamilyViewSettings> family(new CFamilyViewSettings());
    const std::vector<ControlDescription> controls = family->GetControls();
    EXPECT_TRUE(std::is_sorted(controls.begin(), controls.end(),
                               [](const auto& a, const auto& b) { return a.name < b.name; }));
    EXPECT_EQ(controls.size(), 16u);
    const ControlDescription list = Control(*family, u"list_column_user");
    EXPECT_EQ(std::vector<int>({list.x, list.y, list.width, list.height}),
              std::vector<int>({10, 180, 250, 245}));
    EXPECT_EQ(list.style, kStyleBorder | kStyleVScroll | kStyleSorted);
    const ControlDescription add = Control(*family, u"add_column");
    // The button starts 5 to the right of the list, 10 + 250 + 5 = 265, and shares its top edge at
    // 180.
    EXPECT_EQ(std::vector<int>({add.x, add.y}), std::vector<int>({265, 180}));
    EXPECT_EQ(add.text, GetText(text_id::kAdd));
    EXPECT_EQ(Control(*family, u"check_wox").text, GetText(5129));
    EXPECT_EQ(Control(*family, u"check_wox").width, 200);

    Owned<CPointViewSettings> point(new CPointViewSettings());
    const ControlDescription pointList = Control(*point, u"list_column_user");
    EXPECT_EQ(std::vector<int>({pointList.x, pointList.y, pointList.width, pointList.height}),
              std::vector<int>({10, 100, 250, 330}));
    EXPECT_EQ(Control(*point, u"check_note").width, 130);
}

TEST_F(SettingsPagesTest, LabelsShowTheirTextsAndHeadersAreMarked) {
    Owned<CJournalSettings> journal(new CJournalSettings(nullptr));
    const ControlDescription header2 = Control(*journal, u"static_header2");
    EXPECT_EQ(header2.text, GetText(text_id::kUserColumnsHeader));
    EXPECT_EQ(header2.value, GetText(text_id::kTypeListsHeader));
    EXPECT_EQ(AttributeValues(header2, kAttrType), std::vector<std::u16string>{kAttrHeader});
    EXPECT_EQ(Control(*journal, u"static_typeh").value, GetText(text_id::kHousingTypeLabel));
    // The button is among its own dependents, since a press changes its state as well as the list,
    // the edit field and the delete button.
    EXPECT_EQ(AttributeValues(Control(*journal, u"add_typeh"), kAttrDependents),
              (std::vector<std::u16string>{u"add_typeh", u"list_typeh", u"edit_typeh", u"delete_typeh"}));
    const std::vector<std::u16string> frames =
        AttributeValues(Control(*journal, u"list_typef"), kAttrListString);
    // The number after the bar is the type's id plus one: the only frame type has id 0 and is
    // listed as 1.
    EXPECT_EQ(frames, std::vector<std::u16string>{u"Дадановская|1"});

    Owned<CMainSetting> main(new CMainSetting());
    EXPECT_EQ(Control(*main, u"combo_lang").text, u"Русский");
    EXPECT_EQ(Control(*main, u"static_printer").value, GetText(text_id::kPrinterLabel));
}

TEST_F(SettingsPagesTest, TypingANameAndPressingAddPutsItIntoTheList) {
    Owned<CJournalSettings> journal(new CJournalSettings(nullptr));
    EXPECT_EQ(journal->GetValue(u"add_typeh"), kButtonDisable);
    EXPECT_EQ(journal->GetValue(u"add_typef"), kButtonDisable);
    EXPECT_EQ(journal->GetValue(u"delete_typeh"), kButtonDisable);

    journal->SetValue(u"edit_typeh", u"Лежак на 24 рамки");
    EXPECT_EQ(journal->GetValue(u"add_typeh"), kButtonUp);
    // A press moves the typed name into the list and selects it. That is why the edit field is
    // empty afterwards, the add button is off again and the delete button comes on.
    journal->SetValue(u"add_typeh", kButtonDown);
    const ListState state = ListState::Parse(journal->GetValue(u"list_typeh"));
    EXPECT_EQ(state.Selected(), u"Лежак на 24 рамки");
    ASSERT_EQ(state.Added().size(), 1u);
    EXPECT_EQ(journal->GetValue(u"edit_typeh"), u"");
    EXPECT_EQ(journal->GetValue(u"add_typeh"), kButtonDisable);
    EXPECT_EQ(journal->GetValue(u"delete_typeh"), kButtonUp);
    EXPECT_TRUE(journal->HasChanges());

    journal->SetValue(u"edit_typeh", u"");
    EXPECT_EQ(journal->GetValue(u"add_typeh"), kButtonDisable);
}

TEST_F(SettingsPagesTest, NamesAListStateCannotHoldAreNotAdded) {
    Owned<CJournalSettings> journal(new CJournalSettings(nullptr));
    journal->SetValue(u"edit_typef", u"Рута, 435|230");
    EXPECT_EQ(journal->GetValue(u"add_typef"), kButtonDisable);
    // Pressing the disabled button all the same shows that the page itself refuses the name and
    // does not rely on the control being grey.
    journal->SetValue(u"add_typef", kButtonDown);
    EXPECT_TRUE(ListState::Parse(journal->GetValue(u"list_typef")).Added().empty());

    Owned<CPointViewSettings> point(new CPointViewSettings());
    // The dialog is accepted with this name and type 1, so the refusal has to come from the page.
    // The button still goes back to up, ready for another try.
    columnDialog.answers = {{true, u"a,b", 1}};
    point->SetValue(u"add_column", kButtonDown);
    EXPECT_TRUE(ListState::Parse(point->GetValue(u"list_column_user")).Added().empty());
    EXPECT_EQ(point->GetValue(u"add_column"), kButtonUp);
}

TEST_F(SettingsPagesTest, OnlyTypesAddedByTheUserCanBeDeleted) {
    Owned<CJournalSettings> journal(new CJournalSettings(nullptr));
    struct Case {
        std::u16string selected;
        const char16_t* button;
    };
    const Case cases[] = {
        {GetText(text_id::kHousingTypeBase), kButtonDisable},     // id_type 0
        {GetText(text_id::kHousingTypeBase + 6), kButtonDisable}, // id_type 6
        {u"Свой 7", kButtonUp},                                   // id_type 7
        {u"свой 8", kButtonUp},                                   // names compared without case
        {u"Только что добавлен", kButtonUp},                      // not in the store yet
        {u"", kButtonDisable},
    };
    for (const Case& c : cases) {
        // The state holds a selection and no entries, so the answer must come from looking the
        // name up in the type store. A name unknown there counts as the user's own, while an empty
        // selection leaves nothing to delete.
        journal->SetValue(u"list_typeh", c.selected + u"\n");
        EXPECT_EQ(journal->GetValue(u"delete_typeh"), c.button) << text::ToUtf8(c.selected);
    }
}

TEST_F(SettingsPagesTest, TheFrameSwitchGoesWithBeesBroodAndWax) {
    Owned<CFamilyViewSettings> family(new CFamilyViewSettings());
    family->SetValue(u"check_frame", kUnchecked);
    for (const char16_t* name : {u"check_bees", u"check_brood", u"check_wox", u"check_frame"})
        EXPECT_EQ(family->GetValue(name), kUnchecked);
    EXPECT_EQ(family->GetValue(u"check_honey"), kChecked);

    // Turning on one of the three boxes brings the frame switch back but not the other boxes: bees
    // stays unchecked.
    family->SetValue(u"check_brood", kChecked);
    EXPECT_EQ(family->GetValue(u"check_frame"), kChecked);
    EXPECT_EQ(family->GetValue(u"check_bees"), kUnchecked);
    EXPECT_EQ(AttributeValues(Control(*family, u"check_frame"), kAttrDependents),
              (std::vector<std::u16string>{u"check_bees", u"check_brood", u"check_wox"}));
    EXPECT_EQ(AttributeValues(Control(*family, u"check_wox"), kAttrDependents),
              std::vector<std::u16string>{u"check_frame"});
}

TEST_F(SettingsPagesTest, TheColumnEditorAsksTheDialogAndTracksTheSelection) {
    userFields.fields[3] = {{u"Погода", 1}, {u"Взяток", 2}};
    Owned<CRecordViewSettings> record(new CRecordViewSettings());
    EXPECT_EQ(AttributeValues(Control(*record, u"list_column_user"), kAttrListString),
              (std::vector<std::u16string>{u"Погода|1", u"Взяток|2"}));
    EXPECT_EQ(record->GetValue(u"add_column"), kButtonUp);
    EXPECT_EQ(record->GetValue(u"delete_column"), kButtonDisable);

    record->SetValue(u"add_column", kButtonDown);
    EXPECT_EQ(columnDialog.runs, 1);
    EXPECT_EQ(record->GetValue(u"add_column"), kButtonUp);
    EXPECT_FALSE(record->HasChanges());

    // Choosing a row also reaches the page as a new list text, so the page must tell a moved
    // selection from an edit: entries marked exist are no change.
    record->SetValue(u"list_column_user", u"Взяток\nПогода|1|exist,Взяток|2|exist");
    EXPECT_EQ(record->GetValue(u"delete_column"), kButtonUp);
    EXPECT_FALSE(record->HasChanges());
    record->SetValue(u"delete_column", kButtonDown);
    const ListState state = ListState::Parse(record->GetValue(u"list_column_user"));
    ASSERT_EQ(state.Deleted().size(), 1u);
    EXPECT_EQ(state.Deleted()[0].number, 2);
    EXPECT_EQ(state.Selected(), u"");
    EXPECT_EQ(record->GetValue(u"delete_column"), kButtonDisable);
    EXPECT_TRUE(record->HasChanges());
    record->Apply();
    ASSERT_EQ(userFields.fields[3].size(), 1u);
    EXPECT_EQ(userFields.fields[3][0].name, u"Погода");
}

// Values are kept by column name, so a table has each name once, compared as the user reads names:
// without regard to case. A name only deleted on the page so far is free again.
TEST_F(SettingsPagesTest, AColumnNameTheListShowsAlreadyIsRefusedWithAMessage) {
    userFields.fields[2] = {{u"Вес", 3}};
    Owned<CFamilyViewSettings> family(new CFamilyViewSettings());
    family->SetValue(u"list_column_user", u"\nВес|3|exist"); // as the list reports itself when shown
    platform::DialogScript script;
    // The match here is exact in case, unlike the page's own check. For "ВЕС" the count is 0
    // although "Вес" is visible, which tells the typed spelling from the one already there.
    const auto shows = [&](const std::u16string& name) {
        const std::vector<ListState::Entry> visible =
            ListState::Parse(family->GetValue(u"list_column_user")).Visible();
        return std::count_if(visible.begin(), visible.end(),
                             [&](const ListState::Entry& entry) { return entry.text == name; });
    };
    struct Case {
        std::u16string name;
        bool added;
    };
    // The cases build on one another and must stay in this order: "улей" is refused only because
    // "Улей" was added just before. "Вес улья" passes, so whole names are compared and not their
    // beginnings.
    const Case cases[] = {{u"ВЕС", false}, {u"Улей", true}, {u"улей", false}, {u"Вес улья", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(text::ToUtf8(c.name));
        script.ClearBoxes();
        columnDialog.answers = {{true, c.name, 1}};
        family->SetValue(u"add_column", kButtonDown);
        EXPECT_EQ(shows(c.name), c.added ? 1 : 0);
        if (c.added) {
            EXPECT_TRUE(script.Boxes().empty());
            continue;
        }
        ASSERT_EQ(script.Boxes().size(), 1u);
        std::u16string message = GetText(text_id::kColumnNameTaken);
        text::ReplaceFirst(message, u"%s", c.name);
        EXPECT_EQ(script.Boxes()[0].text, message);
    }

    // The whole state is written back with only the selection changed, so the two columns still
    // waiting for Apply stay in it.
    ListState list = ListState::Parse(family->GetValue(u"list_column_user"));
    list.SetSelected(u"Вес");
    family->SetValue(u"list_column_user", list.Text());
    family->SetValue(u"delete_column", kButtonDown);
    columnDialog.answers = {{true, u"вес", 2}};
    family->SetValue(u"add_column", kButtonDown);
    EXPECT_EQ(shows(u"вес"), 1);
    family->Apply();
    // The additions follow in the order they were made, and "вес" stands last because it is a new
    // column, not the old one renamed.
    std::vector<std::u16string> stored;
    for (const UserField& field : userFields.fields[2])
        stored.push_back(field.name);
    EXPECT_EQ(stored, (std::vector<std::u16string>{u"Улей", u"Вес улья", u"вес"}));
}

} // namespace

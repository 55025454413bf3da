// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFakes.h"
#include "SettingsTestSupport.h"
#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/Registry.h"
#include "settings/store/JournalSettings.h"
#include "settings/store/MainSetting.h"
#include "settings/store/SettingValues.h"
#include "settings/store/SettingsManager.h"
#include "settings/store/ViewSettings.h"

#include <gtest/gtest.h>

namespace {

// Checks how settings groups move between memory and what is kept: registry values under a key per
// group, the table of user columns and the type store. SetValue only makes a value pending; Apply
// writes the pending ones and DiscardChanges drops them. Building a second group over the same
// sandbox stands for the next start of the program, as it reads what is stored by then. Events,
// transactions and store calls are counted to show that nothing is written early or announced
// twice.
template <class T> using Group = Owned<T>;

class SettingsStoreTest : public testing::Test {
protected:
    SettingsSandbox sandbox;
    FakeTypeStore types;
    FakeUserFieldStore userFields;
    ScriptedColumnDialog columnDialog;
    ScopedSettingsServices services{{&types, &userFields, &columnDialog}};

    // The helper takes the key first, the registry function the name first. A value that was not
    // written reads as an empty string, so expecting u"" checks that Apply left it out.
    std::u16string Stored(const std::u16string& key, const std::u16string& name) const {
        return platform::ReadRegistryValue(name, key);
    }
};

TEST_F(SettingsStoreTest, AFirstStartShowsTheDefaultsAndWritesNothing) {
    Group<CFamilyViewSettings> family(new CFamilyViewSettings());
    for (const char16_t* name : {u"check_type", u"check_note", u"check_bees", u"check_brood", u"check_honey",
                                 u"check_frame", u"check_housing", u"check_birthday_bee_queen"})
        EXPECT_EQ(family->GetValue(name), kChecked) << text::ToUtf8(name);
    EXPECT_EQ(family->GetValue(u"check_exist_bee_queen"), kUnchecked);
    EXPECT_EQ(family->GetValue(u"check_wox"), kUnchecked);
    EXPECT_FALSE(family->HasChanges());
    family->Apply();
    // Neither building the group nor an Apply without changes may create the store file: defaults
    // are shown but not written.
    EXPECT_FALSE(std::filesystem::exists(platform::RegistryLocation::StoreFile()));
}

TEST_F(SettingsStoreTest, StoredNamesMatchWithCaseWhileItemNamesDoNot) {
    platform::WriteRegistryValue(kUnchecked, kPointViewSettingsKey, u"CHECK_NOTE");
    Group<CPointViewSettings> point(new CPointViewSettings());
    EXPECT_EQ(point->GetValue(u"check_note"), kChecked);

    platform::WriteRegistryValue(kUnchecked, kPointViewSettingsKey, u"check_note");
    Group<CPointViewSettings> again(new CPointViewSettings());
    // Item lookup ignores case, although the match with the stored name did not. An unknown item
    // gives an empty string.
    EXPECT_EQ(again->GetStoredValue(u"CHECK_NOTE"), kUnchecked);
    EXPECT_EQ(again->GetStoredValue(u"no_such_control"), u"");
    EXPECT_EQ(again->GetDefaultValue(u"check_note"), kChecked);
}

TEST_F(SettingsStoreTest, ApplyWritesThePendingValuesAndFiresTheViewEventOnce) {
    EventCounter families(EVENT_FAMILY_VIEW_SETTINGS);
    Group<CFamilyViewSettings> family(new CFamilyViewSettings());
    family->SetValue(u"check_honey", kUnchecked);
    EXPECT_TRUE(family->HasChanges());
    EXPECT_EQ(family->GetValue(u"check_honey"), kUnchecked);
    family->Apply();
    EXPECT_EQ(Stored(kFamilyViewSettingsKey, u"check_honey"), kUnchecked);
    EXPECT_EQ(Stored(kFamilyViewSettingsKey, u"check_note"), u"");
    EXPECT_EQ(families.count, 1);
    EXPECT_FALSE(family->HasChanges());
    EXPECT_EQ(family->GetStoredValue(u"check_honey"), kUnchecked);

    family->Apply();
    EXPECT_EQ(families.count, 1);

    Group<CFamilyViewSettings> reread(new CFamilyViewSettings());
    EXPECT_EQ(reread->GetValue(u"check_honey"), kUnchecked);
}

TEST_F(SettingsStoreTest, DiscardedChangesAreNeitherShownNorWritten) {
    Group<CRecordViewSettings> record(new CRecordViewSettings());
    record->SetValue(u"check_feeding", kUnchecked);
    record->DiscardChanges();
    EXPECT_EQ(record->GetValue(u"check_feeding"), kChecked);
    EXPECT_FALSE(record->HasChanges());
    record->Apply();
    EXPECT_EQ(Stored(kRecordViewSettingsKey, u"check_feeding"), u"");
}

TEST_F(SettingsStoreTest, DefaultsAppliedAreAllWrittenAndAnnounced) {
    // The stored value is the opposite of the default, so the test can tell the defaults from what
    // was stored before.
    platform::WriteRegistryValue(kChecked, kRecordViewSettingsKey, u"check_ambrosia");
    EventCounter records(EVENT_INSPECTION_VIEW_SETTINGS);
    Group<CRecordViewSettings> record(new CRecordViewSettings());
    record->LoadDefaults();
    EXPECT_TRUE(record->HasChanges());
    EXPECT_EQ(record->GetValue(u"check_ambrosia"), kUnchecked);
    record->Apply();
    // Nine check boxes are written, as the loops below show, but the event fires once for the
    // Apply and not once per value.
    EXPECT_EQ(records.count, 1);
    for (const char16_t* name :
         {u"check_pump_honey", u"check_feeding", u"check_give_wox", u"check_note", u"check_diseases"})
        EXPECT_EQ(Stored(kRecordViewSettingsKey, name), kChecked);
    for (const char16_t* name :
         {u"check_good_honey", u"check_seal_brood", u"check_open_brood", u"check_ambrosia"})
        EXPECT_EQ(Stored(kRecordViewSettingsKey, name), kUnchecked);
    EXPECT_EQ(Stored(kRecordViewSettingsKey, u"add_column"), u"");
}

TEST_F(SettingsStoreTest, TheJournalStyleIsStoredAsTheTextIdOfTheView) {
    FakeJournalViews journal;
    const std::u16string treeName = GetText(text_id::kTreeStyle);
    journal.views = {{treeName, text_id::kTreeStyle}};
    Group<CJournalSettings> settings(new CJournalSettings(&journal));
    EXPECT_EQ(settings->GetValue(u"combo_style"), treeName);

    settings->SetValue(u"combo_style", treeName);
    settings->Apply();
    // The registry gets the text id in decimal and not the name shown, so the stored style does
    // not depend on the language in use. It is written although it equals what the page showed
    // already.
    EXPECT_EQ(Stored(kJournalSettingsKey, u"combo_style"), u"8193");

    // A name that belongs to no view has no id to store, so the earlier 8193 stays.
    settings->SetValue(u"combo_style", u"no such view");
    settings->Apply();
    EXPECT_EQ(Stored(kJournalSettingsKey, u"combo_style"), u"8193");

    platform::WriteRegistryValue(u"8704", kJournalSettingsKey, u"combo_style");
    Group<CJournalSettings> reread(new CJournalSettings(&journal));
    // 8704 is not among the views of the fake journal: the name shown comes from the text table by
    // the stored id.
    EXPECT_EQ(reread->GetValue(u"combo_style"), GetText(8704));
}

TEST_F(SettingsStoreTest, UserColumnsAreWrittenOnlyOnApply) {
    EventCounter points(EVENT_POINT_VIEW_SETTINGS);
    userFields.fields[1] = {{u"Владелец", 1}};
    Group<CPointViewSettings> point(new CPointViewSettings());
    columnDialog.answers = {{true, u"Высота", 2}};
    point->SetValue(u"add_column", kButtonDown);
    EXPECT_EQ(userFields.transactions, 0);
    EXPECT_TRUE(point->HasChanges());

    point->Apply();
    EXPECT_EQ(userFields.transactions, 1);
    ASSERT_EQ(userFields.fields[1].size(), 2u);
    EXPECT_EQ(userFields.fields[1][1].name, u"Высота");
    EXPECT_EQ(userFields.fields[1][1].type, 2);
    EXPECT_EQ(points.count, 1);
    // Apply turns the added entry into an existing one. If it stayed marked as added, the next
    // Apply would add the column again.
    const ListState committed = ListState::Parse(point->GetValue(u"list_column_user"));
    EXPECT_FALSE(committed.HasEdits());
    EXPECT_EQ(committed.Existing().back().text, u"Высота");
    EXPECT_EQ(Stored(kPointViewSettingsKey, u"list_column_user"), u"");
}

TEST_F(SettingsStoreTest, AColumnAddedAndDeletedBeforeApplyLeavesTheUserFieldsAlone) {
    userFields.fields[2] = {{u"Улей", 1}};
    Group<CFamilyViewSettings> family(new CFamilyViewSettings());
    columnDialog.answers = {{true, u"Вес", 3}};
    family->SetValue(u"add_column", kButtonDown);
    // The new column is selected at once, so this press hits "Вес" and not "Улей". An entry that
    // was only pending then vanishes, leaving nothing to write.
    family->SetValue(u"delete_column", kButtonDown);
    EXPECT_FALSE(family->HasChanges());
    family->Apply();
    ASSERT_EQ(userFields.fields[2].size(), 1u);
    EXPECT_EQ(userFields.fields[2][0].name, u"Улей");
}

TEST_F(SettingsStoreTest, DamagedListStatesAreReadAsFarAsTheyGo) {
    userFields.fields[3] = {{u"Погода", 1}};
    Group<CRecordViewSettings> record(new CRecordViewSettings());
    // A piece without exactly a name, a number and a known state is skipped: "also|1" has two
    // fields, "Ветер|1|add|extra" four. Only "ok|x|add" gets through, and its unreadable number
    // becomes type 0.
    for (const std::u16string damaged :
         {u"no line feed at all", u"sel\nbroken,also|1,x|2|weird,|||,Ветер|1|add|extra", u"\n,,,|,",
          u"\nok|x|add"}) {
        record->SetValue(u"list_column_user", damaged);
        record->Apply();
    }
    // "Погода" is in none of the damaged texts and still remains: a column missing from the state
    // is not taken as deleted.
    ASSERT_EQ(userFields.fields[3].size(), 2u);
    EXPECT_EQ(userFields.fields[3][1].name, u"ok");
    EXPECT_EQ(userFields.fields[3][1].type, 0);
}

TEST_F(SettingsStoreTest, TypeListsApplyDeletionsFirstAndLearnTheIdsOfNewTypes) {
    for (int id = 0; id <= 6; ++id)
        types.housing[id] = GetText(text_id::kHousingTypeBase + id);
    types.housing[7] = u"Мой улей";
    Group<CJournalSettings> settings(new CJournalSettings(nullptr));
    // The numbers are ids plus one, so "Мой улей" with id 7 is written as 8, and the store is
    // later asked to delete 7.
    settings->SetValue(u"list_typeh", u"Мой улей\nДадан|1|exist,Мой улей|8|exist");
    settings->SetValue(u"delete_typeh", kButtonDown);
    settings->SetValue(u"edit_typeh", u"Лежак-20");
    settings->SetValue(u"add_typeh", kButtonDown);
    EXPECT_TRUE(settings->HasChanges());
    settings->Apply();
    EXPECT_EQ(types.calls, (std::vector<std::u16string>{u"delete 7", u"add Лежак-20"}));
    EXPECT_FALSE(settings->HasChanges());

    // The new type can be deleted at once: it carries the id the store gave it.
    settings->SetValue(u"list_typeh",
                       u"Лежак-20\n" + ListState::Parse(settings->GetValue(u"list_typeh")).Text().substr(1));
    // The substr(1) above counts on the text starting with a line feed, that is, on no row being
    // selected after Apply; the new selection is put in front instead.
    EXPECT_EQ(settings->GetValue(u"delete_typeh"), kButtonUp);
    settings->SetValue(u"delete_typeh", kButtonDown);
    settings->Apply();
    // The new type took over the freed id 7, so this call reads like the first deletion. Ids 0 to
    // 6 remain, seven types.
    EXPECT_EQ(types.calls.back(), u"delete 7");
    EXPECT_EQ(types.housing.size(), 7u);
}

TEST_F(SettingsStoreTest, TheChosenLanguageIsUsedAfterApplyAndOnlyWhenListed) {
    Group<CMainSetting> main(new CMainSetting());
    EXPECT_EQ(main->GetValue(u"combo_lang"), u"Русский");
    const auto controls = main->GetControls();
    const auto language = std::find_if(controls.begin(), controls.end(),
                                       [](const ControlDescription& c) { return c.name == u"combo_lang"; });
    ASSERT_NE(language, controls.end());
    EXPECT_EQ(language->attributes.size(), GetLanguageManager()->GetLanguages().size());

    main->SetValue(u"combo_lang", u"../../etc/passwd");
    main->Apply();
    EXPECT_EQ(GetLanguageManager()->GetCurrentLanguage(), u"Русский");

    main->SetValue(u"combo_lang", u"English");
    main->Apply();
    EXPECT_EQ(Stored(kMainSettingsKey, u"combo_lang"), u"English");
    EXPECT_EQ(GetLanguageManager()->GetCurrentLanguage(), u"English");
    EXPECT_EQ(GetText(text_id::kApply), u"Apply");
    // The language manager is shared by the whole process, so Russian is chosen again for the
    // tests that run later.
    GetLanguageManager()->SelectLanguage(u"Русский");
}

TEST_F(SettingsStoreTest, TheManagerListsGroupsByComponentNameAndFindsThemByName) {
    Group<CMainSetting> main(new CMainSetting());
    Group<CPointViewSettings> point(new CPointViewSettings());
    Group<CFamilyViewSettings> family(new CFamilyViewSettings());
    CSettingsManager manager;
    manager.Init({{u"b journal", {point.get(), family.get()}}, {u"a settings", {main.get()}}});
    // Components are sorted by name, so "a settings" comes first though it was passed last. Inside
    // a component the given order, point before family, is kept.
    EXPECT_EQ(manager.GetAllSettings(), (std::vector<ISetting*>{main.get(), point.get(), family.get()}));
    EXPECT_EQ(manager.GetSettingsOf(u"b journal").size(), 2u);
    EXPECT_TRUE(manager.GetSettingsOf(u"nobody").empty());
    EXPECT_EQ(manager.FindSetting(GetText(text_id::kFamilyViewSettings)), family.get());
    EXPECT_EQ(manager.FindSetting(u"nothing"), nullptr);
}

} // namespace

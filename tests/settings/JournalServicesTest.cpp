// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/JournalServices.h"

#include "Database/DatabaseManager.h"
#include "SettingsFakes.h"
#include "SettingsTestSupport.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "journal/history/JournalHistory.h"
#include "journal/stores/HousingModel.h"
#include "language/LanguageManager.h"
#include "platform/DialogScript.h"
#include "settings/store/JournalSettings.h"
#include "settings/store/SettingValues.h"
#include "settings/store/ViewSettings.h"
#include "visual/controls/ListState.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The settings groups over a real "Journal.db" in a fresh working directory.
class JournalServicesTest : public testing::Test {
protected:
    // The sandbox member is built before this body runs, so the database is opened in the fresh
    // directory. The housing model loads from that database and therefore comes second.
    JournalServicesTest() {
        GetDatabaseManager()->Init();
        GetHousingModel()->Load();
    }
    // Takes things down in the reverse order of the constructor. The body runs before the sandbox
    // member is destroyed, so the database is let go while its directory is still in place.
    ~JournalServicesTest() override {
        DestroyHousingModel();
        DestroyDatabaseManager();
    }

    SettingsSandbox sandbox;
};

TEST_F(JournalServicesTest, UserColumnsReachTheJournalInOneApply) {
    CJournalUserFieldStore store;
    // The first list holds the columns to delete and the second those to add; both columns go to
    // table kind 2.
    store.WriteUserFields(
        2, {}, {{u"Вес", 3, ListState::EntryState::Add}, {u"Улей", 1, ListState::EntryState::Add}});
    Owned<CFamilyViewSettings> family(new CFamilyViewSettings());
    // The value's first line is the selected name, and the second lists the entries as name,
    // number and state. Here "Вес" is selected, so the pressed delete button removes it and "Улей"
    // stays.
    family->SetValue(u"list_column_user", u"Вес\nВес|3|exist,Улей|1|exist");
    family->SetValue(u"delete_column", kButtonDown);
    family->Apply();

    const std::vector<UserField> fields = store.ReadUserFields(2);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].name, u"Улей");
    // Kind 1 was never written, so a column found there would have gone to the wrong table.
    EXPECT_TRUE(store.ReadUserFields(1).empty());
}

// An apply of user columns is one step of undo: undone, the file holds the columns as before it; redone,
// as after it.
TEST_F(JournalServicesTest, AnApplyOfUserColumnsIsUndoneAndRedoneAsOneStep) {
    CJournalUserFieldStore store;
    store.WriteUserFields(2, {}, {{u"Вес", 3, ListState::EntryState::Add}});
    // One call deletes a column and adds two, which gives undo several statements to take back
    // together.
    store.WriteUserFields(
        2, {{u"Вес", 3, ListState::EntryState::Delete}},
        {{u"Улей", 1, ListState::EntryState::Add}, {u"Рамки", 1, ListState::EntryState::Add}});
    const auto names = [&store] {
        std::vector<std::u16string> listed;
        for (const UserField& field : store.ReadUserFields(2))
            listed.push_back(field.name);
        std::sort(listed.begin(), listed.end()); // the file's order, which its indexes may change
        return listed;
    };
    ASSERT_EQ(names(), (std::vector<std::u16string>{u"Рамки", u"Улей"}));
    ASSERT_TRUE(GetJournalHistory()->Undo());
    EXPECT_EQ(names(), std::vector<std::u16string>{u"Вес"});
    ASSERT_TRUE(GetJournalHistory()->Redo());
    EXPECT_EQ(names(), (std::vector<std::u16string>{u"Рамки", u"Улей"}));
    // The redo has put both writes back, so it takes two undos to reach a file without columns:
    // the first takes back the replacement, the second the original "Вес".
    ASSERT_TRUE(GetJournalHistory()->Undo());
    ASSERT_TRUE(GetJournalHistory()->Undo());
    EXPECT_TRUE(names().empty());
    // The fixture's destructor releases only the housing model and the database, so the test lets
    // go of the journal's stores itself.
    DestroyJournalStores();
}

// Applying user columns is one command: whichever of its statements fails, nothing of it is written.
TEST_F(JournalServicesTest, AFailedStatementOfTheUserColumnsLeavesTheFileAsItWas) {
    CJournalUserFieldStore store;
    store.WriteUserFields(2, {}, {{u"Вес", 3, ListState::EntryState::Add}});
    // The file with just the first column in it is the starting point that every round below is
    // put back to.
    const std::string before = ReadFileBytes("Journal.db");
    const std::vector<ListState::Entry> deleted = {{u"Вес", 3, ListState::EntryState::Delete}};
    const std::vector<ListState::Entry> added = {{u"Улей", 1, ListState::EntryState::Add}};

    // A trial run: 0 makes no request fail but starts the count, which tells how many statements
    // the command has.
    CRequestFault::FailRequest(0);
    store.WriteUserFields(2, deleted, added);
    // The count is taken before the reads below, so that it holds the command's own statements and
    // no others.
    const int statements = CRequestFault::RequestsSinceArmed();
    ASSERT_EQ(store.ReadUserFields(2).size(), 1u);
    ASSERT_EQ(store.ReadUserFields(2).front().name, u"Улей");

    // Each round fails one statement, from the first to the last. With 4 statements there would be
    // 4 rounds, so the transaction's start and end are tried as well as the changes between them.
    for (int failing = 1; failing <= statements; ++failing) {
        SCOPED_TRACE(testing::Message() << "statement " << failing << " of " << statements);
        // The database is let go before its file is overwritten, so that no open connection goes
        // on with the old content.
        DestroyDatabaseManager();
        WriteFileBytes("Journal.db", before);
        // A script of its own for each round keeps the count of message boxes to that round.
        platform::DialogScript script;
        CRequestFault::FailRequest(failing);
        store.WriteUserFields(2, deleted, added);
        // Turned off before the checks, so that reading the columns back cannot be the request
        // that fails.
        CRequestFault::FailRequest(0);
        EXPECT_EQ(script.Boxes().size(), 1u);
        const std::vector<UserField> fields = store.ReadUserFields(2);
        ASSERT_EQ(fields.size(), 1u);
        EXPECT_EQ(fields.front().name, u"Вес");
    }
}

// A column the file did not take (the connection has shown the failed statement) is not listed as
// added; a later apply that the file takes lists it.
TEST_F(JournalServicesTest, AColumnTheFileDidNotTakeIsNotListed) {
    CJournalUserFieldStore store;
    store.WriteUserFields(2, {}, {{u"Вес", 3, ListState::EntryState::Add}});
    ScriptedColumnDialog dialog;
    // The store is the real one over the file, while the dialog is scripted; a pressed add button
    // thus gets its answer from the queue without a window.
    ScopedSettingsServices services{{nullptr, &store, &dialog}};
    Owned<CFamilyViewSettings> family(new CFamilyViewSettings());
    // Parses the list anew on each call, so it shows what the page offers at that moment.
    const auto listed = [&] {
        std::vector<std::u16string> names;
        for (const ListState::Entry& entry :
             ListState::Parse(family->GetValue(u"list_column_user")).Visible())
            names.push_back(entry.text);
        return names;
    };
    platform::DialogScript script;
    dialog.answers = {{true, u"Улей", 1}};
    family->SetValue(u"add_column", kButtonDown);
    CRequestFault::FailRequest(2); // the insert, after the transaction's start
    family->Apply();
    CRequestFault::FailRequest(0);
    EXPECT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(listed(), std::vector<std::u16string>{u"Вес"});
    EXPECT_EQ(family->GetValue(u"delete_column"), kButtonDisable);
    // The failed column does not stay behind as a pending change, which is why the second attempt
    // below queues the answer and presses the button again.
    EXPECT_FALSE(family->HasChanges());
    ASSERT_EQ(store.ReadUserFields(2).size(), 1u);

    dialog.answers = {{true, u"Улей", 1}};
    family->SetValue(u"add_column", kButtonDown);
    family->Apply();
    EXPECT_EQ(listed(), (std::vector<std::u16string>{u"Вес", u"Улей"}));
    EXPECT_EQ(store.ReadUserFields(2).size(), 2u);
}

TEST_F(JournalServicesTest, DeletingWithNothingSelectedKeepsEveryField) {
    CJournalUserFieldStore store;
    store.WriteUserFields(3, {}, {{u"Погода", 1, ListState::EntryState::Add}});
    Owned<CRecordViewSettings> record(new CRecordViewSettings());
    // No list value is set before the press, so the page has no selected column to delete.
    record->SetValue(u"delete_column", kButtonDown);
    record->Apply();
    // The second attempt goes past the page to the store itself, so the rule is checked in both
    // places.
    store.WriteUserFields(3, {{u"", 0, ListState::EntryState::Delete}}, {});
    EXPECT_EQ(store.ReadUserFields(3).size(), 1u);
}

TEST_F(JournalServicesTest, TypesAddedOnThePageReachTheHousingsStore) {
    Owned<CJournalSettings> journal(new CJournalSettings(nullptr));
    journal->SetValue(u"edit_typef", u"Рутовская 435×230");
    journal->SetValue(u"add_typef", kButtonDown);
    journal->Apply();
    const std::map<int, std::u16string> frames = GetHousingModel()->GetTypes(true);
    // rbegin needs a map that is not empty, so this check has to stop the test first.
    ASSERT_FALSE(frames.empty());
    // The map is ordered by id, so its last entry is the type added most recently.
    EXPECT_EQ(frames.rbegin()->second, u"Рутовская 435×230");
}

// Drives the housing-type editor of the journal settings as the user does.
class HousingTypePage {
public:
    HousingTypePage() : m_group(new CJournalSettings(nullptr)) {}

    // Follows the page's own steps: the name goes into the edit field, the button is marked as
    // pressed, and nothing happens until Apply.
    void Add(const std::u16string& name) {
        m_group->SetValue(u"edit_typeh", name);
        m_group->SetValue(u"add_typeh", kButtonDown);
        m_group->Apply();
    }
    // Deleting works on the selected entry, so the list is parsed, the name selected and the text
    // written back before the button is pressed.
    void Delete(const std::u16string& name) {
        ListState list = ListState::Parse(m_group->GetValue(u"list_typeh"));
        list.SetSelected(name);
        m_group->SetValue(u"list_typeh", list.Text());
        m_group->SetValue(u"delete_typeh", kButtonDown);
        m_group->Apply();
    }
    // Reads the list from the group at each call, so it reflects the last Apply.
    bool Offers(const std::u16string& name) const {
        const ListState list = ListState::Parse(m_group->GetValue(u"list_typeh"));
        for (const ListState::Entry& entry : list.Existing()) {
            if (entry.text == name)
                return true;
        }
        return false;
    }

private:
    Owned<CJournalSettings> m_group;
};

// Asks the model and not the page, so a test can tell a type that is merely hidden from the list
// from one that is gone. The false picks the housing types, where true would give the frame types.
bool StoreHasType(const std::u16string& name) {
    for (const auto& [typeId, typeName] : GetHousingModel()->GetTypes(false)) {
        if (typeName == name)
            return true;
    }
    return false;
}

TEST_F(JournalServicesTest, AHousingTypeAddedAgainAfterADeleteCanBeDeletedAgain) {
    {
        JournalConnection database; // the built-in types, as every journal in use has them
        database->ExecRequest(
            u"INSERT INTO type_housing VALUES (0,''),(1,''),(2,''),(3,''),(4,''),(5,''),(6,''),(7,'')");
    }
    // The rows above went straight into the file, so the model has to load again to know them.
    GetHousingModel()->Load();
    {
        HousingTypePage page;
        page.Add(u"Foo");
        page.Add(u"Bar");
        // The second delete must hit the Foo added last and not the one already gone, while Bar
        // shows that a neighbour is left alone.
        page.Delete(u"Foo");
        page.Add(u"Foo");
        page.Delete(u"Foo");
        EXPECT_FALSE(page.Offers(u"Foo"));
        EXPECT_TRUE(page.Offers(u"Bar"));
        EXPECT_FALSE(StoreHasType(u"Foo"));
    }
    // The next start reads the types from the file.
    DestroyHousingModel();
    GetHousingModel()->Load();
    EXPECT_FALSE(StoreHasType(u"Foo"));
    EXPECT_TRUE(StoreHasType(u"Bar"));
    // A page made after the reload must agree with the store, so the deletion held in the file and
    // not just in the page's memory.
    EXPECT_FALSE(HousingTypePage().Offers(u"Foo"));
}

// The entries a type list of the journal page offers, as "name|id + 1".
std::vector<std::u16string> Offered(CJournalSettings& page, const char16_t* list) {
    std::vector<std::u16string> entries;
    for (const ControlDescription& control : page.GetControls()) {
        if (control.name != list)
            continue;
        // The list control carries the same key once for each entry, so all matches are collected,
        // in the order in which the page gives them.
        for (const auto& [key, value] : control.attributes) {
            if (key == kAttrListString)
                entries.push_back(value);
        }
    }
    return entries;
}

// A new journal's built-in types are offered by their language texts, never as empty names, and the
// user's first types come after them.
TEST_F(JournalServicesTest, ANewJournalOffersItsBuiltInTypesByTheirLanguageTexts) {
    LoadJournalStores();
    std::vector<std::u16string> housingTypes;
    // The text ids follow the type ids: type 0 has text 8736 and is listed with "|1", type 7 has
    // text 8743 and "|8".
    for (int id = 0; id <= 7; ++id)
        housingTypes.push_back(GetText(static_cast<TextId>(8736 + id)) + u"|" + text::FromInt(id + 1));
    std::vector<std::u16string> frameTypes;
    // There are seven frame types, 0 to 6, with texts 8752 to 8758.
    for (int id = 0; id <= 6; ++id)
        frameTypes.push_back(GetText(static_cast<TextId>(8752 + id)) + u"|" + text::FromInt(id + 1));
    {
        Owned<CJournalSettings> page(new CJournalSettings(nullptr));
        EXPECT_EQ(Offered(*page, u"list_typeh"), housingTypes);
        EXPECT_EQ(Offered(*page, u"list_typef"), frameTypes);
    }
    HousingTypePage().Add(u"Alpine");
    // The built-in ids end at 7, so the first type of the user gets 8 and is listed as 8 + 1 = 9.
    housingTypes.push_back(u"Alpine|9");
    // A new page is made because the type was added through another one.
    Owned<CJournalSettings> page(new CJournalSettings(nullptr));
    EXPECT_EQ(Offered(*page, u"list_typeh"), housingTypes);
    DestroyJournalStores();
}

} // namespace

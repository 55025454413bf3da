// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Database.h"
#include "Database/DatabaseManager.h"
#include "FormFixture.h"
#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"
#include "views/forms/FamilyForms.h"
#include "views/forms/FormTexts.h"
#include "views/forms/InspectForms.h"
#include "views/forms/PointForms.h"
#include "views/forms/QueenBeeForms.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "views/tables/ViewTable.h"
#include "visual/LanguageText.h"

#include <algorithm>
#include <functional>

namespace {
// Tests adding and changing points and families, and the rules that all record forms share when a
// save is cancelled, refused or fails. Most tests seed the journal, open a form by a table button
// or a navigation message, type, press a button and compare the stores with what they held before.
// A store can differ from the file, so the tests of a save that must write nothing compare a
// second time after ReloadStores. CRequestFault makes a chosen database statement fail and has to
// be switched off again before the next step that needs the database.
constexpr int kAdd = CViewTable::kAddButton;
constexpr int kChange = CViewTable::kChangeButton;
constexpr int kSave = CFormWindow::kSaveButton;
constexpr int kCancel = CFormWindow::kCancelButton;

// The id of the point or family with the name; 0 when there is none.
template <class Records> int IdNamed(const Records& records, const std::u16string& name) {
    // Names need not be unique; the first match in the order of the ids is taken. Callers check
    // for 0 before they use the id.
    const auto found = std::find_if(records.begin(), records.end(),
                                    [&](const auto& entry) { return entry.second.name == name; });
    return found == records.end() ? 0 : found->first;
}

// Reads a user field's value from the database, not through a store. An empty result stands both
// for no row and for an empty value, and the field name is pasted into the statement, so it must
// contain no quote.
std::u16string StoredUserValue(int id_record, const std::u16string& field) {
    JournalConnection database;
    std::u16string value;
    database->ReadRows(u"SELECT value FROM field_values WHERE id_record = " + text::FromInt(id_record) +
                           u" AND name = '" + field + u"'",
                       [&](RowView row) { value = std::u16string(row[0]); });
    return value;
}
} // namespace

// Walks through the rows with Tab only, in the order name, note, user field, so it also fixes the
// order in which the caret visits them.
TEST_F(FormTest, AddPointFromTheKeyboardStoresNameNoteAndUserFieldAndReturnsToTheTable) {
    SeedJournal();
    OpenJournal();
    ClickTableButton(kAdd);
    auto* form = CurrentAs<CAddPointView>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(TreeView().State().viewCode, 7);
    EXPECT_EQ(Form().Form().ItemCaption(1), LanguageText(text_id::kAddPoint));
    // The caret waits in the name row: the beekeeper types at once.
    EXPECT_EQ(FocusedRowId(), CAddChangePointView::kNameRow);
    platform::test::Type(u"Meadow");
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"near the oaks");
    platform::test::Key(platform::VK_TAB);
    EXPECT_EQ(FocusedRowId(), CAddChangePointView::kUserFieldRow);
    EXPECT_EQ(Form().Form().ItemCaption(CAddChangePointView::kUserFieldRow), u"Altitude");
    platform::test::Type(u"450");
    ClickFormButton(kSave);
    ExpectBrowsingView();

    const auto points = GetPointFamilyModel()->GetPoints();
    const int id_point = IdNamed(points, u"Meadow");
    ASSERT_NE(id_point, 0);
    EXPECT_EQ(points.at(id_point).note, u"near the oaks");
    // User values hang on the point's id_record, not on its id_point.
    EXPECT_EQ(StoredUserValue(points.at(id_point).id_record, u"Altitude"), u"450");
}

TEST_F(FormTest, ChangePointShowsStoredValuesAndKeepsTheHiddenNote) {
    SeedJournal();
    // Written before the journal opens; the form reads the setting when it builds its rows.
    platform::WriteRegistryValue(u"unchecked", kPointViewSettingsKey, u"check_note");
    OpenJournal();
    ClickTableRow(0);
    ClickTableButton(kChange);
    ASSERT_NE(CurrentAs<CChangePointView>(), nullptr);
    EXPECT_EQ(Form().RecordId(), 1);
    EXPECT_EQ(RowValue(CAddChangePointView::kNameRow), u"Linden Grove");
    EXPECT_EQ(RowValue(CAddChangePointView::kUserFieldRow), u"300");
    // The hidden note still holds the stored value, which the save writes back.
    EXPECT_EQ(RowValue(CAddChangePointView::kNoteRow), u"by the river");
    // The typed text is added to the stored name, which is why it starts with a space.
    TypeInto(CAddChangePointView::kNameRow, u" East");
    ClickFormButton(kSave);
    ExpectBrowsingView();
    const PointInfo point = GetPointFamilyModel()->GetPoint(1);
    EXPECT_EQ(point.name, u"Linden Grove East");
    EXPECT_EQ(point.note, u"by the river");
    EXPECT_EQ(StoredUserValue(point.id_record, u"Altitude"), u"300");
}

TEST_F(FormTest, CancelStoresNothingAndReopeningShowsTheStoredValues) {
    SeedJournal();
    OpenJournal();
    const auto before = GetPointFamilyModel()->GetPoints();
    // Both ways out are tried on the same row. The second round also shows that the first left
    // nothing behind, since the form must open with the plain stored name again.
    for (const bool byEscape : {false, true}) {
        ClickTableRow(0);
        ClickTableButton(kChange);
        EXPECT_EQ(RowValue(CAddChangePointView::kNameRow), u"Linden Grove");
        TypeInto(CAddChangePointView::kNameRow, u" typed");
        EXPECT_EQ(RowValue(CAddChangePointView::kNameRow), u"Linden Grove typed");
        if (byEscape)
            platform::test::Key(platform::VK_ESCAPE);
        else
            ClickFormButton(kCancel);
        ExpectBrowsingView();
        EXPECT_EQ(GetPointFamilyModel()->GetPoints(), before);
    }
    // The first comparisons see only the stores; after the reload the same one speaks for the
    // file.
    ReloadStores();
    EXPECT_EQ(GetPointFamilyModel()->GetPoints(), before);
}

// A family is usually followed by its first inspection, so the save goes on to that form instead
// of back to the table.
TEST_F(FormTest, SavingANewFamilyOpensTheAddInspectionFormForIt) {
    SeedJournal();
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    ClickTableButton(kAdd);
    ASSERT_NE(CurrentAs<CAddFamilyView>(), nullptr);
    // For an add form this is the parent: here point 1, and in the inspection form that follows,
    // the new family.
    EXPECT_EQ(Form().RecordId(), 1);
    EXPECT_EQ(FocusedRowId(), CAddChangeFamilyView::kNameRow);
    // The type list starts on key 0.
    EXPECT_EQ(RowValue(CAddChangeFamilyView::kTypeRow), u"0");
    platform::test::Type(u"Dawn");
    platform::test::Key(platform::VK_TAB);
    // Two steps down from key 0 lead to key 2, the type expected in the store.
    platform::test::Key(platform::VK_DOWN);
    platform::test::Key(platform::VK_DOWN);
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"from a swarm");
    ClickFormButton(kSave);
    // The next form opens while messages are being handled, so the test pumps until it is there
    // instead of checking at once.
    ASSERT_TRUE(platform::test::PumpUntil([this] { return CurrentAs<CAddInspectView>() != nullptr; }));

    const int id_family = IdNamed(GetPointFamilyModel()->GetFamilies(), u"Dawn");
    ASSERT_NE(id_family, 0);
    EXPECT_EQ(Form().RecordId(), id_family);
    // The tree has to follow to the new family, or it would point to another record than the form
    // does.
    EXPECT_EQ(TreeView().State().currentId, id_family);
    const FamilyInfo family = GetPointFamilyModel()->GetFamily(id_family);
    EXPECT_EQ(family.id_point, 1);
    EXPECT_EQ(family.type, 2);
    EXPECT_EQ(family.note, u"from a swarm");
}

// The save writes the whole family, so what the form hides or has no row for, the type and the
// point, must come from the stored record.
TEST_F(FormTest, ChangeFamilyKeepsItsPointAndTheHiddenType) {
    SeedJournal();
    platform::WriteRegistryValue(u"unchecked", kFamilyViewSettingsKey, u"check_type");
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    ClickTableRow(0);
    ClickTableButton(kChange);
    ASSERT_NE(CurrentAs<CChangeFamilyView>(), nullptr);
    EXPECT_EQ(RowValue(CAddChangeFamilyView::kNameRow), u"Amber");
    EXPECT_EQ(RowValue(CAddChangeFamilyView::kNoteRow), u"calm");
    // The click selects the note; End lets the selection go, so that the typing adds to it.
    ClickRow(CAddChangeFamilyView::kNoteRow);
    // Without End, the typed text would replace the selected "calm".
    platform::test::Key(platform::VK_END);
    platform::test::Type(u" and strong");
    ClickFormButton(kSave);
    ExpectBrowsingView();
    const FamilyInfo family = GetPointFamilyModel()->GetFamily(1);
    EXPECT_EQ(family.note, u"calm and strong");
    EXPECT_EQ(family.type, 1);
    EXPECT_EQ(family.id_point, 1);
    // A flag written as "1" elsewhere is shown and kept as it is, not turned into an unticked box.
    EXPECT_EQ(StoredUserValue(family.id_record, u"Marked"), u"1");
    EXPECT_EQ(StoredUserValue(family.id_record, u"Origin"), u"Carniolan");
}

// The settings change while the user is typing, so the form builds its rows anew and must put the
// typed texts back, the one in the row that is now hidden included.
TEST_F(FormTest, ViewSettingsEventRebuildsTheFormKeepingWhatWasTyped) {
    SeedJournal();
    OpenJournal();
    ClickTableButton(kAdd);
    platform::test::Type(u"Orchard");
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"behind the barn");
    // The user hides the note and adds a user column in the settings meanwhile.
    platform::WriteRegistryValue(u"unchecked", kPointViewSettingsKey, u"check_note");
    // The new column gets the row after "Altitude", so its row id is kUserFieldRow + 1.
    Sql(u"INSERT INTO user_fields VALUES (1,'Owner',1)");
    GetEventManager()->Fire(EVENT_POINT_VIEW_SETTINGS);
    GetEventManager()->Fire(EVENT_POINT_VIEW_SETTINGS); // one rebuild for the burst
    // The events only ask for a rebuild; it has happened once the messages are pumped.
    platform::test::Pump();

    EXPECT_EQ(RowValue(CAddChangePointView::kNameRow), u"Orchard");
    EXPECT_EQ(RowValue(CAddChangePointView::kNoteRow), u"behind the barn");
    EXPECT_EQ(Form().Form().ItemCaption(CAddChangePointView::kUserFieldRow + 1), u"Owner");
    // The caret stays in the row it was in, now hidden: the walk goes on from the first visible row.
    TypeInto(CAddChangePointView::kUserFieldRow + 1, u"Ann");
    ClickFormButton(kSave);
    ExpectBrowsingView();
    const auto points = GetPointFamilyModel()->GetPoints();
    const int id_point = IdNamed(points, u"Orchard");
    ASSERT_NE(id_point, 0);
    // The note was typed before it was hidden and must be stored all the same.
    EXPECT_EQ(points.at(id_point).note, u"behind the barn");
    EXPECT_EQ(StoredUserValue(points.at(id_point).id_record, u"Owner"), u"Ann");
}

// The user's typing must outlive a database error, and the same form must be able to save once the
// error is gone.
TEST_F(FormTest, FailedSaveKeepsTheFormWithEverythingTypedAndAllowsATryAgain) {
    SeedJournal();
    OpenJournal();
    ClickTableButton(kAdd);
    platform::test::Type(u"Ridge");
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"windy");
    const auto before = GetPointFamilyModel()->GetPoints();
    // Lets the first statement of the save succeed and the second fail, so the work of the first
    // has to be undone for nothing to be stored.
    CRequestFault::FailRequest(2);
    ClickFormButton(kSave);
    platform::test::Pump();
    // Zero switches the fault off; the reload and the second save below need a working database.
    CRequestFault::FailRequest(0);

    // The connection showed the failed statement; the form stays as typed, nothing was stored.
    ASSERT_EQ(script.Boxes().size(), 1u);
    ASSERT_NE(CurrentAs<CAddPointView>(), nullptr);
    EXPECT_EQ(RowValue(CAddChangePointView::kNameRow), u"Ridge");
    EXPECT_EQ(RowValue(CAddChangePointView::kNoteRow), u"windy");
    EXPECT_EQ(GetPointFamilyModel()->GetPoints(), before);
    // A half-done save could be missing from the stores and yet be in the file, which only a fresh
    // read shows.
    ReloadStores();
    EXPECT_EQ(GetPointFamilyModel()->GetPoints(), before);

    ClickFormButton(kSave);
    ExpectBrowsingView();
    EXPECT_NE(IdNamed(GetPointFamilyModel()->GetPoints(), u"Ridge"), 0);
}

TEST_F(FormTest, ValuesTheColumnsCannotHoldAreRefusedWithAClearMessage) {
    SeedJournal();
    // Thirty digits, while the largest signed 64-bit number, 9223372036854775807, has nineteen. It
    // is written directly to the file, so the form meets it as a stored value.
    Sql(u"UPDATE field_values SET value = '123456789012345678901234567890' WHERE name = 'Altitude'");
    OpenJournal();
    const auto before = GetPointFamilyModel()->GetPoints();

    // A stored number beyond 64 bits.
    ClickTableRow(0);
    ClickTableButton(kChange);
    // Nothing was edited, yet the save checks every value it would write, stored ones too.
    ClickFormButton(kSave);
    ASSERT_EQ(script.Boxes().size(), 1u);
    EXPECT_EQ(script.Boxes()[0].text,
              FormatFormText(text_id::kNumberOutOfRange, u"Altitude", {0, 9223372036854775807}));
    ASSERT_NE(CurrentAs<CChangePointView>(), nullptr);
    // The caret goes to the row at fault, so the user can correct it at once.
    EXPECT_EQ(FocusedRowId(), CAddChangePointView::kUserFieldRow);
    ClickFormButton(kCancel);
    ExpectBrowsingView();

    // A name longer than a name may be.
    ClickTableButton(kAdd);
    // One letter more than allowed. The message gives the limit as 255, so the name has 256.
    const std::u16string longName(CAddChangeView::kMaxNameLength + 1, u'a');
    platform::test::Type(longName);
    platform::test::Key(platform::VK_TAB);
    platform::test::Type(u"kept");
    ClickFormButton(kSave);
    // The boxes were not cleared, so this is the second one after the number's message.
    ASSERT_EQ(script.Boxes().size(), 2u);
    EXPECT_EQ(script.Boxes()[1].text, FormatFormText(text_id::kTextTooLong, LanguageText(8960), {255}));
    ASSERT_NE(CurrentAs<CAddPointView>(), nullptr);
    // The refused name stays complete; cutting it to fit would lose text without the user
    // noticing.
    EXPECT_EQ(RowValue(CAddChangePointView::kNameRow), longName);
    EXPECT_EQ(RowValue(CAddChangePointView::kNoteRow), u"kept");
    EXPECT_EQ(GetPointFamilyModel()->GetPoints(), before);
}

// Every form's command, its first statement failing: the form stays with the typed value and nothing
// is stored; the journal's stores and file stay as they were.
TEST_F(FormTest, EveryFormStaysAsTypedWhenItsCommandFails) {
    // A form to open by action and id, the row to type into, and the text typed there.
    struct Case {
        int action;
        int id;
        int row;
        const char16_t* typed;
    };
    // The typed texts that start with a space go to change forms, whose rows may already hold
    // text. The inspection's frame row gets a number.
    const Case cases[] = {
        {NAV_ADD_POINT, 0, CAddChangePointView::kNameRow, u"Lost Point"},
        {NAV_CHANGE_POINT, 1, CAddChangePointView::kNoteRow, u" more"},
        {NAV_ADD_FAMILY, 1, CAddChangeFamilyView::kNameRow, u"Lost Family"},
        {NAV_CHANGE_FAMILY, 1, CAddChangeFamilyView::kNameRow, u" more"},
        {NAV_ADD_INSPECT, 1, CAddChangeInspectView::kFrameRow, u"4"},
        {NAV_CHANGE_INSPECT, 1, CAddChangeInspectView::kNoteRow, u" more"},
        {NAV_ADD_QUEEN_BEE, 1, 2, u"Lost Queen"},
        {NAV_CHANGE_QUEEN_BEE, 1, 7, u" more"},
    };
    SeedJournal();
    OpenJournal();
    const auto points = GetPointFamilyModel()->GetPoints();
    const auto families = GetPointFamilyModel()->GetFamilies();
    const auto inspections = GetInspectModel()->GetInspectionsOfFamily(1);
    const auto queens = GetQueenBeeModel()->GetQueenBees();
    for (const Case& c : cases) {
        Journal().SendMsg(UM_NAVIGATE, c.action, c.id);
        platform::test::Pump();
        TypeInto(c.row, c.typed);
        // What the row shows is remembered, not c.typed, since a change form's row can also
        // contain the stored text.
        const std::u16string typed = RowValue(c.row);
        // Each case expects exactly one box, so those of the case before are dropped.
        script.ClearBoxes();
        // The very first statement fails here, unlike in the test above, where the second does.
        CRequestFault::FailRequest(1);
        ClickFormButton(kSave);
        platform::test::Pump();
        // Switched off before the checks, so that cancelling and the next form find the database
        // working.
        CRequestFault::FailRequest(0);
        EXPECT_EQ(script.Boxes().size(), 1u) << c.action;
        ASSERT_NE(dynamic_cast<CAddChangeView*>(Current()), nullptr) << c.action;
        // The cast above accepts any record form; this asks whether it is still the one for the
        // action that was sent.
        EXPECT_TRUE(Form().Accepts(0, 0, c.action));
        EXPECT_EQ(RowValue(c.row), typed) << c.action;
        ClickFormButton(kCancel);
        ExpectBrowsingView();
    }
    // The first pass compares the stores as the failed saves left them, then reloads, so the
    // second compares what the file holds.
    for (int pass = 0; pass < 2; ++pass) { // the stores, then the file read again
        EXPECT_EQ(GetPointFamilyModel()->GetPoints(), points);
        EXPECT_EQ(GetPointFamilyModel()->GetFamilies(), families);
        EXPECT_EQ(GetInspectModel()->GetInspectionsOfFamily(1), inspections);
        EXPECT_EQ(GetQueenBeeModel()->GetQueenBees(), queens);
        ReloadStores();
    }
}

// A record without a name would be an empty row of the tree: save refuses an empty name, as the tree's
// rename does, says which row needs it and keeps the form.
TEST_F(FormTest, AnEmptyNameIsRefusedWithAMessage) {
    // A form with a name row, and the text id of that row's caption, which the refusal must
    // mention.
    struct Case {
        int action;
        int id;
        int nameRow;
        TextId caption;
    };
    // The inspection forms are not in the list, as they have no name row.
    const Case cases[] = {
        {NAV_ADD_POINT, 0, CAddChangePointView::kNameRow, text_id::kColumnBase + 0},
        {NAV_CHANGE_POINT, 1, CAddChangePointView::kNameRow, text_id::kColumnBase + 0},
        {NAV_ADD_FAMILY, 1, CAddChangeFamilyView::kNameRow, text_id::kColumnBase + 2},
        {NAV_CHANGE_FAMILY, 1, CAddChangeFamilyView::kNameRow, text_id::kColumnBase + 2},
        {NAV_ADD_QUEEN_BEE, 1, 2, text_id::kQueenBeeTextBase + 9},
    };
    SeedJournal();
    OpenJournal();
    const auto points = GetPointFamilyModel()->GetPoints();
    const auto families = GetPointFamilyModel()->GetFamilies();
    const auto queens = GetQueenBeeModel()->GetQueenBees();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Journal().SendMsg(UM_NAVIGATE, c.action, c.id);
        platform::test::Pump();
        ClickRow(c.nameRow);
        // Twenty Backspaces clear what is before the caret and twenty Deletes what is after it, so
        // the caret's place does not matter. A stored name with more than twenty characters on one
        // side would not be emptied.
        for (int key : {platform::VK_BACK, platform::VK_DELETE})
            for (int i = 0; i < 20; ++i)
                platform::test::Key(key);
        platform::test::Pump();
        // Stops the test if any text is left, since the save would then succeed and the later
        // checks would mislead.
        ASSERT_EQ(RowValue(c.nameRow), u"");
        script.ClearBoxes();
        ClickFormButton(kSave);
        platform::test::Pump();
        ASSERT_EQ(script.Boxes().size(), 1u);
        EXPECT_EQ(script.Boxes()[0].text, FormatFormText(text_id::kNameMissing, LanguageText(c.caption), {}));
        ASSERT_NE(dynamic_cast<CAddChangeView*>(Current()), nullptr);
        // The form not only stays open but puts the caret where the name is missing.
        EXPECT_EQ(FocusedRowId(), c.nameRow);
        ClickFormButton(kCancel);
        ExpectBrowsingView();
    }
    EXPECT_EQ(GetPointFamilyModel()->GetPoints(), points);
    EXPECT_EQ(GetPointFamilyModel()->GetFamilies(), families);
    EXPECT_EQ(GetQueenBeeModel()->GetQueenBees(), queens);
}

// A change form left open while its record is deleted (from the tree's menu, or by another view), or an
// add form while its point or family is: Save says the record is gone and the form closes; nothing is
// stored, no value or per-housing row is written for it, and the record does not come back into the stores.
TEST_F(FormTest, SavingAFormWhoseRecordWasDeletedMeanwhileSaysSoAndStoresNothing) {
    constexpr int kDeleteFamilyCommand = 6; // the family's context menu entry
    // A form to open by action and id, a row to type into, and remove, which deletes the record
    // the form depends on while it is open.
    struct Case {
        int action;
        int id;
        int row;
        std::function<void()> remove;
    };
    // The cases run on one journal and their deletions add up, so the order matters: family 1 goes
    // only after the cases that need its inspection and its queen, and point 1 goes last. The ids
    // 70000 and 70001 do not fit into 16 bits; cut to that size on the way to the form they would
    // become 4464 and 4465.
    const Case cases[] = {
        // An add form whose point or family is deleted meanwhile stores nothing under it either.
        {NAV_ADD_INSPECT, 70001, CAddChangeInspectView::kNoteRow,
         [] { GetPointFamilyModel()->DeleteFamily(70001); }},
        {NAV_CHANGE_POINT, 70000, CAddChangePointView::kNoteRow,
         [] { GetPointFamilyModel()->DeletePoint(70000); }},
        {NAV_CHANGE_FAMILY, 2, CAddChangeFamilyView::kNameRow,
         [this] {
             // This deletion takes the user's way through the tree: the point is opened so that
             // the family can be reached, and the answer to the question is queued before the menu
             // asks it.
             ExpandPoint(1);
             script.QueueAnswer(platform::IDYES);
             ChooseFromTreeMenu({KIND_FAMILY, 2}, kDeleteFamilyCommand);
         }},
        {NAV_CHANGE_INSPECT, 1, CAddChangeInspectView::kNoteRow, [] { GetInspectModel()->DeleteInspect(1); }},
        {NAV_CHANGE_QUEEN_BEE, 1, 7, [] { GetQueenBeeModel()->DeleteQueenBee(1); }},
        {NAV_ADD_QUEEN_BEE, 1, CAddChangeQueenBeeView::kNameRow,
         [] { GetPointFamilyModel()->DeleteFamily(1); }},
        {NAV_ADD_FAMILY, 1, CAddChangeFamilyView::kNameRow, [] { GetPointFamilyModel()->DeletePoint(1); }},
    };
    // Counts a table's rows in the database through a connection of its own, so rows that no store
    // shows are noticed too.
    const auto rows = [](const std::u16string& table) {
        JournalConnection database;
        int count = 0;
        database->ReadRows(u"SELECT * FROM " + table, [&](RowView) { ++count; });
        return count;
    };
    SeedJournal();
    OpenJournal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        Journal().SendMsg(UM_NAVIGATE, c.action, c.id);
        platform::test::Pump();
        ASSERT_TRUE(Form().Accepts(0, 0, c.action));
        // Gives the form an unsaved edit, so there is something that could wrongly be written.
        TypeInto(c.row, u"5");
        c.remove();
        ASSERT_TRUE(Form().Accepts(0, 0, c.action)) << "the form stays open while the journal changes";
        // Taken after the deletion and before the save: the deletion itself changes these, and
        // only the save must not.
        const auto points = GetPointFamilyModel()->GetPoints();
        const auto families = GetPointFamilyModel()->GetFamilies();
        const auto inspections = GetInspectModel()->GetInspectionsOfFamily(1);
        const auto queens = GetQueenBeeModel()->GetQueenBees();
        const int values = rows(u"field_values");
        // The inspect table has the per-housing rows, the journal table the inspections
        // themselves.
        const int housingRows = rows(u"inspect");
        const int journalRows = rows(u"journal"), familyRows = rows(u"families"),
                  queenRows = rows(u"queen_bee");
        // Deleting through the tree has already shown a question; without this the count of one
        // below would be wrong.
        script.ClearBoxes();

        ClickFormButton(kSave);
        ASSERT_EQ(script.Boxes().size(), 1u);
        EXPECT_EQ(script.Boxes()[0].text, LanguageText(text_id::kRecordDeletedMeanwhile));
        // Unlike after a refused value, the form closes, because there is no record left that a
        // second try could save to.
        ExpectBrowsingView();
        EXPECT_EQ(rows(u"field_values"), values);
        EXPECT_EQ(rows(u"inspect"), housingRows);
        EXPECT_EQ(rows(u"journal"), journalRows);
        EXPECT_EQ(rows(u"families"), familyRows);
        EXPECT_EQ(rows(u"queen_bee"), queenRows);
        // The reload after the first pass would bring back a record that was written to the file
        // but not to the stores.
        for (int pass = 0; pass < 2; ++pass) { // the stores, then the file read again
            EXPECT_EQ(GetPointFamilyModel()->GetPoints(), points);
            EXPECT_EQ(GetPointFamilyModel()->GetFamilies(), families);
            EXPECT_EQ(GetInspectModel()->GetInspectionsOfFamily(1), inspections);
            EXPECT_EQ(GetQueenBeeModel()->GetQueenBees(), queens);
            ReloadStores();
        }
    }
}

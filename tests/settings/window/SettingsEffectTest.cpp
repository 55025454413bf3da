// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsWindowFixture.h"
#include "core/EventManager.h"
#include "grid/table/TableDrawer.h"
#include "platform/MessageBox.h"
#include "platform/TestInput.h"
#include "settings/window/ColumnDialog.h"
#include "settings/window/SettingsWin.h"
#include "views/tables/ViewFamilies.h"
#include "views/tables/ViewTable.h"

#include <algorithm>

// What an apply changes in windows already open.
namespace {

// Checks how an apply in the settings window reaches a table that is already open and the
// subscribers of the view events. The table tests open the journal first, then change the family
// page, and look at the table both before and after the apply. The table may follow only while
// messages are pumped, so its new state is waited for with PumpUntil, whereas event counts are
// compared directly.
constexpr int kFamilyItem = 2;

// Looks for the column by its id, which does not depend on the language; HasHeader looks for a
// shown caption instead, as a user column is known here by its name.
bool HasColumn(CViewTable& table, int id) {
    const std::vector<int> ids = ColumnIds(table);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Compares the whole caption and stops at the first match; a table without headers gives false.
bool HasHeader(CViewTable& table, const std::u16string& caption) {
    for (const auto& header : table.GridWindow().Grid().Drawer().Headers())
        if (header->text == caption)
            return true;
    return false;
}

// Counts the firings of an event while it lives, as a form listening for it would hear them.
class EventCount : public ISubscriber {
public:
    // Registers this object's address, so the object must stay where it was built until the
    // destructor unsubscribes it from the same event.
    explicit EventCount(int event) : m_event(event) { GetEventManager()->Subscribe(this, event); }
    ~EventCount() { GetEventManager()->Unsubscribe(this, m_event); }
    void OnEvent() override { ++count; }
    int count = 0;

private:
    int m_event;
};

} // namespace

// The note column has to be there at the start, or its absence at the end would prove nothing.
TEST_F(SettingsWindowTest, AColumnSwitchedOffLeavesTheOpenFamiliesTableAtOnce) {
    SeedJournal();
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    ASSERT_NE(dynamic_cast<CViewFamilies*>(Current()), nullptr);
    ASSERT_TRUE(HasColumn(Table(), 514)); // the note

    CSettingsWin& settings = OpenSettings();
    SelectItem(kFamilyItem);
    ClickControl(u"check_note");
    // Nothing changes before apply.
    platform::test::Pump();
    EXPECT_TRUE(HasColumn(Table(), 514));
    ClickButton(settings.ApplyButton());
    EXPECT_TRUE(platform::test::PumpUntil([&] { return !HasColumn(Table(), 514); }));
}

// Origin, a user column the table already has, must survive the addition of Temper.
TEST_F(SettingsWindowTest, AUserColumnAddedInSettingsAppearsInTheFamiliesTableAndItsListenersHearOfIt) {
    SeedJournal();
    OpenJournal();
    ClickTreeItem({KIND_POINT, 1});
    ASSERT_FALSE(HasHeader(Table(), u"Temper"));
    // Subscribed after the journal has opened, so firings during its opening are not counted.
    EventCount familySettingsApplied(EVENT_FAMILY_VIEW_SETTINGS);

    CSettingsWin& settings = OpenSettings();
    SelectItem(kFamilyItem);
    script.QueueDialog([](platform::Window& shown) {
        auto& dialog = dynamic_cast<CColumnDialog&>(shown);
        platform::test::Pump(); // the name field takes the focus
        platform::test::Type(u"Temper");
        platform::test::Click(dialog.OkButton(), {10, 10});
        return platform::IDCANCEL;
    });
    ClickControl(u"add_column");
    // Accepting the dialog alone fires nothing; the event belongs to the apply.
    EXPECT_EQ(familySettingsApplied.count, 0);
    ClickButton(settings.ApplyButton());
    EXPECT_EQ(familySettingsApplied.count, 1);
    EXPECT_TRUE(platform::test::PumpUntil([&] { return HasHeader(Table(), u"Temper"); }));
    // The families' earlier user columns stay.
    EXPECT_TRUE(HasHeader(Table(), u"Origin"));
}

TEST_F(SettingsWindowTest, ApplyingAViewPageTellsItsListenersAndOnlyThem) {
    // The point, family and inspection pages are the list's items 1 to 3.
    const int events[] = {EVENT_POINT_VIEW_SETTINGS, EVENT_FAMILY_VIEW_SETTINGS,
                          EVENT_INSPECTION_VIEW_SETTINGS};
    // One window serves all three rounds, so each round starts from a page whose change has just
    // been applied.
    CSettingsWin& settings = OpenSettings();
    for (int page = 0; page < 3; ++page) {
        SCOPED_TRACE(page);
        // New counters in each round start at 0. The elements are built in place, without copies,
        // so the address each one subscribes is its final one. For page 1 the counts must be 0, 1,
        // 0.
        EventCount heard[] = {EventCount(events[0]), EventCount(events[1]), EventCount(events[2])};
        // Item 0 is the journal page, so page 0 of the loop is item 1.
        SelectItem(page + 1);
        // Toggling the box gives the apply something to store.
        ClickControl(u"check_note");
        ClickButton(settings.ApplyButton());
        for (int listener = 0; listener < 3; ++listener)
            EXPECT_EQ(heard[listener].count, listener == page ? 1 : 0);
    }
}

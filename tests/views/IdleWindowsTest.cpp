// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalWindowFixture.h"
#include "PaintCounter.h"
#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/Messages.h"
#include "platform/TestInput.h"
#include "views/journal/JournalTreeView.h"
#include "views/journal/JournalWin.h"
#include "visual/LanguageText.h"
#include "visual/VisualComponent.h"
#include "visual/VisualManager.h"

#include <ctime>
#include <functional>
#include <string>

namespace {

// A journal every view of which overflows a small journal window: 20 points, 20 families at the first,
// 20 inspections of this year and 20 queen bees in the first family.
class IdleWindowsTest : public JournalWindowTest {
protected:
    // Fills the tables with one multi-row insert each, then opens the window on them and shrinks
    // it, so each test starts with the same crowded journal.
    IdleWindowsTest() {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // tm_year counts from 1900, so 124 becomes '01.01.2024 00:00:00'. The first of January
        // lies in the current year and not after today, whatever day the test runs.
        const std::u16string newYear = u"'01.01." + text::FromInt(local.tm_year + 1900) + u" 00:00:00'";
        std::u16string points, families, inspections, queens;
        for (int i = 1; i <= 20; ++i) {
            const std::u16string n = text::FromInt(i);
            // The comma goes before every tuple but the first: "(1,'Yard 1','',0)" and then
            // ",(2,'Yard 2','',0)".
            points += (i > 1 ? u"," : u"") + (u"(" + n + u",'Yard " + n + u"','',0)");
            families += (i > 1 ? u"," : u"") + (u"(" + n + u",'Colony " + n + u"',1,1,'',0)");
            inspections += (i > 1 ? u"," : u"") + (u"(" + n + u",1," + newYear + u",8,6,1,0,0,0,0,0,'',0)");
            queens += (i > 1 ? u"," : u"") + (u"('Queen " + n + u"','','',0,1,'20.04.2023 00:00:00',0,1)");
        }
        Sql(u"INSERT INTO points(id_point,name,note,id_record) VALUES " + points);
        Sql(u"INSERT INTO families(id_family,name,id_point,type,note,id_record) VALUES " + families);
        Sql(u"INSERT INTO journal(id_journal,id_family,date,frame,strength,is_queen_bee,wax,ambrosia,"
            u"evacuation,dieting,disease,note,id_record) VALUES " +
            inspections);
        Sql(u"INSERT INTO queen_bee(name,description,fert,id_parent_queen_bee,id_family,date,is_dead,breed) "
            u"VALUES " +
            queens);
        // The rows went in by plain SQL, so the stores are reloaded before the window opens on
        // them.
        ReloadStores();
        OpenJournal();
        // Small, so that every table, form and card view needs its scroll bars.
        const platform::Rect at = Journal().GetScreenRect();
        Journal().Move(platform::RectOfSize(at.left, at.top, 640, 300));
        platform::test::Pump();
    }

    void ShowTab(int tab) {
        const platform::Rect item = TreeView().Tabs().GetItemRect(tab);
        ClickAt(TreeView().Tabs(), {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
    }
    void Navigate(int action, int id) {
        Journal().SendMsg(UM_NAVIGATE, action, id);
        platform::test::Pump();
    }
    // The windows paint what they show and then rest.
    static void ExpectRest(const std::string& what) {
        // A new counter starts at zero, so paints made while the view was being opened are not in
        // the number the failure message gives.
        PaintCounter paints;
        EXPECT_TRUE(paints.PumpUntilAtRest()) << what << ": still painting after " << paints.Count();
        // Fifty more rounds must stay silent, which catches a paint that recurs too seldom to
        // break the run of twenty.
        EXPECT_EQ(paints.PaintsWhilePumping(), 0) << what;
    }
};

} // namespace

// The views share one window and run in list order, each starting from what the step before left
// behind, so reordering the entries changes what they test. The first has nothing to do because it
// takes the window as the fixture opened it.
TEST_F(IdleWindowsTest, EveryViewOfTheJournalWindowComesToRest) {
    ExpandPoint(1);
    const struct {
        const char* what;
        std::function<void()> show;
    } views[] = {
        {"points table", [] {}},
        {"families table",
         [&] {
             ClickTreeItem({KIND_POINT, 1});
         }},
        {"inspections",
         [&] {
             ClickTreeItem({KIND_FAMILY, 1});
         }},
        {"add point", [&] { Navigate(NAV_ADD_POINT, 0); }},
        {"change point", [&] { Navigate(NAV_CHANGE_POINT, 1); }},
        {"add family", [&] { Navigate(NAV_ADD_FAMILY, 1); }},
        {"change family", [&] { Navigate(NAV_CHANGE_FAMILY, 1); }},
        {"add inspection", [&] { Navigate(NAV_ADD_INSPECT, 1); }},
        {"change inspection", [&] { Navigate(NAV_CHANGE_INSPECT, 1); }},
        {"add queen bee", [&] { Navigate(NAV_ADD_QUEEN_BEE, 1); }},
        {"change queen bee", [&] { Navigate(NAV_CHANGE_QUEEN_BEE, 1); }},
        {"queen bee cards of the family",
         [&] {
             // The step before ended on a queen bee form, so NAV_NONE is sent before the tab is
             // switched.
             Navigate(NAV_NONE, 0);
             ShowTab(1);
         }},
        {"queen bee cards of the point",
         [&] {
             // The tab chosen in the step before is still active, so only the selection moves,
             // from the family to its point.
             ClickTreeItem({KIND_POINT, 1});
         }},
        {"queen bee cards of every point",
         [&] {
             // The tree takes the focus first so that Escape is meant for it and not for the
             // control used last.
             TreeView().Tree().SetFocus();
             platform::test::Key(platform::VK_ESCAPE);
             platform::test::Pump();
         }},
    };
    for (const auto& view : views) {
        view.show();
        // A failed expectation does not end the loop, so one run names every view that keeps
        // painting.
        ExpectRest(view.what);
    }
}

// The managers are modal: the script looks at them while they are open.
TEST_F(IdleWindowsTest, TheManagersAndTheSettingsWindowComeToRest) {
    ClickTreeItem({KIND_POINT, 1});
    for (int command : {CJournalWin::kHousingManagerCommand, CJournalWin::kQueenBeeManagerCommand}) {
        // The answer is queued before the command is sent, because a modal manager holds up
        // SendMsg until it closes. Returning IDCANCEL ends it and lets the loop go on.
        script.QueueDialog([command](platform::Window&) {
            ExpectRest("manager " + std::to_string(command));
            return platform::IDCANCEL;
        });
        Journal().SendMsg(platform::WM_COMMAND, platform::MakeParam(command, platform::BN_CLICKED), 0);
        platform::test::Pump();
    }
    // ExpectRest runs inside the queued answers, so without this count a manager that failed to
    // open would go unnoticed.
    EXPECT_EQ(script.Dialogs().size(), 2u);
    Journal().SendMsg(platform::WM_COMMAND,
                      platform::MakeParam(CJournalWin::kSettingsCommand, platform::BN_CLICKED), 0);
    IVisualComponent* settings =
        GetVisualManager()->FindVisualComponent(LanguageText(text_id::kSettingsHeader));
    // With no settings window open, the rest check could pass on the journal window alone, so the
    // test stops here.
    ASSERT_NE(settings, nullptr);
    ExpectRest("settings");
}

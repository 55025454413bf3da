// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/DatabaseManager.h"
#include "StateFolder.h"
#include "app/crash/CrashGuard.h"
#include "core/EventManager.h"
#include "journal/JournalStores.h"
#include "journal/stores/PointFamilyModel.h"
#include "platform/Application.h"
#include "platform/DialogScript.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

using platform::Application;

namespace {

constexpr unsigned kAddFamily = platform::WM_USER + 1;
constexpr unsigned kRenamePoint = platform::WM_USER + 2;
constexpr unsigned kQuit = platform::WM_USER + 3;

// A real access violation, out of reach of the optimiser and of the undefined-behaviour checks.
[[gnu::noipa, gnu::no_sanitize_undefined]] void WriteThroughNull() {
    volatile int* volatile target = nullptr;
    *target = 1;
}

// The SQL function fault(), on every connection opened while the test runs: a trigger that calls it
// faults in the middle of a store command's statement.
int RegisterFaultFunction(sqlite3* database, char**, const sqlite3_api_routines*) {
    return sqlite3_create_function(
        database, "fault", 0, SQLITE_UTF8, nullptr,
        [](sqlite3_context*, int, sqlite3_value**) { WriteThroughNull(); }, nullptr, nullptr);
}
using AutoExtension = void (*)();
const auto kFaultFunction = reinterpret_cast<AutoExtension>(&RegisterFaultFunction);

// Faults the first time a family event reaches it, as a window's refill gone wrong would.
struct FaultingSubscriber : ISubscriber {
    bool armed = false;
    void OnEvent() override {
        if (std::exchange(armed, false))
            WriteThroughNull();
    }
};

class JournalWindow : public platform::Window {
protected:
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override {
        switch (message) {
        case kAddFamily:
            GetPointFamilyModel()->AddFamily({}, {u"Crash", 1, u"", 1, 0});
            return 0;
        case kRenamePoint:
            GetPointFamilyModel()->RenamePoint(1, u"Moor");
            return 0;
        case kQuit:
            Application::Quit(0);
            return 0;
        default:
            return Window::OnMessage(message, first, second);
        }
    }
};

class GoOnAfterCrash : public testing::Test {
protected:
    GoOnAfterCrash() {
        sqlite3_auto_extension(kFaultFunction);
        GetDatabaseManager()->Init();
        JournalConnection database;
        database->ExecRequest(u"INSERT INTO points(name,note,id_record) VALUES ('Linden','',0)");
        database->ExecRequest(
            u"CREATE TRIGGER crash AFTER INSERT ON families WHEN NEW.name='Crash' AND "
            u"(SELECT COUNT(*) FROM points WHERE name='Faulty')>0 BEGIN SELECT fault(); END");
    }
    void SetUp() override {
        ASSERT_TRUE(window.Create({nullptr, u"", platform::WS_VISIBLE, {0, 0, 60, 40}}));
    }
    ~GoOnAfterCrash() override {
        DestroyJournalStores();
        DestroyEventManager();
        DestroyDatabaseManager();
        sqlite3_cancel_auto_extension(kFaultFunction);
    }

    // The user adds a family (which fails), answers the crash box with OK, renames the point, quits.
    void RunSession() {
        LoadJournalStores();
        script.QueueAnswer(platform::IDOK);
        CrashGuard().Run(
            [&] {
                for (unsigned message : {kAddFamily, kRenamePoint, kQuit})
                    window.PostMsg(message);
                return Application::Run();
            },
            [] { return Application::Run(); });
    }

    std::map<int, FamilyInfo> families() const { return GetPointFamilyModel()->GetFamilies(); }

    const StateFolder state;
    platform::DialogScript script;
    JournalWindow window;
};

} // namespace

// After a fault inside a command and "go on", the journal is the file's again: no transaction stays
// open for later commands to join, no hold on the connection stays counted, the stores equal the file,
// and what the user does next is saved.
TEST_F(GoOnAfterCrash, ChangesAfterGoingOnAreSaved) {
    struct Case {
        const char* where;
        std::function<void(FaultingSubscriber&)> arm;
        std::size_t familiesAfter; // the family is in the file when the fault came after its commit
    } const cases[] = {
        {"in a statement of the command",
         [](FaultingSubscriber&) {
             JournalConnection database;
             database->ExecRequest(u"INSERT INTO points(name,note,id_record) VALUES ('Faulty','',0)");
         },
         0},
        {"in a subscriber of the command's event", [](FaultingSubscriber& s) { s.armed = true; }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        {
            JournalConnection database;
            database->ExecRequest(u"DELETE FROM families");
            database->ExecRequest(u"DELETE FROM points WHERE name='Faulty'");
            database->ExecRequest(u"UPDATE points SET name='Linden'");
        }
        FaultingSubscriber subscriber;
        GetEventManager()->Subscribe(&subscriber, EVENT_FAMILIES_CHANGED);
        c.arm(subscriber);
        script.ClearBoxes();

        RunSession();
        GetEventManager()->Unsubscribe(&subscriber, EVENT_FAMILIES_CHANGED);
        ASSERT_EQ(script.Boxes().size(), 1u) << "the crash box";
        EXPECT_EQ(GetDatabaseManager()->Holders(kJournalFileName), 0);
        EXPECT_EQ(GetPointFamilyModel()->GetPoint(1).name, u"Moor");
        const std::map<int, FamilyInfo> familiesBefore = families();
        EXPECT_EQ(familiesBefore.size(), c.familiesAfter);

        // The next start.
        DestroyJournalStores();
        DestroyDatabaseManager();
        LoadJournalStores();
        EXPECT_EQ(GetPointFamilyModel()->GetPoint(1).name, u"Moor");
        EXPECT_EQ(families(), familiesBefore);
    }
}

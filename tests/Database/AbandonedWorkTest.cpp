// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/AbandonedWork.h"

#include "Database/DatabaseManager.h"
#include "Database/operations/OperationEvents.h"
#include "Database/tables/Transaction.h"
#include "TempWorkDir.h"
#include "core/EventManager.h"
#include "platform/DialogScript.h"
#include "platform/FaultGuard.h"

#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

namespace {

// A real access violation, out of reach of the optimiser and of the undefined-behaviour checks.
[[gnu::noipa, gnu::no_sanitize_undefined]] void WriteThroughNull() {
    volatile int* volatile target = nullptr;
    *target = 1;
}

// True when another program could take the file for writing at once: no transaction, statement or
// connection of ours holds it.
bool FileIsFree() {
    sqlite3* other = nullptr;
    sqlite3_open("Journal.db", &other);
    const bool free =
        sqlite3_exec(other, "BEGIN EXCLUSIVE; ROLLBACK;", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(other);
    return free;
}

std::vector<std::u16string> Names() {
    std::vector<std::u16string> names;
    JournalConnection database;
    for (const RowData& row : database->ExecRequest(u"SELECT name FROM t ORDER BY rowid"))
        names.push_back(row.front().second);
    return names;
}

class AbandonedWork : public testing::Test {
protected:
    AbandonedWork() {
        JournalConnection database;
        database->ExecRequest(u"CREATE TABLE t(name TEXT)");
        database->ExecRequest(u"INSERT INTO t VALUES ('kept')");
    }
    ~AbandonedWork() override { DestroyDatabaseManager(); }

    // Runs work that faults, as the crash guard sees it: the work's destructors never run.
    static void Abandon(const std::function<void()>& work) {
        ASSERT_FALSE(platform::TryRun([&] { work(); }));
    }

    TempWorkDir dir;
    platform::DialogScript script;
};

} // namespace

// Whatever the abandoned code held of the journal (a statement being read, a transaction, its hold
// on the connection) is given back as its end would have, and nothing it wrote stays.
TEST_F(AbandonedWork, UndoingGivesBackEverythingTheFaultedCodeHeld) {
    const struct {
        const char* what;
        std::function<void()> work;
    } cases[] = {
        {"a statement being read",
         [] {
             JournalConnection database;
             database->ReadRows(u"SELECT name FROM t", [](RowView) { WriteThroughNull(); });
         }},
        {"a transaction with a write",
         [] {
             JournalConnection database;
             database->BeginTransaction(u"Add Family");
             database->ExecRequest(u"INSERT INTO t VALUES ('lost')");
             WriteThroughNull();
         }},
        {"two holds, the inner one writing",
         [] {
             JournalConnection outer;
             outer->BeginTransaction(u"Delete Family");
             JournalConnection inner;
             inner->ExecRequest(u"INSERT INTO t VALUES ('lost')");
             WriteThroughNull();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t mark = AbandonedWorkMark();
        Abandon(c.work);
        EXPECT_GT(GetDatabaseManager()->Holders(kJournalFileName), 0);
        EXPECT_FALSE(FileIsFree());

        EXPECT_TRUE(UndoAbandonedWork(mark));
        EXPECT_EQ(GetDatabaseManager()->Holders(kJournalFileName), 0);
        EXPECT_TRUE(FileIsFree());
        EXPECT_EQ(Names(), std::vector<std::u16string>{u"kept"});
        EXPECT_FALSE(UndoAbandonedWork(mark)) << "undone twice";
    }
    EXPECT_TRUE(script.Boxes().empty());
}

// Work that began before the mark belongs to code still running (a command waiting on a message box):
// it is left as it is.
TEST_F(AbandonedWork, WorkBegunBeforeTheMarkIsLeftToItsOwner) {
    JournalConnection outer;
    outer->BeginTransaction(u"Add Point");
    outer->ExecRequest(u"INSERT INTO t VALUES ('outer')");
    const std::uint64_t mark = AbandonedWorkMark();
    Abandon([] {
        JournalConnection inner;
        inner->ExecRequest(u"INSERT INTO t VALUES ('inner')");
        WriteThroughNull();
    });
    EXPECT_EQ(GetDatabaseManager()->Holders(kJournalFileName), 2);
    EXPECT_TRUE(UndoAbandonedWork(mark));
    EXPECT_EQ(GetDatabaseManager()->Holders(kJournalFileName), 1);
    EXPECT_TRUE(outer->InTransaction());
    outer->EndTransaction(u"Add Point");
    EXPECT_EQ(Names(), (std::vector<std::u16string>{u"kept", u"outer", u"inner"}));
}

TEST_F(AbandonedWork, ARedirectionOfOperationEventsEndsWithTheCodeThatMadeIt) {
    struct Counter : ISubscriber {
        int calls = 0;
        void OnEvent() override { ++calls; }
    } points;
    GetEventManager()->Subscribe(&points, EVENT_POINTS_CHANGED);
    std::vector<int> queued;
    const std::uint64_t mark = AbandonedWorkMark();
    Abandon([&] {
        CRedirectOperationEvents redirect([&](int eventId) { queued.push_back(eventId); });
        RaiseOperationEvent(EVENT_POINTS_CHANGED);
        WriteThroughNull();
    });
    EXPECT_TRUE(UndoAbandonedWork(mark));
    RaiseOperationEvent(EVENT_POINTS_CHANGED);
    EXPECT_EQ(queued, std::vector<int>{EVENT_POINTS_CHANGED});
    EXPECT_EQ(points.calls, 1);
    DestroyEventManager();
}

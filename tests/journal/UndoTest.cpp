// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Database.h"
#include "Database/DatabaseManager.h"
#include "Database/Schema.h"
#include "StoreCommands.h"
#include "StoreFixture.h"
#include "core/Text.h"
#include "journal/JournalStores.h"
#include "journal/command/JournalWrites.h"
#include "journal/history/JournalHistory.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/LanguageManager.h"

namespace {
// Every row of every journal table and of sqlite_sequence, with its rowid, in rowid order.
std::vector<std::string> FileRows() {
    JournalConnection database;
    std::vector<std::u16string> tables{u"sqlite_sequence"};
    for (const auto& table : schema::kTables)
        tables.emplace_back(table.name);
    std::vector<std::string> lines;
    for (const std::u16string& table : tables) {
        for (const RowData& row : database->ExecRequest(u"SELECT rowid AS row_id, typeof(rowid), * FROM " +
                                                        table + u" ORDER BY rowid")) {
            std::string line = text::ToUtf8(table) + ":";
            for (const auto& [name, value] : row)
                line += text::ToUtf8(value) + "|";
            lines.push_back(line);
        }
    }
    return lines;
}

// Runs SQL as another program would, on a connection of its own.
void OtherProgram(const std::u16string& sql) {
    IDatabase* other = new CDatabase(kJournalFileName);
    other->Open();
    other->ExecRequest(sql);
    const bool failed = other->LastRequestFailed();
    other->Release();
    ASSERT_FALSE(failed) << text::ToUtf8(sql);
}

CJournalHistory& History() {
    return *GetJournalHistory();
}

class UndoEveryCommand : public StoreTest, public testing::WithParamInterface<StoreCommand> {};
} // namespace

// Undo puts the file back row for row, rowids and AUTOINCREMENT counters too, and the stores with it; redo
// makes the change again, row for row; and again.
TEST_P(UndoEveryCommand, UndoAndRedoGiveTheFileBeforeAndAfterRowForRow) {
    SeedAndLoad();
    const std::vector<std::string> before = FileRows();
    const std::string storesBefore = Stores();
    GetParam().run();
    const std::vector<std::string> after = FileRows();
    // As a start would load them: a command keeps some lists in an order of its own.
    LoadJournalStores();
    const std::string storesAfter = Stores();
    ASSERT_NE(after, before);
    ASSERT_TRUE(History().CanUndo());
    ASSERT_FALSE(History().CanRedo());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(History().Undo());
        EXPECT_EQ(FileRows(), before);
        EXPECT_EQ(Stores(), storesBefore);
        EXPECT_FALSE(History().CanUndo());
        ASSERT_TRUE(History().CanRedo());
        ASSERT_TRUE(History().Redo());
        EXPECT_EQ(FileRows(), after);
        EXPECT_EQ(Stores(), storesAfter);
        EXPECT_TRUE(History().CanUndo());
        EXPECT_FALSE(History().CanRedo());
    }
    EXPECT_EQ(Boxes(), 0);
}

// Whichever statement of an undo fails, the file stays as the change left it, the user sees the failure
// once, and the change can still be undone.
TEST_P(UndoEveryCommand, AFailedStatementOfTheUndoLeavesNothingHalfDone) {
    SeedAndLoad();
    const std::vector<std::string> before = FileRows();
    GetParam().run();
    const std::vector<std::string> after = FileRows();
    int failing = 1;
    for (;; ++failing) {
        CRequestFault::FailRequest(failing);
        const bool undone = History().Undo();
        CRequestFault::FailRequest(0);
        if (undone)
            break;
        SCOPED_TRACE(testing::Message() << "statement " << failing);
        ASSERT_EQ(Boxes(), 1);
        ClearBoxes();
        EXPECT_EQ(FileRows(), after);
        ASSERT_TRUE(History().CanUndo());
    }
    EXPECT_GT(failing, 2); // the transaction and at least one statement of the undo's own
    EXPECT_EQ(FileRows(), before);
}

INSTANTIATE_TEST_SUITE_P(EveryStoreCommand, UndoEveryCommand, testing::ValuesIn(StoreCommands()),
                         [](const testing::TestParamInfo<StoreCommand>& info) {
                             return std::string(info.param.name);
                         });

namespace {
class UndoHistory : public StoreTest {
protected:
    UndoHistory() { GetLanguageManager()->SelectLanguage(u"English"); }
    ~UndoHistory() override { GetLanguageManager()->SelectLanguage(u"Русский"); }
};

struct Conflict {
    const char* name;
    std::function<void()> change;
    const char16_t* otherProgram;
    const char16_t* reason;
};
} // namespace

// A change the file no longer shows as it left it cannot be undone: nothing is written, one message says
// which change and why, and the changes before it are dropped.
TEST_F(UndoHistory, AnUndoThatNoLongerAppliesWritesNothingAndSaysWhy) {
    const Conflict conflicts[] = {
        {"row changed", [] { GetPointFamilyModel()->RenameFamily(3, u"Clover II"); },
         u"UPDATE families SET note='moved' WHERE id_family=3",
         u"Cannot undo the change (rename colony Clover): the record of colony Clover has been changed"},
        {"id taken", [] { GetPointFamilyModel()->DeleteFamily(2); },
         u"INSERT INTO families(id_family,name,id_point) VALUES (2,'Intruder',1)",
         u"Cannot undo the change (delete colony Birch): the number of colony Birch is taken"},
        {"row gone", [] { GetPointFamilyModel()->RenamePoint(2, u"Moor"); },
         u"DELETE FROM points WHERE id_point=2",
         u"Cannot undo the change (rename apiary Heath): the record of apiary Heath has been changed"},
        {"counter moved",
         [] {
             GetPointFamilyModel()->AddPoint({}, {u"New", 0, u""});
         },
         u"INSERT INTO points(name) VALUES ('Other')",
         u"Cannot undo the change (add apiary New): records have been added to the journal since"},
    };
    for (const Conflict& conflict : conflicts) {
        SCOPED_TRACE(conflict.name);
        SeedAndLoad();
        GetPointFamilyModel()->RenamePoint(1, u"Older change");
        conflict.change();
        OtherProgram(conflict.otherProgram);
        const std::vector<std::string> changed = FileRows();
        ASSERT_TRUE(History().CanUndo());

        EXPECT_FALSE(History().Undo());
        EXPECT_EQ(FileRows(), changed);
        ASSERT_EQ(Boxes(), 1);
        EXPECT_EQ(LastBox().rfind(conflict.reason, 0), 0u) << text::ToUtf8(LastBox());
        EXPECT_FALSE(History().CanUndo()); // the older rename went with it
        ClearBoxes();
        for (const auto& table : schema::kTables)
            Sql(u"DELETE FROM " + std::u16string(table.name));
        Sql(u"DELETE FROM sqlite_sequence");
    }
}

// A redo that no longer applies drops the changes undone after it, and keeps those that can be undone.
TEST_F(UndoHistory, ARedoThatNoLongerAppliesDropsTheChangesUndone) {
    SeedAndLoad();
    GetPointFamilyModel()->RenamePoint(1, u"First");
    GetPointFamilyModel()->RenamePoint(2, u"Second");
    ASSERT_TRUE(History().Undo());
    OtherProgram(u"UPDATE points SET note='elsewhere' WHERE id_point=2");
    const std::vector<std::string> changed = FileRows();
    EXPECT_FALSE(History().Redo());
    EXPECT_EQ(FileRows(), changed);
    EXPECT_EQ(Boxes(), 1);
    EXPECT_FALSE(History().CanRedo());
    EXPECT_EQ(History().UndoName(), u"rename apiary Linden Grove");
}

// Names of changes, as the toolbar's tooltips show them; a new change drops the changes undone; the history
// keeps the newest changes.
TEST_F(UndoHistory, NamesTheChangesAndKeepsTheNewest) {
    SeedAndLoad();
    const std::pair<std::function<void()>, std::u16string> named[] = {
        {[] { GetPointFamilyModel()->DeleteFamily(2); }, u"delete colony Birch"},
        {[] { GetPointFamilyModel()->DeletePoint(1); }, u"delete apiary Linden Grove"},
        {[] { GetPointFamilyModel()->RenameFamily(3, u"Clover II"); }, u"rename colony Clover"},
    };
    for (const auto& [change, name] : named) {
        change();
        EXPECT_EQ(History().UndoName(), name);
    }
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(History().RedoName(), u"rename colony Clover");
    EXPECT_EQ(History().UndoName(), u"delete apiary Linden Grove");
    GetPointFamilyModel()->RenamePoint(2, u"Moor");
    EXPECT_FALSE(History().CanRedo());
    EXPECT_EQ(History().UndoName(), u"rename apiary Heath");

    for (int i = 0; i < 120; ++i)
        GetPointFamilyModel()->RenamePoint(2, u"Name " + text::FromInt(i));
    EXPECT_EQ(History().Count(), CJournalHistory::kKeptChanges);
    EXPECT_EQ(History().UndoName(), u"rename apiary Name 118");
    int undone = 0;
    while (History().Undo())
        ++undone;
    EXPECT_EQ(undone, static_cast<int>(CJournalHistory::kKeptChanges));
    EXPECT_EQ(GetPointFamilyModel()->GetPoint(2).name, u"Name 19");
    EXPECT_EQ(Boxes(), 0);
}

// Undo and redo are writes like any command's: the backups hear of them before and after.
TEST_F(UndoHistory, UndoAndRedoAreWritesTheBackupsHearOf) {
    struct Listener final : IJournalWriteListener {
        int before = 0;
        int after = 0;
        void BeforeWrite() override { ++before; }
        void AfterCommit() override { ++after; }
    } listener;
    SeedAndLoad();
    GetPointFamilyModel()->RenamePoint(2, u"Moor");
    SetJournalWriteListener(&listener);
    EXPECT_TRUE(History().Undo());
    EXPECT_TRUE(History().Redo());
    SetJournalWriteListener(nullptr);
    EXPECT_EQ(listener.before, 2);
    EXPECT_EQ(listener.after, 2);
}

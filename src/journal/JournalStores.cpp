// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/JournalStores.h"

#include "Database/AbandonedWork.h"
#include "Database/DatabaseManager.h"
#include "Database/tables/JournalIndexes.h"
#include "Database/tables/TypeTable.h"
#include "core/EventManager.h"
#include "core/Text.h"
#include "journal/command/JournalCommand.h"
#include "journal/history/JournalHistory.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"

#include <string>

namespace {
// The tables the stores read, whole or filtered.
constexpr const char16_t* kStoreTables[] = {u"points",    u"families", u"journal",      u"inspect",
                                            u"queen_bee", u"housings", u"type_housing", u"type_frame"};

// An estimate of the rows the load reads, from each table's key range: two lookups a table, where
// counting would read every page of the file.
long long ExpectedStoreRows(IDatabase& database) {
    std::u16string sql = u"SELECT 0";
    for (const char16_t* table : kStoreTables) {
        const std::u16string name = table;
        sql += u"+ifnull((SELECT max(rowid) FROM " + name + u")-(SELECT min(rowid) FROM " + name + u")+1,0)";
    }
    const RowSet rows = database.ExecRequest(sql + u";");
    return rows.empty() || rows.front().empty() ? 0 : text::LeadingInt64(rows.front().front().second);
}

// A journal without types and housings (a new one) gets the built-in types before the housings store
// reads them. Any other load writes nothing, so it counts as no change of the journal (no backup).
void AddBuiltInTypes(IDatabase& database) {
    CTypeHousingsTable housingTypes;
    CTypeFrameTable frameTypes;
    const bool housingTypesNeeded = housingTypes.NeedsBuiltInTypes(database);
    const bool frameTypesNeeded = frameTypes.NeedsBuiltInTypes(database);
    if (!housingTypesNeeded && !frameTypesNeeded)
        return;
    CJournalCommand command(u"Add Built-in Types", CJournalCommand::Recorded::No);
    if (housingTypesNeeded)
        housingTypes.AddBuiltInTypes(command.Database());
    if (frameTypesNeeded)
        frameTypes.AddBuiltInTypes(command.Database());
    command.Commit();
}
} // namespace

void LoadJournalStores(const LoadReport& report) {
    JournalConnection database; // one open for the whole load: each store's load shares it
    AddBuiltInTypes(*database);
    LoadProgressMeter meter(ExpectedStoreRows(*database), report);
    meter.Report();
    CreateJournalIndexes(*database);
    GetPointFamilyModel()->Load();
    GetInspectModel()->Load();
    GetQueenBeeModel()->Load();
    GetHousingModel()->Load();
    meter.Finish();
}

void ReloadJournalStores() {
    LoadJournalStores();
    GetEventManager()->Fire(EVENT_JOURNAL_RELOADED);
}

void RecoverJournal(std::uint64_t mark) {
    if (UndoAbandonedWork(mark))
        ReloadJournalStores();
}

void DestroyJournalStores() {
    DestroyJournalHistory();
    DestroyQueenBeeModel();
    DestroyInspectModel();
    DestroyHousingModel();
    DestroyPointFamilyModel();
}

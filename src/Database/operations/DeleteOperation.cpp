// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/DeleteOperation.h"

#include "Database/operations/StoredRecord.h"
#include "Database/tables/EvacuationTable.h"
#include "Database/tables/FamiliesTable.h"
#include "Database/tables/InspectTable.h"
#include "Database/tables/JournalTable.h"
#include "Database/tables/PointsTable.h"
#include "Database/tables/QueenBeeTable.h"

namespace {
// Deletes the rows of the table whose key holds the id.
template <class Table, class Row> void DeleteRows(IDatabase& database, RowKey<int> Row::*key, int id) {
    Table table;
    table.record.*key = id;
    table.Delete(database);
}

// Deletes the entity's user-field values (when the entity exists), then its row.
template <class Row>
void DeleteWithValues(IDatabase& database, TTable<Row>& table, RowKey<int> Row::*key, int id) {
    table.record.*key = id;
    // Read before the delete because the field values hang on the row's id_record, not on the id
    // passed in, and that number is lost with the row.
    const Row stored = FirstRecordOr<Row>(database, table);
    if ((stored.*key).IsSet())
        DeleteFieldValues(database, stored.id_record);
    // Set again so the delete goes by the id, whatever the lookup left in the record.
    table.record.*key = id;
    table.Delete(database);
}

void DeletePoint(IDatabase& database, int id) {
    CPointsTable points;
    DeleteWithValues(database, points, &PointsRow::id_point, id);
}

// Rows that refer to the family go first, then its values, then the family itself.
void DeleteFamily(IDatabase& database, int id) {
    DeleteRows<CEvacuationTable>(database, &EvacuationRow::id_family, id);
    CFamiliesTable families;
    DeleteWithValues(database, families, &FamiliesRow::id_family, id);
}

void DeleteInspection(IDatabase& database, int id) {
    // The per-housing rows carry the same id_journal as the inspection, so one id serves both
    // deletes.
    DeleteRows<CInspectTable>(database, &InspectRow::id_journal, id);
    CJournalTable journal;
    DeleteWithValues(database, journal, &JournalRow::id_journal, id);
}
} // namespace

void CDeleteOperation::Delete(IDatabase& database) {
    switch (content.kind) {
    case DELETE_POINT:
        DeletePoint(database, content.id);
        break;
    case DELETE_FAMILY:
        DeleteFamily(database, content.id);
        break;
    case DELETE_INSPECTION:
        DeleteInspection(database, content.id);
        break;
    case DELETE_QUEEN_BEE:
        // No stored row is looked up here, and no field values are deleted.
        DeleteRows<CQueenBeeTable>(database, &QueenBeeRow::id_queen_bee, content.id);
        break;
    default:
        break;
    }
    // Reached for an unknown kind too, which deletes nothing but still clears the request.
    content.Reset();
}

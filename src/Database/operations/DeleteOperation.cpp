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
// Deletes the entity's user-field values (when the entity exists), then its row.
template <class Row>
void DeleteWithValues(IDatabase& database, TTable<Row>& table, RowKey<int> Row::*key, int id) {
    table.record.*key = id;
    const Row stored = FirstRecordOr<Row>(database, table);
    if ((stored.*key).IsSet())
        DeleteFieldValues(database, stored.id_record);
    table.record.*key = id;
    table.Delete(database);
}

void DeletePoint(IDatabase& database, int id) {
    CPointsTable points;
    DeleteWithValues(database, points, &PointsRow::id_point, id);
}

void DeleteFamily(IDatabase& database, int id) {
    CEvacuationTable evacuation;
    evacuation.record.id_family = id;
    evacuation.Delete(database);
    CFamiliesTable families;
    DeleteWithValues(database, families, &FamiliesRow::id_family, id);
}

void DeleteInspection(IDatabase& database, int id) {
    CInspectTable inspect;
    inspect.record.id_journal = id;
    inspect.Delete(database);
    CJournalTable journal;
    DeleteWithValues(database, journal, &JournalRow::id_journal, id);
}

void DeleteQueenBee(IDatabase& database, int id) {
    CQueenBeeTable queenBees;
    queenBees.record.id_queen_bee = id;
    queenBees.Delete(database);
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
        DeleteQueenBee(database, content.id);
        break;
    default:
        break;
    }
    content.Reset();
}

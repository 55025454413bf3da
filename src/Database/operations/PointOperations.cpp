// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/PointOperations.h"

#include "Database/operations/FieldValuesOperation.h"
#include "Database/operations/OperationEvents.h"
#include "Database/operations/StoredRecord.h"
#include "Database/tables/PointsTable.h"

namespace {
// Adds and changes points with their user-field values, then announces the change. The values are
// written first, since the points row stores their record number. The event goes out through
// RaiseOperationEvent, so an installed sink receives it in place of the event manager.
constexpr int kPointsChanged = 1;

// Asks about the latest request, so it must come straight after the points write; a statement in
// between would hide that write's failure.
void RaiseWhenWritten(IDatabase& database) {
    if (!database.LastRequestFailed())
        RaiseOperationEvent(kPointsChanged);
}
} // namespace

void CAddPointOperation::Add(IDatabase& database) {
    const int record = AddFieldValues(database, USER_FIELDS_POINT, content.values);
    CPointsTable points;
    points.record.name = content.name;
    points.record.note = content.note;
    points.record.id_record = record;
    points.Insert(database);
    content.id_point = points.record.id_point;
    content.id_record = record;
    RaiseWhenWritten(database);
}

void CChangePointOperation::Update(IDatabase& database) {
    const std::optional<PointsRow> stored =
        StoredRow<PointsRow>(database, u"points", u"id_point", content.id_point);
    // A missing point ends the change before any value is written and without an event.
    content.exists = stored.has_value();
    if (!stored)
        return;
    // A stored record 0 becomes a fresh number when values are given, so the row must be written
    // with the returned number.
    const int record = UpdateFieldValues(database, USER_FIELDS_POINT, stored->id_record, content.values);
    CPointsTable points;
    points.record.id_point = content.id_point;
    points.record.name = content.name;
    points.record.note = content.note;
    points.record.id_record = record;
    points.Update(database);
    content.id_record = record;
    RaiseWhenWritten(database);
}

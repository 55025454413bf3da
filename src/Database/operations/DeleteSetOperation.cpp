// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/DeleteSetOperation.h"

#include "Database/tables/SqlValue.h"

namespace {
// The value rows of the entities whose rows `entities` selects (" FROM table WHERE key IN "), deleted
// while those rows still exist. A record number reads as a select of the entity reads it; 0 (also NULL,
// or text without digits) is no record, whose rows are nobody's.
void DeleteValues(IDatabase& database, std::u16string_view entities, const std::vector<int>& ids) {
    RunForIdSets(database,
                 u"DELETE FROM field_values WHERE id_record<>0 AND id_record IN (SELECT CAST(id_record AS "
                 u"INTEGER)" +
                     std::u16string(entities),
                 ids, u");");
}
} // namespace

void CDeleteSetOperation::Delete(IDatabase& database) {
    const std::vector<int>& ids = content.ids;
    if (content.kind == DELETE_FAMILY) {
        RunForIdSets(database, u"DELETE FROM evacuation WHERE id_family IN ", ids, u";");
        DeleteValues(database, u" FROM families WHERE id_family IN ", ids);
        RunForIdSets(database, u"DELETE FROM families WHERE id_family IN ", ids, u";");
    } else if (content.kind == DELETE_INSPECTION) {
        RunForIdSets(database, u"DELETE FROM inspect WHERE id_journal IN ", ids, u";");
        DeleteValues(database, u" FROM journal WHERE id_journal IN ", ids);
        RunForIdSets(database, u"DELETE FROM journal WHERE id_journal IN ", ids, u";");
    }
    content.Reset();
}

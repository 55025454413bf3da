// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/UpdateFamilyHousingsOperation.h"

#include "Database/tables/SqlValue.h"

// Moves housings between families by rewriting housings.id_family. A set id_housing takes
// precedence over old_id_family, and with neither set no statement runs. Freeing writes family 0
// for whole sets of families at once.
void CUpdateFamilyHousingsOperation::Update(IDatabase& database) {
    if (content.id_housing.IsSet())
        RunSql(database, u"UPDATE housings SET id_family=? WHERE id_housing=?",
               {content.new_id_family, content.id_housing});
    else if (content.old_id_family.IsSet())
        RunSql(database, u"UPDATE housings SET id_family=? WHERE id_family=?",
               {content.new_id_family, content.old_id_family});
}

void CFreeHousingsOperation::Update(IDatabase& database) {
    RunForIdSets(database, u"UPDATE housings SET id_family=0 WHERE id_family IN ", content.families, u";");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/RenameOperation.h"

#include "Database/tables/SqlValue.h"

// Renames one point, family or housing by picking an UPDATE from content.kind. The name is bound
// before the id, following the order of the placeholders. A kind outside RenameKind leaves sql
// null and runs nothing, but content is reset either way.
void CRenameOperation::Update(IDatabase& database) {
    const char16_t* sql = nullptr;
    switch (content.kind) {
    case RENAME_POINT:
        sql = u"UPDATE points SET name=? WHERE id_point=?;";
        break;
    case RENAME_FAMILY:
        sql = u"UPDATE families SET name=? WHERE id_family=?;";
        break;
    case RENAME_HOUSING:
        sql = u"UPDATE housings SET name=? WHERE id_housing=?;";
        break;
    default:
        break;
    }
    if (sql)
        RunSql(database, sql, {content.name, content.id});
    content.Reset();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/operations/QueenBeeOperations.h"

#include "Database/tables/SqlValue.h"

// Rewrites the links held in queen_bee rows: one operation clears the family of all queens in a
// set of families, the other sets a single link of one queen. Both reset content at the end, so
// the inputs must be filled again before another run.
void CDetachQueenBeesOperation::Delete(IDatabase& database) {
    RunForIdSets(database, u"UPDATE queen_bee SET id_family=0 WHERE id_family IN ", content.families, u";");
    content.Reset();
}

// QUEEN_LINK_NONE, the default, matches neither branch: no statement runs, but content is still
// reset.
void CChangeQueenBeeLinkOperation::Update(IDatabase& database) {
    if (content.kind == QUEEN_LINK_FAMILY)
        RunSql(database, u"UPDATE queen_bee SET id_family=? WHERE id_queen_bee=?;",
               {content.id_family, content.id_queen_bee});
    else if (content.kind == QUEEN_LINK_MOTHER)
        RunSql(database, u"UPDATE queen_bee SET id_parent_queen_bee=? WHERE id_queen_bee=?;",
               {content.id_parent_queen_bee, content.id_queen_bee});
    content.Reset();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/Transaction.h"

void RollBack(IDatabase& database) {
    database.ExecRequest(u"ROLLBACK;");
}

// A BEGIN that failed opened nothing, so work is not run and nothing is rolled back.
bool RunInTransaction(IDatabase& database, const std::u16string& name, const std::function<bool()>& work) {
    database.BeginTransaction(name);
    if (database.LastRequestFailed())
        return false;
    if (!work()) {
        RollBack(database);
        return false;
    }
    database.EndTransaction(name);
    // A failed END can leave the transaction open; rolling back frees the connection for the next
    // BEGIN.
    if (database.LastRequestFailed()) {
        RollBack(database);
        return false;
    }
    return true;
}

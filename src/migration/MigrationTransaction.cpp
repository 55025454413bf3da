// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/MigrationTransaction.h"

#include "Database/Database.h"
#include "Database/DatabaseError.h"
#include "Database/ErrorBox.h"

// Ties an SQLite transaction to the lifetime of an object: construction begins it, Commit ends it,
// and destruction rolls it back unless Commit succeeded.
CMigrationTransaction::CMigrationTransaction(IDatabase& database) : m_database(database) {
    m_database.ExecRequest(u"BEGIN TRANSACTION;");
}

CMigrationTransaction::~CMigrationTransaction() {
    if (!m_open)
        return;
    // An exception leaving a destructor would end the program, so a failed rollback is only
    // reported.
    try {
        m_database.ExecRequest(u"ROLLBACK TRANSACTION;");
    } catch (const CBaseError& error) {
        ShowDatabaseError(error.FormatText());
    }
}

void CMigrationTransaction::Commit() {
    m_database.ExecRequest(u"END TRANSACTION;");
    // Reached only when END succeeded; if it raised, the destructor still rolls back.
    m_open = false;
}

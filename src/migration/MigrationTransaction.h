// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class IDatabase;

// The one transaction of a run. Committed only by Commit; on every other path (a statement raised
// CSQLiteError) it is rolled back before the connection closes, so a failed run leaves the file
// exactly as it was and no journal file behind.
class CMigrationTransaction {
public:
    explicit CMigrationTransaction(IDatabase& database);
    ~CMigrationTransaction();
    CMigrationTransaction(const CMigrationTransaction&) = delete;
    CMigrationTransaction& operator=(const CMigrationTransaction&) = delete;

    void Commit();

private:
    IDatabase& m_database;
    bool m_open = true;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/DatabaseManager.h"

#include "Database/Schema.h"
#include "Database/tables/Transaction.h"

// Shares one connection per file name among counted holders: the first request opens it, later
// ones get the same pointer, and the last release closes it. JournalConnection takes such a hold
// for a scope and registers how to give it back if the scope is abandoned. Destroying the manager
// releases connections whatever their count, so holders must end before it.
CDatabaseManager::~CDatabaseManager() {
    for (auto& [name, entry] : m_connections)
        entry.connection->Release();
}

void CDatabaseManager::Init() {
    JournalConnection database;
    for (const schema::TableDefinition& table : schema::kTables) {
        database->ExecRequest(u"CREATE TABLE IF NOT EXISTS " + std::u16string(table.name) +
                              std::u16string(table.definition));
    }
}

IDatabase* CDatabaseManager::GetDatabase(const std::u16string& fileName) {
    if (const auto found = m_connections.find(fileName); found != m_connections.end()) {
        ++found->second.extraHolders;
        return found->second.connection;
    }
    IDatabase* connection = new CDatabase(fileName);
    connection->Open();
    // The count leaves out the first holder: after three requests it is 2, and the third release
    // finds 0 and closes.
    m_connections.emplace(fileName, Entry{0, connection});
    return connection;
}

void CDatabaseManager::ReleaseDatabase(IDatabase* database) {
    if (!database)
        return;
    const auto found = m_connections.find(database->GetPath());
    if (found == m_connections.end())
        return;
    if (found->second.extraHolders > 0) {
        --found->second.extraHolders;
        return;
    }
    found->second.connection->Release();
    m_connections.erase(found);
}

int CDatabaseManager::Holders(const std::u16string& fileName) const {
    const auto found = m_connections.find(fileName);
    return found == m_connections.end() ? 0 : found->second.extraHolders + 1;
}

namespace {
CDatabaseManager* g_manager = nullptr;
}

IDatabaseManager* GetDatabaseManager() {
    if (!g_manager)
        g_manager = new CDatabaseManager();
    return g_manager;
}

void DestroyDatabaseManager() {
    delete g_manager;
    g_manager = nullptr;
}

JournalConnection::JournalConnection()
    : m_database(GetDatabaseManager()->GetDatabase(kJournalFileName)),
      m_undo([database = m_database, wasInTransaction = m_database && m_database->InTransaction()] {
          // A transaction already open when the hold began belongs to an outer holder and is left
          // alone. The rollback comes before the release, which may delete the connection.
          if (database && !wasInTransaction && database->InTransaction())
              RollBack(*database);
          GetDatabaseManager()->ReleaseDatabase(database);
      }) {}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/AbandonedWork.h"
#include "Database/Database.h"

#include <map>
#include <string>

class IDatabaseManager {
public:
    // Creates every missing journal table in "Journal.db".
    virtual void Init() = 0;
    // A counted, shared connection, opened on first use; give it back with ReleaseDatabase.
    virtual IDatabase* GetDatabase(const std::u16string& fileName) = 0;
    virtual void ReleaseDatabase(IDatabase* database) = 0;
    // How many hold the connection of that file now; 0 when it is closed.
    virtual int Holders(const std::u16string& fileName) const = 0;

protected:
    ~IDatabaseManager() = default;
};

inline constexpr char16_t kJournalFileName[] = u"Journal.db";

// Owner of connections by file name.
class CDatabaseManager final : public IDatabaseManager {
public:
    CDatabaseManager() = default;
    CDatabaseManager(const CDatabaseManager&) = delete;
    CDatabaseManager& operator=(const CDatabaseManager&) = delete;
    ~CDatabaseManager();

    void Init() override;
    IDatabase* GetDatabase(const std::u16string& fileName) override;
    void ReleaseDatabase(IDatabase* database) override;
    int Holders(const std::u16string& fileName) const override;

private:
    struct Entry {
        int extraHolders = 0;
        IDatabase* connection = nullptr;
    };
    std::map<std::u16string, Entry> m_connections;
};

IDatabaseManager* GetDatabaseManager();
// Closes every connection still open; the application calls it last at exit. Safe when never created.
void DestroyDatabaseManager();

// Holds the journal connection for one scope. Abandoned by a fault, the hold is undone as its end
// would be, after rolling back a transaction begun during it.
class JournalConnection {
public:
    JournalConnection();
    ~JournalConnection() { GetDatabaseManager()->ReleaseDatabase(m_database); }
    JournalConnection(const JournalConnection&) = delete;
    JournalConnection& operator=(const JournalConnection&) = delete;

    IDatabase& operator*() const { return *m_database; }
    IDatabase* operator->() const { return m_database; }
    IDatabase* get() const { return m_database; }

private:
    IDatabase* m_database;
    CUndoIfAbandoned m_undo;
};

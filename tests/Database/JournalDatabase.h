// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"
#include "TempWorkDir.h"
#include "core/Text.h"
#include "platform/DialogScript.h"

#include <string>
#include <vector>

// A new Journal.db with every table, opened on one connection, with message boxes recorded.
class JournalDatabase {
public:
    JournalDatabase();
    ~JournalDatabase() { m_database->Release(); }
    JournalDatabase(const JournalDatabase&) = delete;
    JournalDatabase& operator=(const JournalDatabase&) = delete;

    IDatabase& Db() { return *m_database; }
    // Every row of a select as "value|value|..." lines, for comparisons.
    std::vector<std::string> Rows(const std::u16string& sql);
    platform::DialogScript& Script() { return m_script; }

private:
    TempWorkDir m_dir;
    platform::DialogScript m_script;
    IDatabase* m_database;
};

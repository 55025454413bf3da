// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalDatabase.h"

#include "Database/tables/EvacuationTable.h"
#include "Database/tables/FamiliesTable.h"
#include "Database/tables/FieldValuesTable.h"
#include "Database/tables/HousingsTable.h"
#include "Database/tables/InspectTable.h"
#include "Database/tables/JournalTable.h"
#include "Database/tables/PointsTable.h"
#include "Database/tables/QueenBeeTable.h"
#include "Database/tables/TypeTable.h"
#include "Database/tables/UserFieldsTable.h"

// Builds a journal in a temporary directory and reads it back as plain lines for comparison. The
// directory and the message-box recorder are members declared before the connection, so both exist
// when the file is opened and the tables are created. Tests then share that one connection through
// Db, and Rows sends its selects over it too.
JournalDatabase::JournalDatabase() : m_database(new CDatabase(u"Journal.db")) {
    m_database->Open();
    CFieldValuesTable().Create(*m_database);
    CPointsTable().Create(*m_database);
    CQueenBeeTable().Create(*m_database);
    CFamiliesTable().Create(*m_database);
    CEvacuationTable().Create(*m_database);
    CHousingsTable().Create(*m_database);
    CInspectTable().Create(*m_database);
    CJournalTable().Create(*m_database);
    CUserFieldsTable().Create(*m_database);
    CTypeHousingsTable().Create(*m_database);
    CTypeFrameTable().Create(*m_database);
}

std::vector<std::string> JournalDatabase::Rows(const std::u16string& sql) {
    std::vector<std::string> lines;
    for (const RowData& row : m_database->ExecRequest(sql)) {
        std::string line;
        // Column names are dropped; an empty value in the middle still shows, as in "4||4".
        for (const auto& [name, value] : row)
            line += (line.empty() ? "" : "|") + text::ToUtf8(value);
        lines.push_back(line);
    }
    return lines;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingDatabase.h"

#include "core/Text.h"

// Appends the text of each request to one list before forwarding it, so the list keeps the order
// of the calls and holds a statement even if the target throws. Table checks and transaction
// bounds go into the same list, from which Script builds its text.
RowSet CRecordingDatabase::ExecRequest(const std::u16string& sql) {
    m_statements.push_back(sql);
    return m_target.ExecRequest(sql);
}

bool CRecordingDatabase::TableExists(const std::u16string& name) {
    // The statement the connection runs for the question.
    m_statements.push_back(u"SELECT tbl_name FROM sqlite_master;");
    return m_target.TableExists(name);
}

// The call carries only a name, so the statement is spelled out here for the script.
void CRecordingDatabase::BeginTransaction(const std::u16string& name) {
    m_statements.push_back(u"BEGIN TRANSACTION '" + name + u"';");
    m_target.BeginTransaction(name);
}

void CRecordingDatabase::EndTransaction(const std::u16string& name) {
    m_statements.push_back(u"END TRANSACTION '" + name + u"';");
    m_target.EndTransaction(name);
}

std::string CRecordingDatabase::Script() const {
    std::string script;
    for (const std::u16string& statement : m_statements) {
        script += text::ToUtf8(statement);
        // The empty test must come first, as back() needs at least one character. "SELECT 1" gains
        // a semicolon, "SELECT 1;" stays as it is.
        if (statement.empty() || statement.back() != u';')
            script += ';';
        script += '\n';
    }
    return script;
}

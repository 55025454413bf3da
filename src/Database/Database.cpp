#include "Database/Database.h"

#include "Database/DatabaseError.h"
#include "Database/ErrorBox.h"

#include <sqlite3.h>

namespace {
constexpr char16_t kSourceFile[] = u"Database\\Database";
constexpr char16_t kExecFunction[] = u"CDatabase::ExecRequest";
constexpr int kPrepareLine = 45;
constexpr int kStepLine = 48;

// Finalizes on every path, including a raised error.
struct StatementGuard {
    sqlite3_stmt* statement = nullptr;
    ~StatementGuard() {
        sqlite3_reset(statement);
        sqlite3_finalize(statement);
    }
};

std::u16string ColumnText(const void* text) {
    return text ? std::u16string(static_cast<const char16_t*>(text)) : std::u16string();
}
} // namespace

namespace {
int g_faultAt = 0;
int g_requestsSinceArmed = 0;
} // namespace

void CRequestFault::FailRequest(int nth) {
    g_faultAt = nth;
    g_requestsSinceArmed = 0;
}

int CRequestFault::RequestsSinceArmed() { return g_requestsSinceArmed; }

bool CRequestFault::NextRequestFails() { return ++g_requestsSinceArmed == g_faultAt; }

CDatabase::~CDatabase() {
    if (m_handle)
        sqlite3_close(m_handle);
}

void CDatabase::Release() { delete this; }

void CDatabase::Open() {
    if (m_open)
        return;
    if (sqlite3_open16(m_fileName.c_str(), &m_handle) != SQLITE_OK) {
        const auto* message = static_cast<const char16_t*>(sqlite3_errmsg16(m_handle));
        ShowDatabaseError(message ? std::u16string(message) : std::u16string());
        return;
    }
    m_open = true;
}

RowSet CDatabase::ExecRequest(const std::u16string& sql) {
    m_lastRequestFailed = false;
    RowSet rows;
    StatementGuard guard;
#ifndef DATABASE_RAISES_ERRORS
    try {
#endif
        const int bytes = static_cast<int>(sql.size() * sizeof(char16_t));
        if (CRequestFault::NextRequestFails() ||
            sqlite3_prepare16_v2(m_handle, sql.c_str(), bytes, &guard.statement, nullptr) != SQLITE_OK)
            throw CSQLiteError(kSourceFile, kExecFunction, kPrepareLine, m_handle);
        int step = sqlite3_step(guard.statement);
        if (step == SQLITE_DONE)
            return rows;
        if (step != SQLITE_ROW)
            throw CSQLiteError(kSourceFile, kExecFunction, kStepLine, m_handle);
        const int columns = sqlite3_data_count(guard.statement);
        if (columns == 0)
            return rows;
        while (step == SQLITE_ROW) {
            RowData row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int c = 0; c < columns; ++c) {
                // Text first: the name pointer stays valid, the text conversion may move the value.
                std::u16string value = ColumnText(sqlite3_column_text16(guard.statement, c));
                row.emplace_back(ColumnText(sqlite3_column_name16(guard.statement, c)), std::move(value));
            }
            rows.push_back(std::move(row));
            step = sqlite3_step(guard.statement);
        }
#ifndef DATABASE_RAISES_ERRORS
    } catch (const CSQLiteError& error) {
        ShowDatabaseError(error.FormatText());
        m_lastRequestFailed = true;
    }
#endif
    return rows;
}

bool CDatabase::TableExists(const std::u16string& name) {
    for (const RowData& row : ExecRequest(u"SELECT tbl_name FROM sqlite_master;")) {
        if (!row.empty() && row.front().second == name)
            return true;
    }
    return false;
}

void CDatabase::BeginTransaction(const std::u16string& name) {
    ExecRequest(u"BEGIN TRANSACTION '" + name + u"';");
}

void CDatabase::EndTransaction(const std::u16string& name) { ExecRequest(u"END TRANSACTION '" + name + u"';"); }

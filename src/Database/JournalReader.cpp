// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/JournalReader.h"

#include <sqlite3.h>
#include <vector>

// Opens a file read-only and hands the rows of a statement to a visitor as UTF-8 views. The
// constructor sends its own count query through Read, so a file that is no database fails there,
// on the first real read, and leaves the reason in m_failure. A later successful Read does not
// clear that text, so it means something only after a failure.
CJournalReader::CJournalReader(const std::filesystem::path& file) {
    const int code = sqlite3_open_v2(file.c_str(), &m_handle, SQLITE_OPEN_READONLY, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually gives a handle even when the open fails, and the handle has the fuller
        // message.
        m_failure = m_handle ? sqlite3_errmsg(m_handle) : sqlite3_errstr(code);
        return;
    }
    // As long as the program's own connection waits for another program's lock.
    sqlite3_busy_timeout(m_handle, 5000);
    // Reading the schema is the first real read: it tells a journal from any other file.
    int tables = 0;
    m_journal = Read("SELECT count(*) FROM sqlite_master WHERE type='table' AND name IN "
                     "('points','families','journal','inspect','queen_bee','user_fields','field_values')",
                     {},
                     [&tables](Row row) {
                         tables = row.empty() ? 0 : std::stoi(std::string(row[0]));
                         return true;
                     }) &&
                tables == 7;
}

CJournalReader::~CJournalReader() {
    sqlite3_close(m_handle);
}

bool CJournalReader::Read(std::string_view sql, std::span<const std::string> parameters,
                          const RowVisitor& visit) {
    if (!m_handle)
        return false;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, sql.data(), static_cast<int>(sql.size()), &statement, nullptr) !=
        SQLITE_OK) {
        m_failure = sqlite3_errmsg(m_handle);
        return false;
    }
    // Parameters count from 1. SQLITE_STATIC makes no copy: the texts outlive the statement, which
    // is finalized below.
    for (std::size_t i = 0; i < parameters.size(); ++i)
        sqlite3_bind_text(statement, static_cast<int>(i + 1), parameters[i].data(),
                          static_cast<int>(parameters[i].size()), SQLITE_STATIC);
    const int columns = sqlite3_column_count(statement);
    std::vector<std::string_view> values(static_cast<std::size_t>(columns));
    int code = SQLITE_ROW;
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
            // The views point into SQLite's memory for this row, valid until the next step, so a
            // visitor that keeps a text must copy it.
            values[static_cast<std::size_t>(c)] =
                text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, c)))
                     : std::string_view();
        }
        if (!visit(Row(values))) {
            // A stop asked for by the visitor counts as a complete read, so the caller gets true.
            code = SQLITE_DONE;
            break;
        }
    }
    if (code != SQLITE_DONE)
        m_failure = sqlite3_errmsg(m_handle);
    sqlite3_finalize(statement);
    return code == SQLITE_DONE;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Database.h"

#include "Database/AbandonedWork.h"
#include "Database/DatabaseError.h"
#include "Database/ErrorBox.h"
#include "core/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <sqlite3.h>
#include <string_view>
#include <vector>

namespace {
constexpr char16_t kSourceFile[] = u"Database\\Database";
constexpr char16_t kExecFunction[] = u"CDatabase::ExecRequest";
constexpr int kPrepareLine = 45;
constexpr int kStepLine = 48;
// How long a statement waits for a lock another program holds on the file before it fails: long
// enough for a reader's moment, short enough not to look hung.
int g_busyTimeoutMilliseconds = 5000;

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

// The digits of one integer value: "-9223372036854775808" is the longest.
using IntegerText = std::array<char16_t, 20>;

// SQLite's translation of stored UTF-8 into UTF-16 (its READ_UTF8 and WRITE_UTF16LE), malformed bytes
// included, so that a value reads exactly as sqlite3_column_text16 would give it; written into a buffer
// the caller keeps, where SQLite would allocate a fresh one for every text value.
void TranslateUtf8(const unsigned char* in, const unsigned char* end, std::u16string& out) {
    out.resize(static_cast<std::size_t>(end - in)); // a byte gives at most one UTF-16 unit
    char16_t* to = out.data();
    while (in < end) {
        // Runs of ASCII, most of a journal's text, eight bytes at a time.
        for (std::uint64_t bytes = 0; end - in >= 8; in += 8, to += 8) {
            std::memcpy(&bytes, in, 8);
            if (bytes & 0x8080808080808080u)
                break;
            for (int i = 0; i < 8; ++i)
                to[i] = in[i];
        }
        if (in == end)
            break;
        std::uint32_t c = *in++;
        if (c >= 0xC0) {
            // The lead byte's payload: 5, 4, 3, 2 or 1 bits, none for 0xFE and 0xFF.
            c = c < 0xE0   ? c & 0x1F
                : c < 0xF0 ? c & 0x0F
                : c < 0xF8 ? c & 0x07
                : c < 0xFC ? c & 0x03
                : c < 0xFE ? c & 0x01
                           : 0;
            while (in < end && (*in & 0xC0) == 0x80)
                c = (c << 6) + (0x3F & *in++);
            if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
                c = 0xFFFD;
        }
        if (c <= 0xFFFF) {
            *to++ = static_cast<char16_t>(c);
        } else {
            const auto low =
                static_cast<std::uint32_t>(((c >> 10) & 0x3F) + (((c - 0x10000) >> 10) & 0xC0)) & 0xFF;
            *to++ = static_cast<char16_t>(((0xD8 + (((c - 0x10000) >> 18) & 0x03)) << 8) | low);
            *to++ = static_cast<char16_t>(((0xDC + ((c >> 8) & 0x03)) << 8) | (c & 0xFF));
        }
    }
    out.resize(static_cast<std::size_t>(to - out.data()));
}

// A value's text as sqlite3_column_text16 gives it, without its conversions: integers, which SQLite
// would print to UTF-8 and translate to UTF-16 in two fresh allocations per value, are written into
// digits; texts of a UTF-8 file are translated into the column's buffer. A text pointer stays valid while
// other columns are read: only its own column's conversions or the next step move it.
std::u16string_view ColumnView(sqlite3_stmt* statement, int column, bool utf8File, IntegerText& digits,
                               std::u16string& translated) {
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER: {
        std::array<char, std::tuple_size_v<IntegerText>> narrow;
        const auto end = std::to_chars(narrow.data(), narrow.data() + narrow.size(),
                                       static_cast<long long>(sqlite3_column_int64(statement, column)))
                             .ptr;
        std::copy(narrow.data(), end, digits.begin());
        return {digits.data(), static_cast<std::size_t>(end - narrow.data())};
    }
    case SQLITE_TEXT:
        if (utf8File) {
            const unsigned char* text = sqlite3_column_text(statement, column);
            TranslateUtf8(text, text + sqlite3_column_bytes(statement, column), translated);
            return translated;
        }
        [[fallthrough]];
    default: {
        const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
        const auto length = static_cast<std::size_t>(sqlite3_column_bytes16(statement, column));
        return text ? std::u16string_view(text, length / sizeof(char16_t)) : std::u16string_view();
    }
    }
}

// Whether the file keeps its texts in UTF-8, read once per connection without counting as a request.
bool KeepsUtf8(sqlite3* handle) {
    sqlite3_stmt* statement = nullptr;
    bool utf8 = false;
    if (sqlite3_prepare_v2(handle, "PRAGMA encoding;", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        const unsigned char* name = sqlite3_column_text(statement, 0);
        utf8 = name != nullptr && std::string_view(reinterpret_cast<const char*>(name)) == "UTF-8";
    }
    sqlite3_finalize(statement);
    return utf8;
}

// Prepares, steps and finalizes one request, calling onRow(statement, columns) on each row. A
// statement SQLite refuses (or the one CRequestFault arms) is shown and absorbed, setting failed,
// or raised to the caller in a DATABASE_RAISES_ERRORS build.
template <class OnRow>
void RunRequest(sqlite3* handle, const std::u16string& sql, bool& failed, OnRow onRow) {
    failed = false;
    StatementGuard guard;
#ifndef DATABASE_RAISES_ERRORS
    try {
#endif
        const int bytes = static_cast<int>(sql.size() * sizeof(char16_t));
        if (CRequestFault::NextRequestFails() ||
            sqlite3_prepare16_v2(handle, sql.c_str(), bytes, &guard.statement, nullptr) != SQLITE_OK)
            throw CSQLiteError(kSourceFile, kExecFunction, kPrepareLine, handle);
        const CUndoIfAbandoned finalize([statement = guard.statement] { sqlite3_finalize(statement); });
        int step = sqlite3_step(guard.statement);
        if (step == SQLITE_DONE)
            return;
        if (step != SQLITE_ROW)
            throw CSQLiteError(kSourceFile, kExecFunction, kStepLine, handle);
        const int columns = sqlite3_data_count(guard.statement);
        if (columns == 0)
            return;
        while (step == SQLITE_ROW) {
            onRow(guard.statement, columns);
            step = sqlite3_step(guard.statement);
        }
#ifndef DATABASE_RAISES_ERRORS
    } catch (const CSQLiteError& error) {
        ShowDatabaseError(error.FormatText());
        failed = true;
    }
#endif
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

int CRequestFault::RequestsSinceArmed() {
    return g_requestsSinceArmed;
}

bool CRequestFault::NextRequestFails() {
    return ++g_requestsSinceArmed == g_faultAt;
}

CBusyTimeout::CBusyTimeout(int milliseconds) : m_previous(g_busyTimeoutMilliseconds) {
    g_busyTimeoutMilliseconds = milliseconds;
}

CBusyTimeout::~CBusyTimeout() {
    g_busyTimeoutMilliseconds = m_previous;
}

CDatabase::~CDatabase() {
    if (m_handle)
        sqlite3_close(m_handle);
}

void CDatabase::Release() {
    delete this;
}

void CDatabase::Open() {
    if (m_open)
        return;
    // One thread uses a connection, so SQLite's own locking around every call is left out. A new file
    // keeps its texts in UTF-16, as journals always have; an existing file keeps its encoding.
    constexpr int kFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(text::ToUtf8(m_fileName).c_str(), &m_handle, kFlags, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_handle, "PRAGMA encoding='UTF-16le';", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const auto* message = static_cast<const char16_t*>(sqlite3_errmsg16(m_handle));
        ShowDatabaseError(message ? std::u16string(message) : std::u16string());
        return;
    }
    sqlite3_busy_timeout(m_handle, g_busyTimeoutMilliseconds);
    m_open = true;
}

RowSet CDatabase::ExecRequest(const std::u16string& sql) {
    RowSet rows;
    RunRequest(m_handle, sql, m_lastRequestFailed, [&](sqlite3_stmt* statement, int columns) {
        RowData row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            // Text first: the name pointer stays valid, the text conversion may move the value.
            std::u16string value = ColumnText(sqlite3_column_text16(statement, c));
            row.emplace_back(ColumnText(sqlite3_column_name16(statement, c)), std::move(value));
        }
        rows.push_back(std::move(row));
    });
    return rows;
}

void CDatabase::ReadRows(const std::u16string& sql, const RowVisitor& visit) {
    if (m_textEncoding == TextEncoding::Unknown && m_handle)
        m_textEncoding = KeepsUtf8(m_handle) ? TextEncoding::Utf8 : TextEncoding::Utf16;
    const bool utf8File = m_textEncoding == TextEncoding::Utf8;
    std::vector<std::u16string_view> values;
    std::vector<IntegerText> integers;
    std::vector<std::u16string> translated;
    RunRequest(m_handle, sql, m_lastRequestFailed, [&](sqlite3_stmt* statement, int columns) {
        const auto count = static_cast<std::size_t>(columns);
        values.resize(count);
        integers.resize(count);
        translated.resize(count);
        for (std::size_t c = 0; c < count; ++c)
            values[c] = ColumnView(statement, static_cast<int>(c), utf8File, integers[c], translated[c]);
        visit(RowView(values));
    });
}

void IDatabase::ReadRows(const std::u16string& sql, const RowVisitor& visit) {
    std::vector<std::u16string_view> values;
    for (const RowData& row : ExecRequest(sql)) {
        values.clear();
        for (const auto& [name, value] : row)
            values.emplace_back(value);
        visit(RowView(values));
    }
}

bool CDatabase::TableExists(const std::u16string& name) {
    for (const RowData& row : ExecRequest(u"SELECT tbl_name FROM sqlite_master;")) {
        if (!row.empty() && row.front().second == name)
            return true;
    }
    return false;
}

bool CDatabase::InTransaction() const {
    return m_handle && sqlite3_get_autocommit(m_handle) == 0;
}

void CDatabase::BeginTransaction(const std::u16string& name) {
    ExecRequest(u"BEGIN TRANSACTION '" + name + u"';");
}

void CDatabase::EndTransaction(const std::u16string& name) {
    ExecRequest(u"END TRANSACTION '" + name + u"';");
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/DatabaseError.h"

#include "core/Text.h"

#include <sqlite3.h>

namespace {
// SQLite owns the returned text and may overwrite it on the next call with this handle, so it is
// copied at once; null gives an empty text.
std::u16string LastErrorText(sqlite3* handle) {
    const auto* message = static_cast<const char16_t*>(sqlite3_errmsg16(handle));
    return message ? std::u16string(message) : std::u16string();
}
} // namespace

CBaseError::CBaseError(std::u16string sourceFile, std::u16string message, std::u16string function, int line)
    : m_sourceFile(std::move(sourceFile)), m_message(std::move(message)), m_function(std::move(function)),
      m_line(line) {}

std::u16string CBaseError::FormatText() const {
    return u"Error: " + m_message + u"\nFile: " + m_sourceFile + u"\nFunction: " + m_function + u"\nLine:" +
           text::FromInt(m_line);
}

// The mask drops the extended part of a result code: 517 (SQLITE_BUSY_SNAPSHOT) & 0xFF gives 5,
// SQLITE_BUSY.
CSQLiteError::CSQLiteError(std::u16string sourceFile, std::u16string function, int line, sqlite3* handle)
    : CBaseError(std::move(sourceFile), LastErrorText(handle), std::move(function), line),
      m_code(sqlite3_errcode(handle) & 0xFF) {}

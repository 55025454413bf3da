// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/FailureReason.h"

#include "Database/DatabaseError.h"
#include "core/Text.h"

#include <sqlite3.h>

namespace migration {

// Turns an SQLite error into a sentence for the person running the upgrade. The switch looks only
// at the error's code, and codes that call for the same remedy share a text, such as SQLITE_BUSY
// and SQLITE_LOCKED.
std::string PlainReason(const CSQLiteError& error) {
    switch (error.Code()) {
    case SQLITE_NOTADB:
        return "the file is not a journal (it is not an SQLite database)";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return "another program is using the journal; close Velmor and any other program that has it "
               "open, then run dorvane again";
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return "the journal may not be written; check the permissions of the file and its folder";
    case SQLITE_CANTOPEN:
        return "the journal cannot be opened, or its folder cannot be written; check their permissions";
    case SQLITE_FULL:
        return "the disk is full";
    case SQLITE_CORRUPT:
        return "the journal is damaged";
    case SQLITE_IOERR:
        return "reading or writing the disk failed";
    case SQLITE_NOMEM:
        return "the computer ran out of memory";
    // Codes without a case of their own end here, such as SQLITE_ERROR for a missing column.
    // SQLite's own message is added because the fixed words cannot tell which table or column was
    // meant.
    default:
        return "the journal's tables do not match its version (SQLite said: " +
               text::ToUtf8(error.Message()) + ")";
    }
}

} // namespace migration

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/JournalCheck.h"

#include "Database/JournalIds.h"
#include "core/Text.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sqlite3.h>
#include <string>
#include <system_error>

namespace {

struct CloseConnection {
    void operator()(sqlite3* handle) const { sqlite3_close(handle); }
};
using Connection = std::unique_ptr<sqlite3, CloseConnection>;

JournalCheck Problem(JournalProblem problem, std::u16string detail = {}) {
    return {problem, std::move(detail)};
}

// What a failed open or statement means for the user.
JournalCheck ProblemOf(sqlite3* handle, int code) {
    const char* message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
    std::u16string detail = text::FromUtf8(message ? message : "");
    switch (code & 0xFF) { // the primary code: extended codes only add detail
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return Problem(JournalProblem::NotADatabase, std::move(detail));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Problem(JournalProblem::Locked, std::move(detail));
    case SQLITE_READONLY:
        return Problem(JournalProblem::ReadOnly, std::move(detail));
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_IOERR:
        return Problem(JournalProblem::Unreadable, std::move(detail));
    default:
        return Problem(JournalProblem::Other, std::move(detail));
    }
}

// A real probe: the folder takes a new file (as the rollback journal will be) that is removed at once.
bool FolderTakesNewFiles(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty())
        folder = ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path probe =
            folder / ("." + file.filename().string() + ".probe-" + std::to_string(attempt));
        std::error_code error;
        if (std::filesystem::exists(std::filesystem::symlink_status(probe, error)))
            continue; // someone else's file: never touched
        // "x": created here or not at all, never an existing file opened.
        if (std::FILE* created = std::fopen(probe.c_str(), "wx")) {
            std::fclose(created);
            std::filesystem::remove(probe, error);
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

// A statement that must run; 0 when it did.
int Run(sqlite3* handle, const char* sql) {
    return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
}

// Whether the statement gives a row; an error is the statement's code.
int HasRow(sqlite3* handle, const std::string& sql, bool& found) {
    found = false;
    return sqlite3_exec(
        handle, sql.c_str(),
        [](void* row, int, char**, char**) {
            *static_cast<bool*>(row) = true;
            return 0;
        },
        &found, nullptr);
}

// Whether a value of the column lies beyond the ids the program keeps: read as the stores read it (its
// leading integer, which CAST gives too), it would not fit an int. The first two terms let an index or
// the rowid find the few candidates; every text compares above them. A table or column the file lacks
// (an older journal) holds none.
int FindIdBeyondRange(sqlite3* handle, const IdColumn& id, bool& found) {
    const std::string table = text::ToUtf8(id.table);
    const std::string column = text::ToUtf8(id.column);
    const int code = HasRow(
        handle, "SELECT 1 FROM pragma_table_info('" + table + "') WHERE name='" + column + "';", found);
    if (code != SQLITE_OK || !found)
        return code;
    const std::string lowest = std::to_string(kLowestId);
    const std::string highest = std::to_string(kHighestId);
    return HasRow(handle,
                  "SELECT 1 FROM " + table + " WHERE (" + column + ">" + highest + " OR " + column + "<" +
                      lowest + ") AND CAST(" + column + " AS INTEGER) NOT BETWEEN " + lowest + " AND " +
                      highest + " LIMIT 1;",
                  found);
}

} // namespace

JournalCheck CheckJournal(const std::filesystem::path& file, std::chrono::milliseconds lockWait) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return FolderTakesNewFiles(file) ? JournalCheck{} : Problem(JournalProblem::FolderNotWritable);
    if (status.type() != std::filesystem::file_type::regular)
        return Problem(JournalProblem::NotAFile);

    sqlite3* opened = nullptr;
    const int openCode = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    Connection connection(opened);
    if (openCode != SQLITE_OK)
        return ProblemOf(connection.get(), openCode);
    sqlite3* handle = connection.get();
    sqlite3_extended_result_codes(handle, 1);
    sqlite3_busy_timeout(handle, static_cast<int>(lockWait.count()));

    // Reading the schema is the first real read of the file: it tells a database from anything else.
    if (const int code = Run(handle, "SELECT count(*) FROM sqlite_master;"); code != SQLITE_OK)
        return ProblemOf(handle, code);
    if (sqlite3_db_readonly(handle, "main") == 1)
        return Problem(JournalProblem::ReadOnly);
    if (!FolderTakesNewFiles(file))
        return Problem(JournalProblem::FolderNotWritable);
    // The write lock, taken and given back: nothing is written.
    if (const int code = Run(handle, "BEGIN IMMEDIATE;"); code != SQLITE_OK)
        return ProblemOf(handle, code);
    Run(handle, "ROLLBACK;");
    for (const IdColumn& id : kIdColumns) {
        bool found = false;
        if (const int code = FindIdBeyondRange(handle, id, found); code != SQLITE_OK)
            return ProblemOf(handle, code);
        if (found)
            return Problem(JournalProblem::IdsBeyondRange);
    }
    return {};
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"

#include <filesystem>
#include <string>
#include <vector>

// Looks into a journal file the way a test needs to: opens it, reads single columns, snapshots it.
Owned<IDatabase> OpenJournal(const std::u16string& fileName = u"Journal.db");

// Every row of a select as one text, its values joined by '|' (NULL reads as the empty text).
std::vector<std::u16string> Rows(IDatabase& database, const std::u16string& sql);

// The definition SQLite keeps for a table ("CREATE TABLE name(...)"), empty when there is none.
std::u16string TableSql(IDatabase& database, const std::u16string& table);

// Every table's definition and rows, except the named one, as one text to compare before and after.
std::u16string DumpTables(IDatabase& database, const std::u16string& except = u"");

// What is at a path: nothing, a directory, or a file with these bytes.
struct PathSnapshot {
    bool exists = false;
    bool directory = false;
    std::string bytes;
    bool operator==(const PathSnapshot&) const = default;
};
PathSnapshot Snapshot(const std::filesystem::path& path);

// The names of the entries of a directory, sorted.
std::vector<std::string> DirectoryEntries(const std::filesystem::path& directory);

// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalProbe.h"

#include "TempWorkDir.h"

#include <algorithm>

// Opens journals for the migration tests and turns their contents, or the state of files on disk,
// into plain values that can be compared with ==. Rows and DumpTables read through an open
// database, while Snapshot and DirectoryEntries look at the file system alone. The caller owns the
// handle returned here, and a relative name is resolved against the working directory.
Owned<IDatabase> OpenJournal(const std::u16string& fileName) {
    Owned<IDatabase> database(new CDatabase(fileName));
    database->Open();
    return database;
}

// Joins the values of a row with "|", so the row (7, '') becomes "7|"; column names are dropped.
std::vector<std::u16string> Rows(IDatabase& database, const std::u16string& sql) {
    std::vector<std::u16string> rows;
    for (const RowData& row : database.ExecRequest(sql)) {
        std::u16string joined;
        for (std::size_t i = 0; i < row.size(); ++i)
            joined += (i == 0 ? u"" : u"|") + row[i].second;
        rows.push_back(std::move(joined));
    }
    return rows;
}

std::u16string TableSql(IDatabase& database, const std::u16string& table) {
    const auto sql =
        Rows(database, u"SELECT sql FROM sqlite_master WHERE type='table' AND name='" + table + u"';");
    return sql.empty() ? std::u16string() : sql.front();
}

// Tables are sorted by name and rows by rowid, so equal contents give equal dumps; a table named
// by except is left out.
std::u16string DumpTables(IDatabase& database, const std::u16string& except) {
    std::u16string dump;
    for (const RowData& table :
         database.ExecRequest(u"SELECT name, sql FROM sqlite_master WHERE type='table' ORDER BY name;")) {
        const std::u16string& name = table[0].second;
        if (name == except)
            continue;
        dump += table[1].second + u"\n";
        for (const RowData& row : database.ExecRequest(u"SELECT * FROM \"" + name + u"\" ORDER BY rowid;")) {
            for (const auto& [column, value] : row)
                dump += column + u"=" + value + u";";
            dump += u"\n";
        }
    }
    return dump;
}

// A missing path and a folder both leave bytes empty; the two flags tell them apart from an empty
// file.
PathSnapshot Snapshot(const std::filesystem::path& path) {
    PathSnapshot snapshot;
    snapshot.exists = std::filesystem::exists(path);
    snapshot.directory = std::filesystem::is_directory(path);
    if (snapshot.exists && !snapshot.directory)
        snapshot.bytes = ReadFileBytes(path);
    return snapshot;
}

std::vector<std::string> DirectoryEntries(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so sorting makes two listings comparable.
    std::ranges::sort(names);
    return names;
}

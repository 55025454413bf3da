// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "export/ExportResult.h"

#include <filesystem>
#include <string>
#include <vector>

class CJournalReader;

// What of the journal an export writes: all of it, or what belongs to one apiary or one colony.
struct ExportScope {
    enum class Of { Journal, Point, Family };
    Of of = Of::Journal;
    int id = 0;
};

// The journal's tables as CSV files, read straight from the file through a read-only connection (what
// is committed, whatever a window shows) and written row by row as read. Columns carry titles in the
// user's language, coded values (colony type, queen, disease, breed) their language texts, dates ISO
// 8601, and each user field of the table a column of its own.
enum class JournalTable { Points, Families, Inspections, QueenBees };

// Every table of the scope into the folder, one file each: points.csv, families.csv, inspections.csv
// (one row per hive of an inspection, the inspection's figures repeated) and queen-bees.csv (each with
// her mother and colony). written, when given, receives the files written.
ExportResult ExportJournalCsv(const std::filesystem::path& journal, ExportScope scope,
                              const std::filesystem::path& folder,
                              std::vector<std::filesystem::path>* written = nullptr);
// The one table a scope names (the apiaries; the colonies of an apiary; the inspections of a colony)
// into the file.
ExportResult ExportScopeTableCsv(const std::filesystem::path& journal, ExportScope scope,
                                 const std::filesystem::path& file);

// The file name of a table in the folder export.
const char* JournalTableFileName(JournalTable table);
// The statement that reads the table's rows of the scope, with the texts bound to ?1, ?2, ... (the user
// fields' names) in parameters; for a comparison with other tools reading the same rows.
std::string JournalTableStatement(CJournalReader& reader, JournalTable table, ExportScope scope,
                                  std::vector<std::string>& parameters);

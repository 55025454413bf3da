// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// "velmor export csv [--point ID | --family ID] FOLDER-OR-FILE" on the working directory's Journal.db:
// into an existing folder every table of the scope (export/JournalCsv), into any other path the one
// table the scope names. Each file written is named on out; a bad journal, number or path is said on err
// and ends with kExitExportFailed, a wrong command line with kExitWrongUsage.
int RunCsvExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// Whether the command line asks for "export pdf ...".
bool IsExportPdfCommand(const std::vector<std::string>& arguments);

// Writes the PDF the command line names from the working directory's journal, without a display:
// "export pdf [--paper a4|letter] card --family ID | yard-sheet --point ID | pedigree --queen ID |
// table points | table families --point ID | table inspections --family ID FILE".
// Returns 0 when written; a wrong command line says so with the usage (kExitWrongUsage), a missing or
// unusable journal, an unknown id or a file that cannot be written with a plain reason (1).
int RunExportPdf(const std::vector<std::string>& arguments, int& argc, char** argv, std::ostream& err);

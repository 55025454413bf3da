// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace migration {

// Exit statuses of a run.
inline constexpr int kExitDone = 0;       // upgraded, or already current
inline constexpr int kExitUnchanged = 1;  // not upgraded; the journal, if any, was left as it was
inline constexpr int kExitWrongUsage = 2; // the command line was refused

// One run of Dorvane with its command-line arguments (without the program name). Step lines and the
// closing line of a success go to out; failures to err.
int RunDorvane(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// Upgrades one journal file. A missing file is not created.
int UpgradeJournalFile(const std::filesystem::path& file, std::ostream& out, std::ostream& err);

} // namespace migration

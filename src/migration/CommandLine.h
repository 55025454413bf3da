// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace migration {

// What Dorvane was asked to do: "dorvane [FOLDER or FILE]", "dorvane --help" or "dorvane --version".
struct DorvaneCommand {
    enum class Action { Upgrade, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Upgrade;
    // The journal to upgrade: the file named, Journal.db in the folder named, or Journal.db in the
    // working directory.
    std::filesystem::path journal;
    // Why the command line was refused.
    std::string problem;
};

DorvaneCommand ReadCommandLine(const std::vector<std::string>& arguments);

extern const std::string_view kHelpText;
extern const std::string_view kUsageLine;
// The version of Dorvane (that of the package) with the licence notice.
std::string VersionText();

} // namespace migration

// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/CommandLine.h"

#include "core/Version.h"

namespace migration {
namespace {

// Turns the arguments into one command for the caller to carry out and holds the texts it prints.
// ReadCommandLine expects the arguments without the program's name, since it takes the first as
// the folder, file or option. It prints nothing itself: a mistake comes back as a Refuse command
// with its reason.
constexpr char kJournalName[] = "Journal.db";

DorvaneCommand Refused(std::string problem) {
    return {DorvaneCommand::Action::Refuse, {}, std::move(problem)};
}

} // namespace

const std::string_view kUsageLine = "usage: dorvane [FOLDER or FILE]   (dorvane --help tells more)\n";

// The exit statuses named here have to stay in step with the codes RunDorvane returns.
const std::string_view kHelpText =
    "usage: dorvane [FOLDER or FILE]\n"
    "\n"
    "Upgrades a Velmor journal written by an older version (0.1.1 or 0.2.0) to the current\n"
    "version 0.3.0. The upgrade either completes or leaves the journal exactly as it was.\n"
    "\n"
    "  FOLDER     upgrade the Journal.db in that folder\n"
    "  FILE       upgrade that journal file\n"
    "             with neither, the Journal.db in the current folder is upgraded\n"
    "  --help     show this text\n"
    "  --version  show the version and the licence\n"
    "\n"
    "Before each step it prints \"modify database to <version>\"; the last line says what happened.\n"
    "Exit status: 0 when the journal is upgraded or already current, 1 when it was not upgraded\n"
    "(it was left unchanged), 2 when the command line is wrong.\n";

std::string VersionText() {
    return "dorvane (Velmor) " + std::string(kProgramVersion) +
           "\n"
           "Copyright (C) 2026 the Velmor developers.\n"
           "License GPL-3.0-or-later: GNU GPL version 3 or later "
           "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

DorvaneCommand ReadCommandLine(const std::vector<std::string>& arguments) {
    // The bare name is relative, which makes it the journal in the current folder.
    if (arguments.empty())
        return {DorvaneCommand::Action::Upgrade, kJournalName, {}};
    // The count is checked before the options, so --help with a second argument is refused too.
    if (arguments.size() > 1)
        return Refused("give one folder or file, not " + std::to_string(arguments.size()));
    const std::string& argument = arguments.front();
    if (argument == "--help" || argument == "-h")
        return {DorvaneCommand::Action::ShowHelp, {}, {}};
    if (argument == "--version")
        return {DorvaneCommand::Action::ShowVersion, {}, {}};
    // Comes after the known options, so what is left with a leading dash is an error. Written as
    // ./-old.db, a name starts with a dot and passes.
    if (argument.starts_with('-'))
        return Refused("unknown option " + argument + " (to name a file that starts with -, write ./" +
                       argument + ")");
    // With an error code the folder test does not throw. A path that is missing or cannot be
    // examined counts as a file and is left for UpgradeJournalFile to report, while a folder
    // "hives" becomes hives/Journal.db.
    std::error_code ignored;
    const std::filesystem::path named(argument);
    return {DorvaneCommand::Action::Upgrade,
            std::filesystem::is_directory(named, ignored) ? named / kJournalName : named,
            {}};
}

} // namespace migration

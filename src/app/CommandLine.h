// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// The exit code of a command line refused.
inline constexpr int kExitWrongUsage = 2;

// What Velmor was asked on its command line: "velmor" runs it on the working directory's journal;
// "velmor --help" and "velmor --version" answer without a display and without a journal; "velmor export
// ..." writes the journal out without a display (app/ExportCommand).
struct VelmorCommand {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse, Export };
    Action action = Action::Run;
    std::string refused;                // the first argument Velmor does not know
    std::vector<std::string> exporting; // the arguments after "export"
};

// "export" first makes an export of the arguments after it. Else any argument other than --help (-h) and
// --version is refused; --help wins over --version.
VelmorCommand ReadVelmorCommandLine(const std::vector<std::string>& arguments);

// The usage lines, each ended by a line break, in the user's language.
std::string UsageLines();

// Answers a command other than Run and Export in the user's language: the help or the version to out (exit
// code 0), a refused argument with the usage line to err (kExitWrongUsage).
int AnswerCommandLine(const VelmorCommand& command, std::ostream& out, std::ostream& err);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// The exit code of a command line refused.
inline constexpr int kExitWrongUsage = 2;

// What Velmor was asked on its command line: "velmor" runs it on the working directory's journal;
// "velmor --help" and "velmor --version" answer without a display and without a journal.
struct VelmorCommand {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    std::string refused; // the first argument Velmor does not know
};

// Any argument other than --help (-h) and --version is refused; else --help wins over --version.
VelmorCommand ReadVelmorCommandLine(const std::vector<std::string>& arguments);

// Answers a command other than Run in the user's language: the help or the version to out (exit code
// 0), a refused argument with the usage line to err (kExitWrongUsage).
int AnswerCommandLine(const VelmorCommand& command, std::ostream& out, std::ostream& err);

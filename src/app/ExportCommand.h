// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <vector>

// The exit code of an export that could not be made: a bad journal, number or path.
inline constexpr int kExitExportFailed = 1;

// "velmor export KIND ...": runs the export of that kind on the working directory's journal without a
// display or a window; the arguments start with the kind. Says what it wrote to out and why it failed to
// err, in the user's language; a kind or option it does not know ends with the usage and kExitWrongUsage.
int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// Refuses the argument: a line naming it, then the usage lines; kExitWrongUsage.
int RefuseExportArgument(const std::string& argument, std::ostream& err);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

struct CommandFigure {
    std::string name;
    double seconds = 0;    // wall time, median of the repetitions
    double cpuSeconds = 0; // CPU time (user + system), median: free of the commit's wait for the disk
};

// Runs every store command `repetitions` times on the loaded stores of Journal.db in the current
// directory, each time on other records, and gives the median time of each.
std::vector<CommandFigure> MeasureCommands(int repetitions);

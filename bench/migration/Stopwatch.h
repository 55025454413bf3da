// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct RunTime {
    double wallMs = 0;
    double cpuMs = 0; // user and system time of the program
};

// One program run to its end: started in a directory, with standard input from a file (or none) and
// its output discarded. Found on PATH when the name has no slash.
RunTime TimeProgram(const std::vector<std::string>& command, const std::filesystem::path& directory,
                    const std::filesystem::path& input = "/dev/null");

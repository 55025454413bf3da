// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The outcome of running a program to its end in the current directory.
struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ProcessResult RunProgram(const std::string& path, const std::vector<std::string>& arguments = {});

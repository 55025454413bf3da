// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/DorvaneRun.h"

#include <iostream>

// dorvane [FOLDER or FILE]: upgrades a journal; see kHelpText.
int main(int argc, char** argv) {
    return migration::RunDorvane(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}

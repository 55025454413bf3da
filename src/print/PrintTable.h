// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// A table to print: its columns and the texts of its rows, one per column.
struct PrintColumn {
    std::u16string caption;
    bool numeric = false; // figures stand at the right
    bool box = false;     // an empty box to fill in by pen
};

struct PrintTable {
    std::vector<PrintColumn> columns;
    std::vector<std::vector<std::u16string>> rows;
    // Rows at least this many points tall, room for handwriting; 0: as tall as their text.
    int penRowPoints = 0;
};

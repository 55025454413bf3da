// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A CSV file as Python's csv module reads it (support/read_csv.py), cells as UTF-8.
struct CsvReadBack {
    bool read = false; // false: python3 failed, or the file is not valid UTF-8
    bool byteOrderMark = false;
    std::vector<std::vector<std::string>> rows;
};

CsvReadBack ReadCsvBack(const std::filesystem::path& file);

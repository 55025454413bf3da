// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

enum class BigDelete {
    Point,  // DeletePoint
    Family, // DeleteFamily
};

struct DeleteFigure {
    std::string name;         // the command and what it deletes
    std::string rows;         // how many inspections and per-hive rows go
    double storesSeconds = 0; // the store command, wall time, median
    double storesCpuSeconds = 0;
    double shellSeconds = 0; // the sqlite3 shell running the same deletes as set statements
    double shellCpuSeconds = 0;
    bool filesAlike = false; // both left the same rows in the file
};

// Runs the command on id `runs` times, each on a fresh copy of journal in runFolder, alternating with the
// sqlite3 shell deleting the same rows with set statements in one transaction, and compares the files the
// first run of each leaves.
DeleteFigure MeasureDelete(BigDelete kind, int id, const std::filesystem::path& journal,
                           const std::filesystem::path& runFolder, int runs);

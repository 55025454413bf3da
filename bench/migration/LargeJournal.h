// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// A large 0.2.0 journal: housing types 0 to 9, housings spread over them, and many inspections.
struct LargeJournalSize {
    int points = 200;
    int families = 20000;
    int housings = 100000;
    int inspections = 400000;
    int housingsPerInspection = 4;
};

void WriteLargeJournal020(const std::filesystem::path& file, const LargeJournalSize& size);

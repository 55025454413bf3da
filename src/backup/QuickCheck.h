// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>
#include <string>

// What SQLite's quick check says of a database file: "ok" when every page of every table and index is
// well formed (the rows are not compared with their indexes: that is the full check, many times slower).
struct QuickCheck {
    bool healthy = false;
    std::u16string finding; // the first fault found, or why the file could not be checked
};

// Checks the file read-only; a file that cannot be opened as a database is not healthy. meanwhile, when
// given, is called every little while during the check (a window can stay responsive).
QuickCheck QuickCheckFile(const std::filesystem::path& file, const std::function<void()>& meanwhile = {});

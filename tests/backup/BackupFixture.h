// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TempWorkDir.h"
#include "backup/BackupClock.h"
#include "backup/JournalBackups.h"
#include "platform/DialogScript.h"
#include "platform/Registry.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// A journal in its own working directory with the stores loaded, its own settings store, message boxes
// answered by script, and the backups of the journal on a clock the test sets.
class BackupTest : public testing::Test {
protected:
    BackupTest();
    ~BackupTest() override;

    // The backups of the program; their clock shows now.
    CJournalBackups& Backups();
    // Adds a point through the store, as a form does: one command.
    static void AddPoint(const std::u16string& name);
    // Rows of many points with long notes, written straight to the file: a journal of some megabytes.
    static void FillJournal(int points);

    TempWorkDir workDir;
    platform::RegistryLocation registry{workDir.Path() / "config"};
    platform::DialogScript script;
    LocalStamp now{2026, 12, 15, 9, 30, 0};
};

// The names of the points in a journal file, in key order, read straight from the file.
std::vector<std::string> PointNames(const std::filesystem::path& file = "Journal.db");
// The file names of the copies in a folder, newest first.
std::vector<std::string> CopyNames(const std::filesystem::path& folder = "backups");
// SQLite's full check of a file: "ok" when sound.
std::string IntegrityCheck(const std::filesystem::path& file);
// Overwrites bytes in the middle of the root page of a table, as a failing disk sector would.
void DamageTablePage(const std::filesystem::path& file, const std::string& table);

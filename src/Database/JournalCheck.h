// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <filesystem>
#include <string>

// Why a journal file cannot be used. A missing file is no problem when its folder can be written:
// the start creates it.
enum class JournalProblem {
    None,
    NotAFile,          // a folder or another non-file object has the journal's name
    Unreadable,        // no permission to read it, or the disk fails
    NotADatabase,      // not an SQLite database, or a damaged one
    ReadOnly,          // the file can be read but not written
    FolderNotWritable, // the folder cannot take the file or its rollback journal
    Locked,            // another program holds a lock that keeps us from writing
    IdsBeyondRange,    // it holds ids the program cannot keep apart
    Other,             // anything else SQLite refuses; the detail says what
};

struct JournalCheck {
    JournalProblem problem = JournalProblem::None;
    std::u16string detail; // SQLite's own words, for Other
};

// Checks once, before anything opens the journal for work, that it can be read and written: opens it
// without creating it, reads the schema, makes sure the folder takes new files and takes the write lock
// for a moment (BEGIN IMMEDIATE, ROLLBACK). Waits up to lockWait for a lock held by another program.
// Then that every id it holds is one the program keeps (JournalIds.h). The file's bytes stay as they are.
JournalCheck CheckJournal(const std::filesystem::path& file, std::chrono::milliseconds lockWait);

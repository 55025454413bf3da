// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"
#include "Database/changes/RecordedChanges.h"

#include <cstddef>
#include <string>

enum class ReplayDirection {
    Back,  // undo: the reversed changes, newest first
    Again, // redo: the changes as they were made, oldest first
};

// Why recorded changes no longer apply to the file.
struct ReplayConflict {
    enum class Reason {
        RowChanged,     // a row is no longer as the changes left it, or is gone
        IdTaken,        // a row to bring back finds its rowid (its id) taken
        CounterChanged, // a table's AUTOINCREMENT counter moved since
        TableChanged,   // a table no longer has the columns of the rows recorded
    };
    Reason reason = Reason::RowChanged;
    std::size_t change = 0; // the row change that met it (not for CounterChanged)
    std::string table;
};

struct ReplayOutcome {
    enum class Result {
        Applied,
        Conflict, // nothing more was written; the caller rolls back
        Failed,   // a statement failed and was reported; the caller rolls back
    };
    Result result = Result::Applied;
    ReplayConflict conflict;
};

// Writes the recorded changes back or again, row by row through statements prepared once per table, after
// checking each row is as it should be (a row to delete or restore holds exactly the values the changes
// left, a row to bring back finds its rowid free), and then the AUTOINCREMENT counters, so the file ends
// row for row (rowids and counters too) as it was before or after the changes. Runs inside the caller's
// transaction and stops at the first conflict or failure; each statement prepared counts as one request for
// CRequestFault.
ReplayOutcome ReplayChanges(IDatabase& database, const RecordedChanges& changes, ReplayDirection direction);

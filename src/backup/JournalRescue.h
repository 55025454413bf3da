// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <functional>

// What became of a damaged journal at start.
enum class RescueOutcome {
    Restored,    // the newest sound copy is the journal now; the damaged file is kept beside it
    OpenAsIs,    // there is no sound copy and the user opens the damaged journal all the same
    Quit,        // the user chose to quit, or the restore failed (said): the files are as they were
    NoSoundCopy, // there is no sound copy and the journal cannot be opened as it is: the caller says so
};

// Before anything opens the journal for work: SQLite's quick check of every page of the file. A sound
// journal (or none yet) goes on at once; a damaged one is rescued as RescueDamagedJournal does. Returns
// whether the start goes on. meanwhile is called every little while during the check.
bool CheckJournalAtStart(const std::filesystem::path& journal, const std::function<void()>& meanwhile = {});

// One message in the user's language says the journal is damaged and names the newest sound copy
// (its date) beside it, with the choice to restore it or to quit. Restoring keeps the damaged file
// beside the journal under a new name ("Journal-damaged-2026-12-15-093012.db") and puts the copy in
// its place. Without a sound copy, canOpenAsIs offers to open the journal as it is instead.
RescueOutcome RescueDamagedJournal(const std::filesystem::path& journal, bool canOpenAsIs);

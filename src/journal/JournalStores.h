// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/load/LoadProgress.h"

#include <cstdint>

// Fills the four journal stores from "Journal.db", at start, in the order points and families,
// inspections, queen bees, housings (after making sure the lookup indexes exist). Reports its progress
// before it starts, after each page of rows and when it is done. Each store is emptied first, so
// loading again makes the stores equal the file.
void LoadJournalStores(const LoadReport& report = {});

// Loads the stores again from the file and fires EVENT_JOURNAL_RELOADED, so open windows show it.
void ReloadJournalStores();

// After a failure abandoned the code that ran since mark (see AbandonedWorkMark): undoes the journal
// work it left half done (statements, transactions, connection holders, redirected events) and, when
// there was any, reloads the stores (ReloadJournalStores), since the abandoned code may have changed them in
// part.
void RecoverJournal(std::uint64_t mark);

// Destroys the history of changes, then the four stores in the order the application tears them down:
// queen bees, inspections, housings, points and families.
void DestroyJournalStores();

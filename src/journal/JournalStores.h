#pragma once

#include "journal/load/LoadProgress.h"

// Fills the four journal stores from "Journal.db", once at start, in the order points and families,
// inspections, queen bees, housings (after making sure the lookup indexes exist). Reports its progress
// before it starts, after each page of rows and when it is done.
void LoadJournalStores(const LoadReport& report = {});

// Destroys the four stores in the order the application tears them down: queen bees, inspections,
// housings, points and families.
void DestroyJournalStores();

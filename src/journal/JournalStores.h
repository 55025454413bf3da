#pragma once

// Fills the four journal stores from "Journal.db", once at start, in the order points and families,
// inspections, queen bees, housings (after making sure the lookup indexes exist).
void LoadJournalStores();

// Destroys the four stores in the order the application tears them down: queen bees, inspections,
// housings, points and families.
void DestroyJournalStores();

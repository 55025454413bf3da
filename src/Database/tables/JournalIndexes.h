// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"

// The lookups the commands make by a non-key column (a family's inspections, a record's values, the
// highest record number in use, a mother's daughters, ...) would scan whole tables on a large journal.
// These indexes keep them logarithmic; they change no table and older files simply gain them.
void CreateJournalIndexes(IDatabase& database);

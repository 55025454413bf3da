// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Database/Database.h"
#include "Database/JournalIds.h"

#include <initializer_list>

// A number for a new row that none of the holders' columns holds (as the stores read them): one above the
// highest they hold and at least lowest; when that would be beyond the ids the program keeps, the lowest
// free one from lowest up. When every one is taken, the request is refused (Refusal::NoFreeId) and 0 is
// given; after a failed statement, 0 too.
int NewNumber(IDatabase& database, std::initializer_list<IdColumn> holders, int lowest);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class IDatabase;

namespace migration {

// True for a journal written by the current Velmor: it records no version, but its inspect table
// already has the name_housing column that only 0.3.0 adds, and its queen_bee table has the current
// columns. Such a file needs no step; the housing-type renumbering would shift the user's own types.
// A file that mixes older and current tables is not current: its upgrade fails and changes nothing.
bool HasCurrentTables(IDatabase& database);

} // namespace migration

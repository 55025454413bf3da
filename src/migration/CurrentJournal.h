#pragma once

class IDatabase;

namespace migration {

// True for a journal written by the current Velmor: it records no version, but its inspect table
// already has the name_housing column that only the 0.3.0 schema has. Such a file needs no step; the
// housing-type renumbering would shift the user's own types.
bool HasCurrentTables(IDatabase& database);

} // namespace migration

#pragma once

#include <ostream>
#include <string>

class IDatabase;

namespace migration {

// Upgrades an open journal to 0.3.0 in one transaction and records the version; prints
// "modify database to <version>" before each step. Raises CBaseError when a statement fails, after
// rolling back every change of the run.
void MigrateJournal(IDatabase& database, std::ostream& out);

// One run of Dorvane on the named file: 0 when the file ends at the current version, 1 when a
// failure was reported on standard error and the file was left as it was.
int RunDorvane(const std::u16string& fileName, std::ostream& out);

} // namespace migration

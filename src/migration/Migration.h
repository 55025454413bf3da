// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>

class IDatabase;

namespace migration {

// The version a journal had and the one it has after the upgrade; the same when no step applied.
struct MigrationOutcome {
    std::u16string from;
    std::u16string to;
};

// Upgrades an open journal to 0.3.0 in one transaction and records the version; prints
// "modify database to <version>" before each step. A journal at a version this program does not
// know is left as it was (to stays from). Raises CBaseError when a statement fails and
// UpgradeRefused when the journal cannot be upgraded, after rolling back every change of the run.
MigrationOutcome MigrateJournal(IDatabase& database, std::ostream& out);

} // namespace migration

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/tables/JournalIndexes.h"

// Runs a fixed list of index statements one by one and gives up at the first failure. The indexed
// tables must exist before the call, as SQLite rejects an index on a missing table.
void CreateJournalIndexes(IDatabase& database) {
    // IF NOT EXISTS compares names only: changed columns under an old name never reach a file that
    // already has that index. The pair (id_record, name) also serves lookups by id_record alone.
    static constexpr const char16_t* kIndexes[] = {
        u"CREATE INDEX IF NOT EXISTS ix_field_values_record ON field_values(id_record, name);",
        u"CREATE INDEX IF NOT EXISTS ix_user_fields_table ON user_fields(itable, name);",
        u"CREATE INDEX IF NOT EXISTS ix_families_point ON families(id_point);",
        u"CREATE INDEX IF NOT EXISTS ix_evacuation_family ON evacuation(id_family);",
        u"CREATE INDEX IF NOT EXISTS ix_housings_family ON housings(id_family);",
        u"CREATE INDEX IF NOT EXISTS ix_inspect_journal ON inspect(id_journal);",
        u"CREATE INDEX IF NOT EXISTS ix_journal_family ON journal(id_family);",
        u"CREATE INDEX IF NOT EXISTS ix_journal_record ON journal(id_record);",
        u"CREATE INDEX IF NOT EXISTS ix_queen_bee_family ON queen_bee(id_family);",
        u"CREATE INDEX IF NOT EXISTS ix_queen_bee_parent ON queen_bee(id_parent_queen_bee);",
    };
    // A later call skips the indexes that exist and tries the rest again.
    for (const char16_t* index : kIndexes) {
        database.ExecRequest(index);
        if (database.LastRequestFailed())
            return; // one report is enough: the file is locked, read-only or not a database
    }
}

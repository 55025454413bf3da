// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/VersionTable.h"

#include "Database/Database.h"
#include "Database/Request.h"
#include "migration/MigrationSchema.h"
#include "migration/SchemaVersion.h"

namespace migration {
namespace {

// Keeps the journal's schema version in a table with a single text column. Reading may also write:
// a missing table is created and an empty one seeded, so the read belongs inside the run's
// transaction.
void SeedVersionTable(IDatabase& database) {
    database.ExecRequest(u"INSERT INTO " + std::u16string(kVersionTable) + u" VALUES(" +
                         QuoteText(std::u16string(kVersion011)) + u");");
}

} // namespace

// After seeding, the result is still none, so the caller judges the version from the tables. A
// second call would return the seeded 0.1.1.
std::optional<std::u16string> ReadRecordedVersion(IDatabase& database) {
    const std::u16string table(kVersionTable);
    if (!database.TableExists(table)) {
        database.ExecRequest(u"CREATE TABLE " + table + u"(version TEXT NOT NULL);");
        SeedVersionTable(database);
        return std::nullopt;
    }
    const RowSet rows = database.ExecRequest(u"SELECT version FROM " + table);
    if (rows.empty()) {
        SeedVersionTable(database);
        return std::nullopt;
    }
    // Only the first row counts, while WriteVersion has no WHERE and sets every row.
    return rows.front().front().second;
}

void WriteVersion(IDatabase& database, const std::u16string& version) {
    // The version comes from the file, so it is quoted like any other text value.
    database.ExecRequest(u"UPDATE " + std::u16string(kVersionTable) + u" SET version=" + QuoteText(version) +
                         u";");
}

} // namespace migration

// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/Migration.h"

#include "Database/Database.h"
#include "core/Text.h"
#include "migration/CurrentJournal.h"
#include "migration/MigrationTransaction.h"
#include "migration/SchemaVersion.h"
#include "migration/StepTo020.h"
#include "migration/StepTo030.h"
#include "migration/VersionTable.h"

#include <algorithm>
#include <array>

namespace migration {
namespace {

// Brings an open journal to the newest schema by walking an ordered list of steps inside one
// transaction. The starting version is the recorded one or, failing that, is judged from the
// tables. Each step that starts at the version reached so far runs and moves it on. The version
// row is written after the steps and the commit comes last, so an exception before it undoes
// everything.
struct MigrationStep {
    std::u16string_view from;
    std::u16string_view to;
    void (*apply)(IDatabase&);
};

// The list is walked once, so a step must stand after the one that leads to its from version.
constexpr std::array<MigrationStep, 2> kSteps = {{
    {kVersion011, kVersion020, UpgradeTo020},
    {kVersion020, kVersion030, UpgradeTo030},
}};

std::u16string VersionOf(IDatabase& database) {
    if (std::optional<std::u16string> recorded = ReadRecordedVersion(database))
        return *recorded;
    return std::u16string(HasCurrentTables(database) ? kVersion030 : kVersion011);
}

bool IsKnownVersion(std::u16string_view version) {
    // The newest version is no step's from, so it needs its own test.
    return version == kVersion030 ||
           std::ranges::any_of(kSteps, [&](const MigrationStep& step) { return version == step.from; });
}

} // namespace

MigrationOutcome MigrateJournal(IDatabase& database, std::ostream& out) {
    // Opened before the version is read, because that read may create or seed the version table.
    CMigrationTransaction transaction(database);
    MigrationOutcome outcome;
    outcome.from = VersionOf(database);
    outcome.to = outcome.from;
    // A version from a later program, or written by hand, is left to what knows it: the rollback
    // also leaves the file's bytes as they were.
    if (!IsKnownVersion(outcome.from))
        return outcome;
    // From 0.1.1 the first step sets to to 0.2.0, which the second step then matches; from 0.3.0
    // neither runs.
    for (const MigrationStep& step : kSteps) {
        if (outcome.to != step.from)
            continue;
        out << "modify database to " << text::ToUtf8(step.to) << '\n' << std::flush;
        step.apply(database);
        outcome.to = step.to;
    }
    WriteVersion(database, outcome.to);
    transaction.Commit();
    return outcome;
}

} // namespace migration

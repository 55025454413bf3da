#include "migration/Migration.h"

#include "Database/Database.h"
#include "Database/DatabaseError.h"
#include "Database/ErrorBox.h"
#include "core/Text.h"
#include "migration/CurrentJournal.h"
#include "migration/MigrationTransaction.h"
#include "migration/SchemaVersion.h"
#include "migration/StepTo020.h"
#include "migration/StepTo030.h"
#include "migration/VersionTable.h"

#include <array>

namespace migration {
namespace {

struct MigrationStep {
    std::u16string_view from;
    std::u16string_view to;
    void (*apply)(IDatabase&);
};

constexpr std::array<MigrationStep, 2> kSteps = {{
    {kVersion011, kVersion020, UpgradeTo020},
    {kVersion020, kVersion030, UpgradeTo030},
}};

std::u16string VersionOf(IDatabase& database) {
    if (std::optional<std::u16string> recorded = ReadRecordedVersion(database))
        return *recorded;
    return std::u16string(HasCurrentTables(database) ? kVersion030 : kVersion011);
}

} // namespace

void MigrateJournal(IDatabase& database, std::ostream& out) {
    CMigrationTransaction transaction(database);
    std::u16string version = VersionOf(database);
    for (const MigrationStep& step : kSteps) {
        if (version != step.from)
            continue;
        out << "modify database to " << text::ToUtf8(step.to) << '\n' << std::flush;
        step.apply(database);
        version = step.to;
    }
    WriteVersion(database, version);
    transaction.Commit();
}

int RunDorvane(const std::u16string& fileName, std::ostream& out) {
    Owned<IDatabase> database(new CDatabase(fileName));
    database->Open();
    try {
        MigrateJournal(*database, out);
    } catch (const CBaseError& error) {
        ShowDatabaseError(error.FormatText());
        return 1;
    }
    return 0;
}

} // namespace migration

// SPDX-License-Identifier: GPL-3.0-or-later
#include "migration/DorvaneRun.h"

#include "Database/Database.h"
#include "Database/DatabaseError.h"
#include "core/Text.h"
#include "migration/CommandLine.h"
#include "migration/FailureReason.h"
#include "migration/Migration.h"
#include "migration/SchemaVersion.h"
#include "migration/UpgradeRefused.h"

namespace migration {
namespace {

namespace fs = std::filesystem;

// Carries out a command line from start to exit code. RunDorvane answers help, version and usage
// mistakes itself and passes an upgrade to UpgradeJournalFile, which checks the path and its name
// before it opens the database, then migrates it and lets Report word the outcome. Results go to
// out and problems to err.
std::string Utf8(std::u16string_view text) {
    return text::ToUtf8(text);
}

// The reason is appended as it stands, so it brings its own leading space and brackets or is
// empty.
int NoJournal(std::ostream& err, const std::string& shown, std::string_view why) {
    err << "no journal at " << shown << why << '\n';
    return kExitUnchanged;
}

// The message promises an unchanged journal, so call this only where nothing was written or the
// changes were rolled back.
int NotUpgraded(std::ostream& err, const std::string& shown, const std::string& reason) {
    err << shown << ": not upgraded: " << reason << "; the journal was left unchanged\n";
    return kExitUnchanged;
}

// Velmor creates every table on its first start, so a file without any is no journal (an empty file
// also reads that way, and is left empty).
bool HoldsTables(IDatabase& database) {
    return !database.ExecRequest(u"SELECT 1 FROM sqlite_master WHERE type='table' LIMIT 1;").empty();
}

int Report(std::ostream& out, std::ostream& err, const std::string& shown, const MigrationOutcome& outcome) {
    // An outcome that does not end at 0.3.0 means the recorded version has no upgrade path. Past
    // this test, equal versions can only mean a journal that was current before.
    if (outcome.to != kVersion030) {
        return NotUpgraded(err, shown,
                           "it records version \"" + Utf8(outcome.from) +
                               "\", which dorvane does not know (it upgrades 0.1.1 and 0.2.0 to " +
                               Utf8(kVersion030) + ")");
    }
    if (outcome.from == outcome.to)
        out << shown << ": already current (" << Utf8(outcome.to) << ")\n";
    else
        out << shown << ": upgraded from " << Utf8(outcome.from) << " to " << Utf8(outcome.to) << '\n';
    return kExitDone;
}

} // namespace

int UpgradeJournalFile(const fs::path& file, std::ostream& out, std::ostream& err) {
    // The full path is for the messages; the database is opened under the name as given.
    const std::string shown = fs::absolute(file).lexically_normal().string();
    std::error_code unknown;
    const fs::file_type type = fs::status(file, unknown).type();
    // This has to come before the open, because SQLite would create a missing file.
    if (type == fs::file_type::not_found)
        return NoJournal(err, shown, "");
    if (type == fs::file_type::directory)
        return NoJournal(err, shown, " (a folder has that name)");

    // SQLite takes names as UTF-8 (the connection as UTF-16): a name that is not UTF-8 would open, and
    // create, another file.
    const std::string native = file.string();
    const std::u16string name = text::FromUtf8(native);
    // Valid UTF-8 survives the way to UTF-16 and back byte for byte; a lone byte 0xE9, an accented
    // letter in Latin-1, does not.
    if (text::ToUtf8(name) != native)
        return NotUpgraded(err, shown,
                           "its name is not UTF-8 text, which the journal's database needs; rename it");

    Owned<IDatabase> database(new CDatabase(name));
    database->Open();
    try {
        // SQLite may read the file only when a statement runs, so a file that is no database can
        // first fail in this query, which is why it stands inside the try.
        if (!HoldsTables(*database))
            return NoJournal(err, shown, " (the file holds no tables)");
        // The migration finishes before Report is entered, so its progress lines come ahead of the
        // final one.
        return Report(out, err, shown, MigrateJournal(*database, out));
    } catch (const CSQLiteError& error) {
        // Database errors are reworded by PlainReason, while a refusal already carries its text
        // for the user.
        return NotUpgraded(err, shown, PlainReason(error));
    } catch (const UpgradeRefused& refusal) {
        return NotUpgraded(err, shown, refusal.what());
    }
}

int RunDorvane(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const DorvaneCommand command = ReadCommandLine(arguments);
    switch (command.action) {
    case DorvaneCommand::Action::ShowHelp:
        out << kHelpText;
        return kExitDone;
    case DorvaneCommand::Action::ShowVersion:
        out << VersionText();
        return kExitDone;
    case DorvaneCommand::Action::Refuse:
        // Wrong usage has its own exit code, so a script can tell it from a journal that was not
        // upgraded.
        err << "dorvane: " << command.problem << '\n' << kUsageLine;
        return kExitWrongUsage;
    case DorvaneCommand::Action::Upgrade:
        break;
    }
    return UpgradeJournalFile(command.journal, out, err);
}

} // namespace migration

// SPDX-License-Identifier: GPL-3.0-or-later
// Upgrades a large 0.2.0 journal with dorvane and, side by side, with the sqlite3 shell running the
// statements dorvane runs, recorded from an upgrade of the same file. Usage:
//   migration_bench [runs] [scale] [folder]
// Defaults: 5 runs, scale 1 (the sizes of LargeJournalSize), a temporary folder removed at the end. A
// folder given is kept, with base.db, upgrade.sql and the upgraded copies, to repeat a run by hand.
#include "Database/Database.h"
#include "LargeJournal.h"
#include "RecordingDatabase.h"
#include "Stopwatch.h"
#include "migration/Migration.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Compares the two clients on equal terms: one base journal is built, the upgrade's SQL is
// recorded from a copy of it, and then each run times both programs on fresh copies. The base file
// itself is never upgraded, so every run starts from the same state. The times of each client are
// condensed into one of these summaries, and the last upgraded copies are queried to see whether
// the results agree. That answer also decides the exit code.
struct Summary {
    double wallMedian = 0;
    double wallBest = 0;
    double cpuMedian = 0;
};

// Takes the values by copy, so sorting leaves the caller's order alone. An even count gives the
// upper of the two middle values: of 1, 2, 3, 4 it returns 3. There must be at least one value.
double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Needs at least one run, which main ensures by raising the count to 1. Wall and CPU medians are
// taken separately, so they may come from different runs.
Summary Summarise(const std::vector<RunTime>& runs) {
    std::vector<double> wall;
    std::vector<double> cpu;
    for (const RunTime& run : runs) {
        wall.push_back(run.wallMs);
        cpu.push_back(run.cpuMs);
    }
    return {Median(wall), std::ranges::min(wall), Median(cpu)};
}

fs::path MakeWorkDirectory() {
    // mkdtemp replaces the six X in this string with the name it created, so afterwards the
    // pattern is the path of the folder.
    std::string pattern = (fs::temp_directory_path() / "dorvane-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    return pattern;
}

// A fresh copy of the generated journal as "Journal.db" in its own folder.
fs::path FreshCopy(const fs::path& base, const fs::path& folder) {
    fs::create_directories(folder);
    // Overwriting matters from the second run on, when the folder still holds a journal that has
    // already been upgraded.
    fs::copy_file(base, folder / "Journal.db", fs::copy_options::overwrite_existing);
    return folder;
}

// The upgrade really runs, against its own copy, because the recorder passes each request on and
// the migration reads the answers. The messages it writes go to a stream that is dropped.
std::string RecordUpgradeScript(const fs::path& base, const fs::path& folder) {
    const fs::path copy = FreshCopy(base, folder) / "Journal.db";
    Owned<IDatabase> journal(new CDatabase(copy.u16string()));
    journal->Open();
    CRecordingDatabase recorder(*journal);
    std::ostringstream ignored;
    migration::MigrateJournal(recorder, ignored);
    return recorder.Script();
}

// What the upgrade changes, to check that both clients did the same.
std::u16string UpgradeOutcome(const fs::path& file) {
    Owned<IDatabase> journal(new CDatabase(file.u16string()));
    journal->Open();
    // Rows are flattened to column=value text, so two files compare equal only if the version, the
    // housing types, the housings per type and the inspect counts agree. COUNT(name_housing) skips
    // nulls, so it shows how many rows had a name filled in.
    std::u16string outcome;
    for (const char16_t* sql :
         {u"SELECT version FROM version_db;", u"SELECT id_type, name FROM type_housing;",
          u"SELECT type_housing, COUNT(*) FROM housings GROUP BY type_housing;",
          u"SELECT COUNT(*), COUNT(name_housing) FROM inspect;"})
        for (const RowData& row : journal->ExecRequest(sql))
            for (const auto& [column, value] : row)
                outcome += column + u"=" + value + u";";
    return outcome;
}

} // namespace

int main(int argc, char** argv) {
    // Text that is not a number reads as 0 and is raised to 1, as the medians need a run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const double scale = argc > 2 ? std::atof(argv[2]) : 1.0;
    LargeJournalSize size;
    // Scale 0.5 gives 100 points and 10000 families; 0.001 would give 0 points, which is raised to
    // 1. The housings per inspection are not scaled, so an inspection keeps its size.
    for (int* count : {&size.points, &size.families, &size.housings, &size.inspections})
        *count = std::max(1, static_cast<int>(*count * scale));

    const bool keep = argc > 3;
    const fs::path work = keep ? fs::absolute(argv[3]) : MakeWorkDirectory();
    fs::create_directories(work);
    const fs::path base = work / "base.db";
    WriteLargeJournal020(base, size);
    const fs::path script = work / "upgrade.sql";
    // The script is complete on disk after this statement, since the temporary stream closes at
    // its end.
    std::ofstream(script) << RecordUpgradeScript(base, work / "record");

    std::vector<RunTime> dorvaneTimes;
    std::vector<RunTime> shellTimes;
    for (int run = 0; run < runs; ++run) {
        // The copy is made while the arguments are evaluated, before TimeProgram starts, so it is
        // not part of the time.
        dorvaneTimes.push_back(TimeProgram({DORVANE_EXECUTABLE}, FreshCopy(base, work / "dorvane")));
        // With -bail the shell stops at the first failing statement instead of running the rest of
        // the script.
        shellTimes.push_back(
            TimeProgram({"sqlite3", "-bail", "Journal.db"}, FreshCopy(base, work / "shell"), script));
    }
    // Each run overwrites the copies, so this compares the results of the last run.
    const bool same =
        UpgradeOutcome(work / "dorvane" / "Journal.db") == UpgradeOutcome(work / "shell" / "Journal.db");

    const Summary dorvane = Summarise(dorvaneTimes);
    const Summary shell = Summarise(shellTimes);
    std::printf("journal: %d families, %d housings (types 0..9), %d inspections, %d inspect rows, %.1f MB\n",
                size.families, size.housings, size.inspections, size.inspections * size.housingsPerInspection,
                static_cast<double>(fs::file_size(base)) / (1024.0 * 1024.0));
    std::printf("%d runs each; wall time includes process start and the commit's fsync\n", runs);
    std::printf("%-24s %14s %12s %14s\n", "upgrade 0.2.0 -> 0.3.0", "wall median ms", "wall best ms",
                "cpu median ms");
    for (const auto& [name, summary] :
         {std::pair{"dorvane", dorvane}, std::pair{"sqlite3 shell, same SQL", shell}})
        std::printf("%-24s %14.1f %12.1f %14.1f\n", name, summary.wallMedian, summary.wallBest,
                    summary.cpuMedian);
    std::printf("ratio dorvane / shell: wall median %.2f, cpu median %.2f (target at most 1.20)\n",
                dorvane.wallMedian / shell.wallMedian, dorvane.cpuMedian / shell.cpuMedian);
    std::printf("same outcome: %s\n", same ? "yes" : "NO");
    if (!keep)
        fs::remove_all(work);
    // A differing outcome fails the process, so a calling script notices it without reading the
    // output.
    return same ? 0 : 1;
}

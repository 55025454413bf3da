// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeleteBench.h"

#include "BenchClock.h"
#include "journal/JournalStores.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The rows the command deletes and the housings and queen bees it frees, as statements over the set of its
// families.
std::string ShellDeletes(const std::string& families, const std::string& ownRows) {
    // This is query text, not a list of ids: it is evaluated again wherever it stands, so the
    // journal rows have to exist until the inspect rows are gone.
    const std::string inspections = "SELECT id_journal FROM journal WHERE id_family IN (" + families + ")";
    // Rows go before the rows that lead to them. Field values are found through id_record of
    // families and journal, so they are deleted first, and families comes last because for a point
    // the set itself is a query on that table. One transaction makes it a single commit.
    return "BEGIN;\n" + ownRows + "DELETE FROM evacuation WHERE id_family IN (" + families + ");\n" +
           "DELETE FROM field_values WHERE id_record IN (SELECT id_record FROM families WHERE id_family IN "
           "(" +
           families + "));\n" + "DELETE FROM inspect WHERE id_journal IN (" + inspections + ");\n" +
           "DELETE FROM field_values WHERE id_record IN (SELECT id_record FROM journal WHERE id_family IN (" +
           families + "));\n" + "DELETE FROM journal WHERE id_family IN (" + families + ");\n" +
           "UPDATE housings SET id_family=0 WHERE id_family IN (" + families + ");\n" +
           "UPDATE queen_bee SET id_family=0 WHERE id_family IN (" + families + ");\n" +
           "DELETE FROM families WHERE id_family IN (" + families + ");\nCOMMIT;\n";
}

std::string ShellScript(BigDelete kind, int id) {
    const std::string key = std::to_string(id);
    // The families of a point are chosen by id_point in families, so the set stays valid after
    // ownRows has deleted the point. The point's field values go before the point, whose row holds
    // their id_record.
    if (kind == BigDelete::Point)
        return ShellDeletes("SELECT id_family FROM families WHERE id_point=" + key,
                            "DELETE FROM field_values WHERE id_record IN (SELECT id_record FROM points WHERE "
                            "id_point=" +
                                key + ");\nDELETE FROM points WHERE id_point=" + key + ";\n");
    // A single family needs no query: id 7 gives IN (7), with no further rows of its own.
    return ShellDeletes(key, "");
}

// Leaves the run folder before removing it, as it may be the working directory from the run
// before. Both paths should be absolute, because the working directory changes before they are
// used. Afterwards relative names such as Journal.db refer to the fresh copy.
void Copy(const fs::path& journal, const fs::path& folder) {
    fs::current_path(folder.parent_path());
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(journal, folder / "Journal.db");
    fs::current_path(folder);
}

// What the command will delete, from the loaded stores.
std::string Deleted(BigDelete kind, int id) {
    // Has to be called before the delete, while the stores still hold the rows to count.
    const CPointFamilyModel& points = *GetPointFamilyModel();
    // A single family is wrapped in a map of one entry so that both kinds share the loop below.
    const auto families = kind == BigDelete::Point ? points.GetFamiliesOfPoint(id)
                                                   : std::map<int, FamilyInfo>{{id, points.GetFamily(id)}};
    std::size_t inspections = 0, rows = 0;
    for (const auto& [id_family, family] : families) {
        for (const auto& [id_journal, inspect] : GetInspectModel()->GetInspectionsOfFamily(id_family)) {
            ++inspections;
            rows += GetInspectModel()->GetInspectHousings(id_journal).size();
        }
    }
    return std::to_string(families.size()) + " families, " + std::to_string(inspections) + " inspections, " +
           std::to_string(rows) + " per-hive rows";
}

// Waits for the command to end, which is what lets a Children timer see its processor time.
void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}
} // namespace

// Needs at least one run, for the medians. Copying, loading and comparing stay outside the timers.
DeleteFigure MeasureDelete(BigDelete kind, int id, const fs::path& journal, const fs::path& runFolder,
                           int runs) {
    // A sibling of runFolder, so the shell's result survives while the stores work on their own
    // copy, and ".." is the same folder from both.
    const fs::path shellFolder = runFolder.string() + "-shell";
    DeleteFigure figure;
    figure.name = kind == BigDelete::Point ? "DeletePoint" : "DeleteFamily";
    std::vector<double> stores, storesCpu, shell, shellCpu;
    for (int run = 0; run < runs; ++run) {
        Copy(journal, shellFolder);
        // The temporary stream is closed at the end of this statement, so the script is complete
        // on disk before the shell reads it.
        std::ofstream("delete.sql") << ShellScript(kind, id);
        const Timer shellTimer(Timer::Children);
        // With -bail a failed statement ends the shell with an error, and Shell throws instead of
        // a partial delete being timed.
        Shell("sqlite3 -bail Journal.db < delete.sql");
        shell.push_back(shellTimer.WallSeconds());
        shellCpu.push_back(shellTimer.CpuSeconds());

        Copy(journal, runFolder);
        LoadJournalStores();
        // Counted once, as each run starts from the same journal.
        if (run == 0)
            figure.rows = Deleted(kind, id);
        const Timer storesTimer(Timer::Process);
        if (kind == BigDelete::Point)
            GetPointFamilyModel()->DeletePoint(id);
        else
            GetPointFamilyModel()->DeleteFamily(id);
        storesCpu.push_back(storesTimer.CpuSeconds());
        stores.push_back(storesTimer.WallSeconds());
        DestroyJournalStores();
        if (run == 0) {
            // Compares the contents as SQL text, since two database files with equal rows can
            // still differ in their page layout.
            Shell("sqlite3 Journal.db .dump > ../stores.sql && sqlite3 " +
                  (shellFolder / "Journal.db").string() + " .dump > ../shell.sql");
            // Calls system directly because a difference is a result to report, not a failure to
            // throw.
            figure.filesAlike = std::system("cmp -s ../stores.sql ../shell.sql") == 0;
        }
    }
    figure.storesSeconds = Median(stores);
    figure.storesCpuSeconds = Median(storesCpu);
    figure.shellSeconds = Median(shell);
    figure.shellCpuSeconds = Median(shellCpu);
    return figure;
}

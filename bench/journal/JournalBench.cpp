// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandBench.h"
#include "DeleteBench.h"
#include "JournalGenerator.h"
#include "LoadBench.h"
#include "PrefixBench.h"
#include "UndoBench.h"
#include "journal/JournalStores.h"
#include "platform/DialogScript.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {
constexpr int kLoadRuns = 5;
constexpr int kDeleteRuns = 3;
constexpr int kCommandRepetitions = 3; // DeletePoint needs a point with families each time
constexpr int kSmallPoints = 4;
constexpr int kLargePoints = 100; // scale 1; scale 2 doubles the points

const char* OrderName(InspectionOrder order) {
    return order == InspectionOrder::Interleaved ? "interleaved" : "random";
}

// The journal of a shape in folder, generated on first use and kept for later runs.
fs::path Generated(const fs::path& folder, const JournalShape& shape) {
    const fs::path file =
        folder / ("journal-" + std::to_string(shape.points) + "x" + std::to_string(shape.familiesPerPoint) +
                  "x" + std::to_string(shape.inspectionsPerFamily) + "-" + OrderName(shape.order) +
                  (shape.utf16 ? "" : "-utf8") + "-notes" + std::to_string(shape.ownNotesPercent) + ".db");
    if (!fs::exists(file)) {
        std::printf("generating %s\n", file.c_str());
        std::fflush(stdout);
        GenerateJournal(file.string(), shape);
    }
    return file;
}

// A fresh copy of the journal as ./Journal.db of its own run folder, which becomes the working directory.
void UseCopyOf(const fs::path& journal, const fs::path& runFolder) {
    fs::current_path(runFolder.parent_path());
    fs::remove_all(runFolder);
    fs::create_directories(runFolder);
    fs::copy_file(journal, runFolder / "Journal.db");
    fs::current_path(runFolder);
}

double Ms(double seconds) {
    return seconds * 1000.0;
}
double Mb(std::size_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

struct LoadRow {
    InspectionOrder order;
    bool utf16;
    int scale;
    double fileBytes;
    double utf16FileBytes; // the same journal as Velmor writes it
    LoadFigures figures;
    std::size_t maxResidentBytes; // of a process that only loads the journal
    double prefixSearchSeconds;   // one queen bee search as the user types
};

// The peak resident memory of this program run as `load-only` on the journal: a whole process that starts,
// copies the file, loads the stores and ends, as the program's own start loads them.
std::size_t LoadProcessMaxResident(const fs::path& folder, const JournalShape& shape) {
    const std::string points = std::to_string(shape.points);
    const pid_t child = fork();
    if (child == 0) {
        execl("/proc/self/exe", "journal_bench", folder.c_str(), "load-only", OrderName(shape.order),
              shape.utf16 ? "utf16" : "utf8", points.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (child < 0 || wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        throw std::runtime_error("the load-only process failed");
    return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

// Loads at scale 1 and 2 in both orders, UTF-16 as Velmor writes its files, and at scale 1 from UTF-8
// files (only scale 1 with largeScale false); prints one table and checks the targets.
bool ReportLoads(const fs::path& folder, bool largeScale) {
    std::vector<LoadRow> rows;
    const auto measure = [&](InspectionOrder order, bool utf16, int scale) {
        JournalShape shape = JournalShape::Scaled(kLargePoints * scale, order);
        shape.utf16 = utf16;
        const fs::path journal = Generated(folder, shape);
        UseCopyOf(journal, folder / "run-load");
        const LoadFigures figures = MeasureLoad(kLoadRuns);
        const double searchSeconds = PrefixSearchSeconds();
        DestroyJournalStores();
        JournalShape asVelmorWrites = shape;
        asVelmorWrites.utf16 = true;
        rows.push_back({order, utf16, scale, static_cast<double>(fs::file_size(journal)),
                        static_cast<double>(fs::file_size(Generated(folder, asVelmorWrites))), figures,
                        LoadProcessMaxResident(folder, shape), searchSeconds});
    };
    for (InspectionOrder order : {InspectionOrder::Interleaved, InspectionOrder::Random}) {
        measure(order, true, 1);
        if (largeScale)
            measure(order, true, 2);
    }
    for (InspectionOrder order : {InspectionOrder::Interleaved, InspectionOrder::Random})
        measure(order, false, 1);

    // Memory is compared with the journal as Velmor writes it (UTF-16), whatever file was loaded.
    bool met = true;
    std::printf(
        "\n| order | text | scale | stores: CPU / wall | sqlite3 shell: CPU / wall | CPU ratio (target 1.3) "
        "| file / UTF-16 file | kept by the stores | kept / UTF-16 file (target 1.3) | process max RSS | "
        "max RSS / UTF-16 file (target 1.6) |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const LoadRow& row : rows) {
        const LoadFigures& f = row.figures;
        const double ratio = f.storesCpuSeconds / f.shellCpuSeconds;
        const double kept = static_cast<double>(f.keptBytes) / row.utf16FileBytes;
        const double peak = static_cast<double>(row.maxResidentBytes) / row.utf16FileBytes;
        met = met && ratio <= 1.3 && kept <= 1.3 && peak <= 1.6;
        std::printf(
            "| %s | %s | %d | %.0f / %.0f ms | %.0f / %.0f ms | %.2f | %.1f / %.1f MB | %.1f MB | %.2f | "
            "%.1f MB | %.2f |\n",
            OrderName(row.order), row.utf16 ? "UTF-16" : "UTF-8", row.scale, Ms(f.storesCpuSeconds),
            Ms(f.storesSeconds), Ms(f.shellCpuSeconds), Ms(f.shellSeconds), ratio,
            row.fileBytes / (1024.0 * 1024.0), row.utf16FileBytes / (1024.0 * 1024.0), Mb(f.keptBytes), kept,
            Mb(row.maxResidentBytes), peak);
    }
    std::printf(
        "\n| order | stores CPU, scale 2 / scale 1 (target 2.2) | sqlite3 shell CPU, scale 2 / scale 1 | "
        "queen bee search at 20,000 / 40,000 queen bees | ratio (target 1.2) |\n|---|---|---|---|---|\n");
    for (std::size_t i = 0; i + 1 < rows.size() && rows[i + 1].scale == 2; i += 2) {
        const double growth = rows[i + 1].figures.storesCpuSeconds / rows[i].figures.storesCpuSeconds;
        const double search = rows[i + 1].prefixSearchSeconds / rows[i].prefixSearchSeconds;
        met = met && growth <= 2.2 && search < 1.2;
        std::printf("| %s | %.2f | %.2f | %.3f / %.3f us | %.2f |\n", OrderName(rows[i].order), growth,
                    rows[i + 1].figures.shellCpuSeconds / rows[i].figures.shellCpuSeconds,
                    rows[i].prefixSearchSeconds * 1e6, rows[i + 1].prefixSearchSeconds * 1e6, search);
    }
    return met;
}

// Every store command on the large and on the small journal.
bool ReportCommands(const fs::path& folder) {
    UseCopyOf(Generated(folder, JournalShape::Scaled(kLargePoints)), folder / "run-large");
    LoadJournalStores();
    const auto largeCommands = MeasureCommands(kCommandRepetitions);
    DestroyJournalStores();
    UseCopyOf(Generated(folder, JournalShape::Scaled(kSmallPoints)), folder / "run-small");
    LoadJournalStores();
    const auto smallCommands = MeasureCommands(kCommandRepetitions);
    DestroyJournalStores();

    // Each command's commit waits for the disk, whose time varies far more than the command's own work on
    // a shared machine: the target is checked on CPU time; wall time is shown beside it.
    bool met = true;
    std::printf(
        "\n| command | small: wall / CPU | large: wall / CPU | CPU ratio (target 3) |\n|---|---|---|---|\n");
    for (std::size_t i = 0; i < largeCommands.size(); ++i) {
        const CommandFigure& s = smallCommands[i];
        const CommandFigure& l = largeCommands[i];
        const double ratio = l.cpuSeconds / s.cpuSeconds;
        met = met && ratio <= 3.0;
        std::printf("| %s | %.1f / %.2f ms | %.1f / %.2f ms | %.2f |\n", l.name.c_str(), Ms(s.seconds),
                    Ms(s.cpuSeconds), Ms(l.seconds), Ms(l.cpuSeconds), ratio);
    }
    return met;
}

// The big deletes beside the sqlite3 shell deleting the same rows with set statements, on a journal of each
// order: in the random one a point's inspections lie all over the file.
bool ReportDeletes(const fs::path& folder) {
    std::vector<std::pair<InspectionOrder, DeleteFigure>> figures;
    for (InspectionOrder order : {InspectionOrder::Interleaved, InspectionOrder::Random}) {
        JournalShape pointShape = JournalShape::Scaled(2, order);
        pointShape.familiesPerPoint = 5000;
        pointShape.inspectionsPerFamily = 50;
        JournalShape familyShape = JournalShape::Scaled(10, order);
        familyShape.inspectionsPerFamily = 1000;
        figures.emplace_back(order, MeasureDelete(BigDelete::Point, 1, Generated(folder, pointShape),
                                                  folder / "run-delete", kDeleteRuns));
        figures.emplace_back(order, MeasureDelete(BigDelete::Family, familyShape.Families() / 2,
                                                  Generated(folder, familyShape), folder / "run-delete",
                                                  kDeleteRuns));
    }
    bool met = true;
    std::printf(
        "\n| command | order | rows deleted | stores: CPU / wall | sqlite3 shell: CPU / wall | CPU ratio "
        "(target 3, random 1) | files alike |\n|---|---|---|---|---|---|---|\n");
    for (const auto& [order, f] : figures) {
        const double ratio = f.storesCpuSeconds / f.shellCpuSeconds;
        met = met && ratio <= (order == InspectionOrder::Random ? 1.0 : 3.0) && f.filesAlike;
        std::printf("| %s | %s | %s | %.0f / %.0f ms | %.0f / %.0f ms | %.2f | %s |\n", f.name.c_str(),
                    OrderName(order), f.rows.c_str(), Ms(f.storesCpuSeconds), Ms(f.storesSeconds),
                    Ms(f.shellCpuSeconds), Ms(f.shellSeconds), ratio, f.filesAlike ? "yes" : "NO");
    }
    return met;
}
// Undo and redo of the big deletes beside the deletes themselves, recorded for undo and not, on both orders.
bool ReportUndo(const fs::path& folder) {
    std::vector<std::pair<InspectionOrder, UndoFigure>> figures;
    for (InspectionOrder order : {InspectionOrder::Interleaved, InspectionOrder::Random}) {
        JournalShape pointShape = JournalShape::Scaled(2, order);
        pointShape.familiesPerPoint = 5000;
        pointShape.inspectionsPerFamily = 50;
        figures.emplace_back(order, MeasureUndo(BigDelete::Point, 1, Generated(folder, pointShape),
                                                folder / "run-undo", kDeleteRuns));
    }
    bool met = true;
    std::printf("\n| command | order | delete: CPU / wall | recorded for undo: CPU / wall | undo: CPU / wall "
                "| undo / "
                "delete, CPU (target 3) | redo: CPU / wall | history | file after undo as before |\n"
                "|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [order, f] : figures) {
        const double ratio = f.undoCpuSeconds / f.recordedCpuSeconds;
        met = met && ratio <= 3.0 && f.undoRestores;
        std::printf("| %s | %s | %.0f / %.0f ms | %.0f / %.0f ms | %.0f / %.0f ms | %.2f | %.0f / %.0f ms | "
                    "%.1f MB | %s |\n",
                    f.name.c_str(), OrderName(order), Ms(f.deleteCpuSeconds), Ms(f.deleteSeconds),
                    Ms(f.recordedCpuSeconds), Ms(f.recordedSeconds), Ms(f.undoCpuSeconds), Ms(f.undoSeconds),
                    ratio, Ms(f.redoCpuSeconds), Ms(f.redoSeconds), Mb(f.historyBytes),
                    f.undoRestores ? "yes" : "NO");
    }
    return met;
}
} // namespace

// journal_bench [folder [load-only interleaved|random [utf8|utf16 [points]] | loads | loads-scale1 | commands
// | deletes | undo]]: generates the journals in folder (kept for later runs) and measures the stores' load
// against the sqlite3 shell, every store command on a small and a large journal, the big deletes against the
// shell, and the undo of the big delete beside the delete; all by default.
int main(int argc, char** argv) {
    const fs::path folder = fs::absolute(argc > 1 ? argv[1] : "journal-bench");
    fs::create_directories(folder);
    const std::string part = argc > 2 ? argv[2] : "all";
    platform::DialogScript noBoxes; // a failed statement is counted, never shown
    if (part == "load-only") {      // one load of a large journal, for a profiler
        const bool random = argc > 3 && std::string(argv[3]) == "random";
        const int points = argc > 5 ? std::atoi(argv[5]) : kLargePoints;
        JournalShape shape =
            JournalShape::Scaled(points, random ? InspectionOrder::Random : InspectionOrder::Interleaved);
        shape.utf16 = !(argc > 4 && std::string(argv[4]) == "utf8");
        UseCopyOf(Generated(folder, shape), folder / "run-profile");
        LoadJournalStores();
        return 0;
    }
    bool met = true;
    if (part == "all" || part == "loads" || part == "loads-scale1")
        met = ReportLoads(folder, part != "loads-scale1") && met;
    if (part == "all" || part == "commands")
        met = ReportCommands(folder) && met;
    if (part == "all" || part == "deletes")
        met = ReportDeletes(folder) && met;
    if (part == "all" || part == "undo")
        met = ReportUndo(folder) && met;
    std::printf("\nboxes shown: %zu\ntargets %s\n", noBoxes.Boxes().size(), met ? "met" : "NOT met");
    return met ? 0 : 1;
}

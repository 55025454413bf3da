#include "CommandBench.h"
#include "JournalGenerator.h"
#include "LoadBench.h"
#include "journal/JournalStores.h"
#include "platform/DialogScript.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {
constexpr int kLoadRuns = 5;
constexpr int kCommandRepetitions = 3; // DeletePoint needs a point with families each time
constexpr int kSmallPoints = 4;
constexpr int kLargePoints = 100;

fs::path Generated(const fs::path& folder, int points) {
    const fs::path file = folder / ("journal-" + std::to_string(points) + "-points.db");
    if (!fs::exists(file)) {
        std::printf("generating %s\n", file.c_str());
        GenerateJournal(file.string(), JournalShape::Scaled(points));
    }
    return file;
}

// A fresh copy of the journal as ./Journal.db of its own run folder, which becomes the working directory.
void UseCopyOf(const fs::path& journal, const fs::path& runFolder) {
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
} // namespace

// journal_bench [folder [load-only]]: generates a small and a large journal in folder (kept for later runs),
// loads the stores from each beside the sqlite3 shell, and times every store command on both.
int main(int argc, char** argv) {
    const fs::path folder = fs::absolute(argc > 1 ? argv[1] : "journal-bench");
    fs::create_directories(folder);
    const fs::path small = Generated(folder, kSmallPoints);
    const fs::path large = Generated(folder, kLargePoints);
    platform::DialogScript noBoxes;                        // a failed statement is counted, never shown
    if (argc > 2 && std::string(argv[2]) == "load-only") { // one load of the large journal, for a profiler
        UseCopyOf(large, folder / "run-large");
        LoadJournalStores();
        return 0;
    }
    bool met = true;

    UseCopyOf(large, folder / "run-large");
    const LoadFigures load = MeasureLoad(kLoadRuns);
    const double loadRatio = load.storesCpuSeconds / load.shellCpuSeconds;
    const double memoryRatio = static_cast<double>(load.peakBytes) / static_cast<double>(load.keptBytes);
    std::printf("load (large, median of %d): stores %.0f ms wall / %.0f ms CPU, sqlite3 shell %.0f ms wall / "
                "%.0f ms CPU, CPU ratio %.2f, wall ratio %.2f (target 1.5)\n",
                kLoadRuns, Ms(load.storesSeconds), Ms(load.storesCpuSeconds), Ms(load.shellSeconds),
                Ms(load.shellCpuSeconds), loadRatio, load.storesSeconds / load.shellSeconds);
    std::printf("memory: stores keep %.1f MB, peak during load %.1f MB, ratio %.2f (target 2)\n",
                Mb(load.keptBytes), Mb(load.peakBytes), memoryRatio);
    met = met && loadRatio <= 1.5 && memoryRatio <= 2.0;
    const auto largeCommands = MeasureCommands(kCommandRepetitions);
    DestroyJournalStores();

    UseCopyOf(small, folder / "run-small");
    LoadJournalStores();
    const auto smallCommands = MeasureCommands(kCommandRepetitions);
    DestroyJournalStores();

    // Each command's commit waits for the disk, whose time varies far more than the command's own work on
    // a shared machine: the target is checked on CPU time; wall time is shown beside it.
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
    std::printf("\nboxes shown: %zu\ntargets %s\n", noBoxes.Boxes().size(), met ? "met" : "NOT met");
    return met ? 0 : 1;
}

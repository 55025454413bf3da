// SPDX-License-Identifier: GPL-3.0-or-later
#include "../journal/BenchClock.h"
#include "../journal/JournalGenerator.h"
#include "../migration/Stopwatch.h"
#include "backup/JournalBackups.h"
#include "backup/QuickCheck.h"
#include "platform/Registry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Figures {
    std::vector<double> wall, cpu;
    void Add(double wallMs, double cpuMs) {
        wall.push_back(wallMs);
        cpu.push_back(cpuMs);
    }
};

void Row(const char* what, const Figures& ours, const Figures& reference, const char* target) {
    const double wall = Median(ours.wall), referenceWall = Median(reference.wall);
    const double cpu = Median(ours.cpu), referenceCpu = Median(reference.cpu);
    std::printf("| %s | %.0f / %.0f ms | %.0f / %.0f ms | %.2f / %.2f | %s |\n", what, wall, cpu,
                referenceWall, referenceCpu, wall / referenceWall, cpu / referenceCpu, target);
}

} // namespace

// backup_bench <work folder> [points] [runs]: a copy of the large journal (100 points: 5,000 families,
// 500,000 inspections) as "Back up now" makes it (online backup into a temporary name, sync, rename,
// sync of the folder, rotation) alternating with the sqlite3 shell's ".backup" of the same file, and
// SQLite's quick check of the journal (the check at start); medians of the runs.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: backup_bench <work folder> [points] [runs]\n");
        return 2;
    }
    const fs::path work = fs::absolute(argv[1]);
    const int points = argc > 2 ? std::atoi(argv[2]) : 100;
    const int runs = argc > 3 ? std::atoi(argv[3]) : 5;
    fs::create_directories(work);
    const fs::path journal = work / "Journal.db";
    if (!fs::exists(journal))
        GenerateJournal(journal.string(), JournalShape::Scaled(points));
    const platform::RegistryLocation settings(work / "config"); // the user's settings stay untouched
    CJournalBackups backups(journal);

    Figures ours, shell, check;
    const auto copyOnce = [&](Figures* figures) {
        const Timer timer(Timer::Process);
        const CopyMade made = backups.BackUpNow();
        if (made.file.empty()) {
            std::fprintf(stderr, "the copy failed\n");
            std::exit(1);
        }
        if (figures)
            figures->Add(timer.WallSeconds() * 1e3, timer.CpuSeconds() * 1e3);
    };
    const auto shellOnce = [&](Figures* figures) {
        fs::remove(work / "shell-copy.db");
        const RunTime time = TimeProgram({"sqlite3", "Journal.db", ".backup shell-copy.db"}, work);
        if (figures)
            figures->Add(time.wallMs, time.cpuMs);
    };
    copyOnce(nullptr); // the file into the page cache, and a first copy the next ones replace
    shellOnce(nullptr);
    for (int run = 0; run < runs; ++run) {
        copyOnce(&ours);
        shellOnce(&shell);
        const Timer timer(Timer::Process);
        if (!QuickCheckFile(journal).healthy) {
            std::fprintf(stderr, "the journal does not pass the quick check\n");
            return 1;
        }
        check.Add(timer.WallSeconds() * 1e3, timer.CpuSeconds() * 1e3);
    }
    const std::vector<BackupCopy> copies = ListCopies(work / "backups", "Journal");
    if (copies.size() != 1 || !QuickCheckFile(copies.front().file).healthy ||
        copies.front().bytes != fs::file_size(work / "shell-copy.db")) {
        std::fprintf(stderr, "the copy differs from the shell's\n");
        return 1;
    }

    const double ratio = Median(ours.wall) / Median(shell.wall);
    const bool met = ratio <= 1.5;
    std::printf("journal: %d points, %.1f MB; %d runs, medians\n\n", points,
                static_cast<double>(fs::file_size(journal)) / (1024 * 1024), runs);
    std::printf("| measured | Velmor: wall / CPU | reference: wall / CPU | ratio wall / CPU | target |\n"
                "|---|---|---|---|---|\n");
    Row("a copy (Back up now) vs `sqlite3 Journal.db \".backup copy.db\"`", ours, shell,
        met ? "1.5x, met" : "1.5x, MISSED");
    Row("the check at start (`PRAGMA quick_check`) vs the shell's copy", check, shell, "");
    return met ? 0 : 1;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "UndoBench.h"

#include "BenchClock.h"
#include "Database/changes/ChangeRecorder.h"
#include "journal/JournalStores.h"
#include "journal/history/JournalHistory.h"
#include "journal/stores/PointFamilyModel.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Times a big delete twice per run, first with recording off and then with it on, the second
// followed by its undo and redo. Each pass starts from a new copy of the journal, loads the stores
// from it and destroys them before the folder is replaced. The copy also makes its folder the
// current directory, so it has to come before LoadJournalStores. Times are collected per step and
// reduced to medians at the end.
void FreshCopy(const fs::path& journal, const fs::path& folder) {
    // Steps out first, because the folder about to be removed is the current directory after an
    // earlier pass. Removing it also lets copy_file succeed, which by default fails on an existing
    // target.
    fs::current_path(folder.parent_path());
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(journal, folder / "Journal.db");
    fs::current_path(folder);
}

void Run(BigDelete kind, int id) {
    if (kind == BigDelete::Point)
        GetPointFamilyModel()->DeletePoint(id);
    else
        GetPointFamilyModel()->DeleteFamily(id);
}

void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("failed: " + command);
}

struct Times {
    std::vector<double> cpu, wall;
    void Add(const Timer& timer) {
        cpu.push_back(timer.CpuSeconds());
        wall.push_back(timer.WallSeconds());
    }
};
} // namespace

UndoFigure MeasureUndo(BigDelete kind, int id, const fs::path& journal, const fs::path& runFolder, int runs) {
    UndoFigure figure;
    figure.name = kind == BigDelete::Point ? "DeletePoint" : "DeleteFamily";
    Times plain, recorded, undo, redo;
    for (int run = 0; run < runs; ++run) {
        FreshCopy(journal, runFolder);
        LoadJournalStores();
        {
            // The block ends the guard's life before the second pass, whose undo needs a recorded
            // command.
            const CRecordingOff off;
            const Timer timer(Timer::Process);
            Run(kind, id);
            plain.Add(timer);
        }
        DestroyJournalStores();

        FreshCopy(journal, runFolder);
        LoadJournalStores();
        // Held in an optional so that emplace can start a new timer for each step, leaving the
        // loads and the dumps between steps out of the figures.
        std::optional<Timer> timer(Timer::Process);
        Run(kind, id);
        recorded.Add(*timer);
        figure.historyBytes = GetJournalHistory()->Bytes();
        timer.emplace(Timer::Process);
        if (!GetJournalHistory()->Undo())
            throw std::runtime_error("the undo did not apply");
        undo.Add(*timer);
        // This has to sit between undo and redo, while the file is in its undone state. A dump
        // that fails throws, but differing dumps only leave undoRestores false, as cmp exits with
        // 0 for identical files alone.
        if (run == 0) {
            Shell("sqlite3 Journal.db .dump > ../undone.sql && sqlite3 " + journal.string() +
                  " .dump > ../original.sql");
            figure.undoRestores = std::system("cmp -s ../undone.sql ../original.sql") == 0;
        }
        timer.emplace(Timer::Process);
        if (!GetJournalHistory()->Redo())
            throw std::runtime_error("the redo did not apply");
        redo.Add(*timer);
        DestroyJournalStores();
    }
    figure.deleteCpuSeconds = Median(plain.cpu);
    figure.deleteSeconds = Median(plain.wall);
    figure.recordedCpuSeconds = Median(recorded.cpu);
    figure.recordedSeconds = Median(recorded.wall);
    figure.undoCpuSeconds = Median(undo.cpu);
    figure.undoSeconds = Median(undo.wall);
    figure.redoCpuSeconds = Median(redo.cpu);
    figure.redoSeconds = Median(redo.wall);
    return figure;
}

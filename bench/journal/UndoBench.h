// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DeleteBench.h"

#include <cstddef>
#include <filesystem>
#include <string>

struct UndoFigure {
    std::string name;
    std::string rows;
    double deleteCpuSeconds = 0; // the command, its changes not recorded
    double deleteSeconds = 0;
    double recordedCpuSeconds = 0; // the command recording its changes for undo
    double recordedSeconds = 0;
    double undoCpuSeconds = 0; // undo of the recorded command, the stores loaded again included
    double undoSeconds = 0;
    double redoCpuSeconds = 0;
    double redoSeconds = 0;
    std::size_t historyBytes = 0; // what the history holds for the command
    bool undoRestores = false;    // the file after undo dumps as the journal before the command
};

// On `runs` fresh copies of journal each: the command without recording, then with it, its undo and its
// redo, side by side; the first run compares the file after undo with the journal.
UndoFigure MeasureUndo(BigDelete kind, int id, const std::filesystem::path& journal,
                       const std::filesystem::path& runFolder, int runs);

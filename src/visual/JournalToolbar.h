// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/TrueColorToolBar.h"

// The journal window's toolbar: the housing manager, a new inspection of the selected colony, the
// queen bee manager, the settings, undo and redo (their tooltips name the change, set by the window), the
// repetition of the selected colony's last inspection, the export of the journal to CSV files and the
// print of the table shown.
class CJournalToolbar final : public CTrueColorToolBar {
public:
    static constexpr unsigned kUndoCommand = 1114;
    static constexpr unsigned kRedoCommand = 1118;
    static constexpr unsigned kExportCsvCommand = 1115;
    // Prints the table shown, with a preview.
    static constexpr unsigned kPrintTableCommand = 1116;
    static constexpr unsigned kRepeatInspectionCommand = 1117;

protected:
    void FillButtons() override;
};

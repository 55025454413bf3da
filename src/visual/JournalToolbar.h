// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "visual/TrueColorToolBar.h"

// The journal window's toolbar: the housing manager, a new inspection of the selected colony, the
// queen bee manager, the settings, undo and redo (their tooltips name the change, set by the window).
class CJournalToolbar final : public CTrueColorToolBar {
public:
    static constexpr unsigned kUndoCommand = 1114;
    static constexpr unsigned kRedoCommand = 1118;
    // Their pictures: bitmaps 13056 and 13058, each followed by its disabled face.
    static constexpr int kUndoFace = 13056;
    static constexpr int kRedoFace = 13058;

protected:
    void FillButtons() override;
};

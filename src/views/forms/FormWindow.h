// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/host/EditorFormWindow.h"

// The editor form of an add or change view with save and cancel below it, as the keyboard meets it:
// Tab and Shift+Tab walk every visible row and then the two buttons, round and round; Enter in the
// last row saves (Shift+Enter there still breaks a note's line), in another row it moves on to the
// next unless the row takes it (a note breaks its line, a section presses its button); Escape cancels. Save
// and cancel reach the parent as UM_BUTTON_PRESSED, like the strip's buttons.
class CFormWindow final : public CEditorFormWindow {
public:
    static constexpr int kSaveButton = 12324;
    static constexpr int kCancelButton = 12325;

    CFormWindow();

    // Gives the first visible row that takes input the focus (none when there is none).
    void FocusFirstRow();
    // Focuses the row with the id when it is visible and takes input, and scrolls it into view; false
    // when there is no such row.
    bool FocusRow(int id);

protected:
    bool OnKey(const platform::KeyEvent& event) override;
    bool OnStripKey(int buttonId, int key, int modifiers) override;

private:
    // One stop on from the focused row: the next (or previous) row, past the last row the buttons.
    void WalkRows(bool forward);
    void FocusButton(int id);
    // Scrolls so that the focused row shows whole, from the layout of now (the rows of a rebuilt form
    // have not been laid out yet).
    void ScrollFocusedRowIntoView();
    bool IsLastRow(const CEditorItem* row) const;
    void PressButton(int id);
};

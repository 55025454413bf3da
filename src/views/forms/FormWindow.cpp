// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/FormWindow.h"

#include "grid/GridMessages.h"
#include "grid/editor/EditItem.h"
#include "language/TextIds.h"
#include "platform/Messages.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {
// Leads the keyboard focus through the form's rows and the save and cancel buttons as one ring.
// WalkRows steps along the rows and hands over to FocusButton once no row is focused; OnStripKey
// brings the focus from the buttons back into the rows. Only rows that pass TakesInput can be the
// last row or a target of FocusRow. Keys that save or cancel go through PressButton, which posts
// the same message for both.
bool TakesInput(const CEditorItem& row) {
    return row.CanFocus() && !row.IsHidden();
}
} // namespace

CFormWindow::CFormWindow()
    : CEditorFormWindow(
          {{kSaveButton, LanguageText(text_id::kSave)}, {kCancelButton, LanguageText(text_id::kCancel)}}) {}

void CFormWindow::FocusFirstRow() {
    // Without a focused row FocusNext starts at the first one, wherever the focus was before.
    Form().Focus(nullptr);
    Form().FocusNext();
    ScrollFocusedRowIntoView();
    ContentChanged();
}

bool CFormWindow::FocusRow(int id) {
    const auto& rows = Form().Items();
    const auto found = std::find_if(rows.begin(), rows.end(),
                                    [id](const auto& row) { return row->Id() == id && TakesInput(*row); });
    if (found == rows.end())
        return false;
    Form().Focus(found->get());
    ScrollFocusedRowIntoView();
    ContentChanged();
    return true;
}

// Searches from the end, so hidden rows and rows without input below the given one do not count. A
// null row is never the last.
bool CFormWindow::IsLastRow(const CEditorItem* row) const {
    const auto& rows = Form().Items();
    const auto last =
        std::find_if(rows.rbegin(), rows.rend(), [](const auto& item) { return TakesInput(*item); });
    return row && last != rows.rend() && last->get() == row;
}

bool CFormWindow::OnKey(const platform::KeyEvent& event) {
    if (event.kind == platform::WM_KEYDOWN) {
        const bool shift = (event.modifiers & platform::MOD_SHIFT) != 0;
        switch (event.key) {
        case platform::VK_TAB:
            // Ctrl+Tab walks backwards just as Shift+Tab does.
            WalkRows(!shift && !(event.modifiers & platform::MOD_CTRL));
            return true;
        case platform::VK_ESCAPE:
            PressButton(kCancelButton);
            return true;
        case platform::VK_RETURN: {
            // An editable last row saves; a push button row presses its own button; a note breaks
            // its line; any other row moves on to the next.
            const CEditorItem* focused = Form().FocusedItem();
            const bool editable = dynamic_cast<const CEditItem*>(focused) != nullptr;
            // Has to come before the base class sees the key, which could otherwise take Enter for
            // itself.
            if (!shift && editable && IsLastRow(focused)) {
                PressButton(kSaveButton);
                return true;
            }
            const bool taken = CEditorFormWindow::OnKey(event);
            if (taken || !editable)
                return taken;
            // Only Shift+Enter still finds the last row here, when the base class left it alone;
            // plain Enter has saved above.
            if (IsLastRow(focused))
                PressButton(kSaveButton);
            else
                WalkRows(true);
            return true;
        }
        default:
            break;
        }
    }
    return CEditorFormWindow::OnKey(event);
}

void CFormWindow::WalkRows(bool forward) {
    CEditorDrawer& form = Form();
    if (forward)
        form.FocusNext();
    else
        form.FocusPrevious();
    // No focused row after the step means the walk ran off an end: forwards it lands on save,
    // backwards on cancel.
    if (form.FocusedItem())
        ScrollFocusedRowIntoView();
    else
        FocusButton(forward ? kSaveButton : kCancelButton);
    ContentChanged();
}

bool CFormWindow::OnStripKey(int buttonId, int key, int modifiers) {
    if (key == platform::VK_ESCAPE) {
        PressButton(kCancelButton);
        return true;
    }
    const bool forward = !(modifiers & (platform::MOD_SHIFT | platform::MOD_CTRL));
    // True for cancel going forward and for save going back. Shift+Tab on cancel compares true
    // with false, so the focus stays in the strip and moves to save.
    const bool leavesStrip = (buttonId == kCancelButton) == forward;
    if (!leavesStrip) {
        FocusButton(forward ? kCancelButton : kSaveButton);
        return true;
    }
    // Back into the rows: from no focused row the walk starts at the first (or the last) one.
    SetFocus();
    Form().Focus(nullptr);
    WalkRows(forward);
    return true;
}

void CFormWindow::FocusButton(int id) {
    // The row lets go first, so that none stays focused in the form while a button has the
    // keyboard.
    Form().Focus(nullptr);
    if (platform::Button* button = Strip().Find(id))
        button->SetFocus();
}

void CFormWindow::PressButton(int id) {
    // Posted rather than handled at once, so the key handler has returned before the parent acts
    // on the press.
    PostMsg(UM_BUTTON_PRESSED, id, 0);
}

void CFormWindow::ScrollFocusedRowIntoView() {
    LayoutContent();
    ScrollToFocusedRow();
}

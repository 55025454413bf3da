// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Font.h"
#include "platform/Window.h"

namespace platform {

// A modal dialog whose layout is given in dialog units: a horizontal unit is a quarter of the dialog
// font's average character width, a vertical unit an eighth of its height. Controls are created as child
// windows in OnInitDialog at DialogRect(...) positions. Under a DialogScript the dialog is created but no
// modal loop runs: the script's action (or its default answer) decides the result. As in any dialog, Tab
// walks the tab stops, Enter asks for command IDOK and Escape for IDCANCEL, also from a control that leaves
// the key unused (an edit line does, a multi-line edit keeps Enter); unless a derived dialog handles
// them, both end it.
class Dialog : public Window {
public:
    // The font dialogs are measured with ("MS Sans Serif", 8 points).
    static const Font& DialogFont();
    // Dialog units to pixels.
    static Rect DialogRect(int left, int top, int width, int height);

    // Creates the dialog (caption, size in dialog units) centred over the owner and runs it modally;
    // returns the value given to EndDialog, or IDCANCEL when the user closed it.
    int DoModal(Window* owner, const std::u16string& caption, int widthUnits, int heightUnits);
    void EndDialog(int result);
    bool IsModal() const { return m_running; }
    // Whether EndDialog was called since the dialog was last opened.
    bool HasEnded() const { return m_ended; }
    // A key for the dialog: Tab (Shift+Tab when backwards) moves the focus to the next (previous) tab stop,
    // Enter asks for IDOK and Escape for IDCANCEL; returns whether the key was one of them.
    bool TakeKey(int key, bool backwards = false);

protected:
    virtual void OnInitDialog() {}
    bool OnClose() override;
    bool OnKey(const KeyEvent& event) override;
    void OnCommand(int id, int code, Window* from) override;

private:
    int m_result = 0;
    bool m_running = false;
    bool m_ended = false;
};

} // namespace platform

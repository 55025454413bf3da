// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Font.h"
#include "platform/Window.h"

#include <memory>

namespace platform {

class NativeHost;

// Notification codes a native control sends its parent in the high word of WM_COMMAND's first parameter
// (the low word is the control's id, the second parameter the control as Window*).
enum ControlNotification : int {
    CN_CLICKED = 0,          // a button or check box was clicked (BN_CLICKED)
    CN_SELCHANGE = 1,        // the selection of a list, drop-down list, tree or tab control changed
    CN_DBLCLK = 2,           // an item of a list was double-clicked
    CN_EDITCHANGE = 5,       // the user changed the text of a drop-down list's edit part
    CN_CHANGE = 0x300,       // the user changed the text of an edit field
    CN_DATECHANGE = 0x310,   // the user changed the date of a date picker
    CN_ENDLABELEDIT = 0x320, // a tree item's label edit ended (the tree reports the outcome)
};

// A child window filled by one of the toolkit's controls. Keys and mouse input reach OnKey and OnMouse
// first, in the program's vocabulary; what they leave unhandled goes on to the control. A handler that
// wants the control's own handling before its own calls DefaultKey or DefaultMouse, as a subclassed
// control calls its base window procedure.
class NativeControl : public Window {
public:
    ~NativeControl() override;

    void SetFont(const Font& font);
    // The size of the text in the control's own font (a single line), e.g. to make a label fit.
    Size MeasureText(const std::u16string& text) const;

protected:
    NativeControl();

    // The control's own handling of the key or mouse event being dispatched now; runs at most once per
    // event. The key-down of a key that types a character does nothing here: the character does.
    void DefaultKey();
    void DefaultMouse();

    // Sends WM_COMMAND with the notification code to the parent window.
    void NotifyParent(int code);

private:
    friend class NativeHost;
    std::unique_ptr<NativeHost> m_host;
};

} // namespace platform

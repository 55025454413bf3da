// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "visual/Wnd.h"

// One application component's face: a launch button on the main window and a top-level window.
class IVisualComponent : public IBase {
public:
    // Creates the launch button on the main window the first time; returns it.
    virtual IWnd* GetLaunchButton() = 0;
    // Creates the top-level window when it does not exist, and gives it the focus.
    virtual void Show() = 0;
    // The top-level window (its platform window may not exist).
    virtual IWnd* GetWindow() = 0;
    // Repaints the top-level window when it exists.
    virtual void Refresh() = 0;
};

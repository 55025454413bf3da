// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"
#include "platform/Window.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

// A flat toolbar docked along the top of its parent, one picture button per command id, cut in order
// from a strip of square images (the mask colour is transparent; the disabled strip shows disabled
// buttons); a button with a picture of its own takes it from its own strip of two faces, normal and
// disabled, and leaves the shared strip's next face to the next button. A click sends WM_COMMAND (command id,
// BN_CLICKED) to the parent; a tooltip asks OnTooltip each time it is shown.
class ToolBar : public Window {
public:
    struct Images {
        Bitmap normal;
        Bitmap disabled;
        int size = 32;
        Color mask = Rgb(255, 255, 255);
        std::map<int, Bitmap> ownFaces; // by command id
    };

    ~ToolBar() override;
    bool Create(Window& parent, int id, const Images& images, const std::vector<int>& commandIds);
    void EnableButton(int commandId, bool enabled);
    bool IsButtonEnabled(int commandId) const;
    // The button's rectangle in the toolbar's client coordinates; empty when there is no such button.
    Rect GetButtonRect(int commandId) const;
    // The text a tooltip over the button shows now.
    std::u16string TooltipOf(int commandId) { return OnTooltip(commandId); }

protected:
    virtual std::u16string OnTooltip(int /*commandId*/) { return {}; }
};

} // namespace platform

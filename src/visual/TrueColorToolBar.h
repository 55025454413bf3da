// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ToolBar.h"

#include <map>
#include <string>
#include <vector>

// A toolbar of 32 by 32 true-colour images (white as the mask) whose buttons and tooltips a derived class
// fills before the toolbar is created. A button's face is the next of the strip of bitmap 113 (disabled
// faces from bitmap 114), or a picture of its own: bitmap N, disabled N + 1.
class CTrueColorToolBar : public platform::ToolBar {
public:
    static constexpr int kToolbarId = 0xE800;

    // Fills the buttons, then creates the toolbar docked at the top of the parent.
    bool Create(platform::Window& parent);
    const std::vector<unsigned>& GetButtonIds() const { return m_ids; }
    // A tooltip that follows what the button would do now.
    void SetTooltip(unsigned commandId, std::u16string text) { m_tooltips[commandId] = std::move(text); }

protected:
    // Fills the command ids, the tooltip texts and the faces (0: the next of the strip).
    virtual void FillButtons() = 0;
    std::u16string OnTooltip(int commandId) override;

    std::vector<unsigned> m_ids;
    std::vector<int> m_faces;
    std::map<unsigned, std::u16string> m_tooltips;
};

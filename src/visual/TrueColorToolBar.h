// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/ToolBar.h"

#include <map>
#include <string>
#include <vector>

// A toolbar of 32 by 32 true-colour images (bitmap 113, disabled faces from bitmap 114, white as the
// mask) whose buttons and tooltips a derived class fills before the toolbar is created. A button may
// bring a bitmap of its own: its face, then its disabled face beside it.
class CTrueColorToolBar : public platform::ToolBar {
public:
    static constexpr int kToolbarId = 0xE800;

    // Fills the buttons, then creates the toolbar docked at the top of the parent.
    bool Create(platform::Window& parent);
    const std::vector<unsigned>& GetButtonIds() const { return m_ids; }
    // A tooltip that follows what the button would do now.
    void SetTooltip(unsigned commandId, std::u16string text) { m_tooltips[commandId] = std::move(text); }

protected:
    // Fills the command ids, the tooltip texts and the buttons' own faces.
    virtual void FillButtons() = 0;
    std::u16string OnTooltip(int commandId) override;

    std::vector<unsigned> m_ids;
    std::map<unsigned, std::u16string> m_tooltips;
    // Buttons whose faces are a bitmap of their own (normal and disabled side by side), by command id.
    std::map<unsigned, int> m_ownFaces;
};

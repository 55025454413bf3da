// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/JournalToolbar.h"

#include "visual/LanguageText.h"

#include <array>
#include <cstdint>

void CJournalToolbar::FillButtons() {
    struct Button {
        unsigned id;
        std::uint32_t tooltipTextId; // 0: no tooltip, or one the window sets
        int face;                    // 0: the next of the strip
    };
    static constexpr std::array<Button, 6> kButtons{{{1110, 8832, 0},
                                                     {1111, 8454, 0},
                                                     {1112, 9228, 0},
                                                     {1113, 259, 0},
                                                     {kUndoCommand, 0, kUndoFace},
                                                     {kRedoCommand, 0, kRedoFace}}};
    for (const Button& button : kButtons) {
        m_ids.push_back(button.id);
        m_faces.push_back(button.face);
        m_tooltips[button.id] = button.tooltipTextId ? LanguageText(button.tooltipTextId) : std::u16string();
    }
}

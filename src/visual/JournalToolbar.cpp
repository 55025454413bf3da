// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/JournalToolbar.h"

#include "visual/LanguageText.h"

#include <array>
#include <cstdint>

void CJournalToolbar::FillButtons() {
    struct Button {
        unsigned id;
        std::uint32_t tooltipTextId; // 0: no tooltip
    };
    static constexpr std::array<Button, kButtonCount> kButtons{
        {{1110, 8832}, {1111, 8454}, {1112, 9228}, {1113, 259}}};
    for (const Button& button : kButtons) {
        m_ids.push_back(button.id);
        m_tooltips[button.id] = button.tooltipTextId ? LanguageText(button.tooltipTextId) : std::u16string();
    }
    // Printing the table shown, with its own face (bitmap 13568).
    m_ids.push_back(kPrintTableCommand);
    m_tooltips[kPrintTableCommand] = LanguageText(13576);
    m_extraFaces.push_back(13568);
}

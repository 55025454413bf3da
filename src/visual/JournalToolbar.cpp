// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/JournalToolbar.h"

#include "language/TextIds.h"
#include "visual/LanguageText.h"

#include <array>
#include <cstdint>

void CJournalToolbar::FillButtons() {
    struct Button {
        unsigned id;
        std::uint32_t tooltipTextId; // 0: no tooltip
    };
    static constexpr std::array<Button, kButtonCount> kButtons{
        {{1110, 8832}, {1111, 8454}, {1112, 9228}, {1113, 259}, {1117, 14080}}};
    for (const Button& button : kButtons) {
        m_ids.push_back(button.id);
        m_tooltips[button.id] = button.tooltipTextId ? LanguageText(button.tooltipTextId) : std::u16string();
    }
    m_ownFaces[1117] = 14080;
    // Export to CSV, with a picture of its own.
    m_ids.push_back(kExportCsvCommand);
    m_tooltips[kExportCsvCommand] = LanguageText(text_id::kExportJournalCsv);
    m_ownFaces[kExportCsvCommand] = 13312;
    // Printing the table shown, with a picture of its own.
    m_ids.push_back(kPrintTableCommand);
    m_tooltips[kPrintTableCommand] = LanguageText(13576);
    m_ownFaces[kPrintTableCommand] = 13568;
}

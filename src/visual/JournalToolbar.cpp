// SPDX-License-Identifier: GPL-3.0-or-later
#include "visual/JournalToolbar.h"

#include "language/TextIds.h"
#include "visual/LanguageText.h"

#include <array>
#include <cstdint>

// Fills the toolbar from one constant table, in the order the buttons stand in it. Each entry
// yields an id, a tooltip in the language of the moment and, where it has one, a bitmap of its
// own. Since a face of 0 means the next picture of the strip, the order of those entries must
// match the order of the strip.
void CJournalToolbar::FillButtons() {
    struct Button {
        unsigned id;
        std::uint32_t tooltipTextId; // 0: no tooltip, or one the window sets
        int face;                    // 0: the next of the strip; else a bitmap of its own
    };
    static constexpr std::array<Button, 9> kButtons{{{1110, 8832, 0},
                                                     {1111, 8454, 0},
                                                     {1112, 9228, 0},
                                                     {1113, 259, 0},
                                                     {kUndoCommand, 0, 13056},
                                                     {kRedoCommand, 0, 13058},
                                                     {kRepeatInspectionCommand, 14080, 14080},
                                                     {kExportCsvCommand, text_id::kExportJournalCsv, 13312},
                                                     {kPrintTableCommand, 13576, 13568}}};
    for (const Button& button : kButtons) {
        m_ids.push_back(button.id);
        // Undo and redo get an empty string here, so the map has an entry for every button even
        // before the window sets theirs.
        m_tooltips[button.id] = button.tooltipTextId ? LanguageText(button.tooltipTextId) : std::u16string();
        if (button.face != 0)
            m_ownFaces[button.id] = button.face;
    }
}

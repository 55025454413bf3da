// SPDX-License-Identifier: GPL-3.0-or-later
#include "journal/stores/JournalEntry.h"

// Converts between the records handed to callers and the compact entry, whose texts and rows live
// in the store's pool and arenas. Reading copies them out, so the results outlive a later Load.
InspectInfo JournalEntry::Inspect() const {
    if (!present)
        return {};
    InspectInfo inspect;
    static_cast<InspectNumbers&>(inspect) = *this;
    inspect.note = note;
    inspect.id_family = id_family;
    return inspect;
}

void JournalEntry::SetHousings(const std::vector<InspectHousingInfo>& rows, CTextPool& texts,
                               HousingRows& arena) {
    // Gathered first so that the arena receives the rows in one piece, which the entry's span
    // requires.
    std::vector<HousingRow> kept;
    kept.reserve(rows.size());
    for (const InspectHousingInfo& row : rows)
        kept.push_back(HousingRow{texts.Intern(row.name), row.id_housing, row.honey, row.brood,
                                  row.goods_honey, row.open_brood, row.close_brood});
    housings = arena.Keep(kept);
}

std::vector<InspectHousingInfo> JournalEntry::Housings() const {
    std::vector<InspectHousingInfo> rows;
    rows.reserve(housings.size());
    // Dereferences the pooled name, so a row must have been given one.
    for (const HousingRow& row : housings)
        rows.push_back(InspectHousingInfo{*row.name, row.id_housing, row.honey, row.brood, row.goods_honey,
                                          row.open_brood, row.close_brood});
    return rows;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/Arena.h"
#include "journal/stores/InspectRecords.h"
#include "journal/stores/TextArena.h"
#include "journal/stores/TextPool.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the inspections store keeps under one journal id: the inspection, when the store has it, and the
// per-housing rows of that id (table inspect may hold rows for an id the journal table lacks). Housing names
// are pooled, since a large journal repeats them a million times; notes, mostly each inspection's own, and
// the hive rows are kept one after another in arenas of the store.
struct JournalEntry : InspectNumbers {
    struct HousingRow {
        const std::u16string* name = nullptr;
        int id_housing = 0;
        int honey = 0;
        int brood = 0;
        int goods_honey = 0;
        int open_brood = 0;
        int close_brood = 0;
    };
    using HousingRows = TArena<HousingRow, 4096>;

    std::u16string_view note; // in the store's arena
    int id_family = 0;
    bool present = false;                 // the store has the inspection, not only per-housing rows
    std::span<const HousingRow> housings; // in the store's arena of hive rows

    // From an InspectInfo or a journal table row.
    template <class Fields> void SetInspect(const Fields& inspect, CTextArena& notes) {
        static_cast<InspectNumbers&>(*this) = inspect;
        note = notes.Keep(inspect.note);
        id_family = inspect.id_family;
        present = true;
    }
    // An empty record when the store lacks the inspection.
    InspectInfo Inspect() const;
    void SetHousings(const std::vector<InspectHousingInfo>& rows, CTextPool& texts, HousingRows& arena);
    std::vector<InspectHousingInfo> Housings() const;
};

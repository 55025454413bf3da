// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/InspectRecords.h"
#include "journal/stores/TextArena.h"
#include "journal/stores/TextPool.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the inspections store keeps under one journal id: the inspection, when the store has it, and the
// per-housing rows of that id (table inspect may hold rows for an id the journal table lacks). Housing names
// are pooled, since a large journal repeats them a million times; notes, mostly each inspection's own, are
// kept one after another in an arena.
struct JournalEntry {
    struct HousingRow {
        const std::u16string* name = nullptr;
        int id_housing = 0;
        int honey = 0;
        int brood = 0;
        int goods_honey = 0;
        int open_brood = 0;
        int close_brood = 0;
    };

    std::int64_t date = 0;
    std::u16string_view note;
    int id_family = 0;
    int frame = 0;
    int strength = 0;
    int is_queen_bee = 0;
    int wax = 0;
    int ambrosia = 0;
    int evacuation = 0;
    int dieting = 0;
    int disease = 0;
    int id_record = 0;
    bool present = false; // the store has the inspection, not only per-housing rows
    std::vector<HousingRow> housings;

    // From an InspectInfo or a journal table row, which name their fields alike.
    template <class Fields> void SetInspect(const Fields& inspect, CTextArena& notes) {
        date = inspect.date;
        note = notes.Keep(inspect.note);
        id_family = inspect.id_family;
        frame = inspect.frame;
        strength = inspect.strength;
        is_queen_bee = inspect.is_queen_bee;
        wax = inspect.wax;
        ambrosia = inspect.ambrosia;
        evacuation = inspect.evacuation;
        dieting = inspect.dieting;
        disease = inspect.disease;
        id_record = inspect.id_record;
        present = true;
    }
    // An empty record when the store lacks the inspection.
    InspectInfo Inspect() const;
    void SetHousings(const std::vector<InspectHousingInfo>& rows, CTextPool& texts);
    std::vector<InspectHousingInfo> Housings() const;
};

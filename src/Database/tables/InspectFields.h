// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

// An inspection's own figures, declared once for every layer that holds them: the journal table's row,
// the store's record, the commands' content and the store's compact entry. Keys stay each holder's own
// (the table row's are filters), and so does the note: the compact entry keeps it as a view into the
// store's text arena, the others own it (InspectFields).
struct InspectNumbers {
    std::int64_t date = 0;
    int frame = 0;
    int strength = 0;
    int is_queen_bee = 0;
    int wax = 0;
    int ambrosia = 0;
    int evacuation = 0;
    int dieting = 0;
    int disease = 0;
    int id_record = 0; // the inspection's user field values
    bool operator==(const InspectNumbers&) const = default;
};

struct InspectFields : InspectNumbers {
    std::u16string note;
    bool operator==(const InspectFields&) const = default;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreCommands.h"

#include "StoreFixture.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"

namespace {
// Holds a table of named store commands, each a callable with fixed arguments chosen to write
// something on the seeded journal. Nothing runs when the table is built: a caller seeds the
// journal, picks an entry and calls its run, which fetches the store at that moment and so works
// after a reload too. The ids in the arguments refer to the seed's rows, so a change to the seed
// can turn a command into one that writes nothing.
InspectInfo Inspection() {
    InspectInfo inspect;
    inspect.id_family = 1;
    inspect.date = Day(2, 8, 2024);
    inspect.frame = 11;
    inspect.note = u"fault?";
    return inspect;
}

// The rows show both ways to name a housing: by id with an empty name, or by name alone with id 0.
const std::vector<InspectHousingInfo> kHousingRows = {{u"", 1, 2, 3, 0, 0, 0}, {u"Nuc", 0, 1, 1, 0, 0, 0}};

// Every store command, each on the seeded journal with values that make it write something.
const StoreCommand kCommands[] = {
    {"AddPoint",
     [] {
         // Altitude has a row in the seeded user_fields and Slope has none, so the command meets
         // both a known and an unknown field.
         GetPointFamilyModel()->AddPoint({{u"Altitude", u"5"}, {u"Slope", u"N"}}, {u"New", 0, u"n"});
     }},
    {"ChangePoint",
     [] {
         GetPointFamilyModel()->ChangePoint({{u"Altitude", u"6"}, {u"Slope", u"S"}}, 1, {u"P", 0, u""});
     }},
    {"ChangePointWithoutRecord",
     [] {
         // Point 2 is seeded with id_record 0, so this change has to obtain a record number first,
         // unlike the change of point 1 above.
         GetPointFamilyModel()->ChangePoint({{u"Altitude", u"6"}}, 2, {u"H", 0, u""});
     }},
    {"RenamePoint", [] { GetPointFamilyModel()->RenamePoint(2, u"Moor"); }},
    {"AddFamily",
     [] {
         GetPointFamilyModel()->AddFamily({{u"Origin", u"Local"}}, {u"Dune", 2, u"", 1, 0});
     }},
    {"UpdateFamily",
     [] {
         GetPointFamilyModel()->UpdateFamily({{u"Origin", u"X"}, {u"Temper", u"2"}}, 1, {u"A", 1, u"", 2, 0});
     }},
    {"RenameFamily", [] { GetPointFamilyModel()->RenameFamily(3, u"Clover II"); }},
    {"DeleteFamily", [] { GetPointFamilyModel()->DeleteFamily(1); }},
    {"DeletePoint", [] { GetPointFamilyModel()->DeletePoint(1); }},
    {"AddInspect",
     [] {
         GetInspectModel()->AddInspect(kHousingRows, {{u"Smoke", u"1"}}, Inspection());
     }},
    {"UpdateInspect",
     [] {
         // Inspection 2 has two housing rows but id_record 0, so the update replaces existing rows
         // and also stores field values where there were none.
         GetInspectModel()->UpdateInspect({{u"Smoke", u"0"}, {u"Mood", u"ok"}}, 2, kHousingRows,
                                          Inspection());
     }},
    {"DeleteInspect", [] { GetInspectModel()->DeleteInspect(1); }},
    {"AddHousing",
     [] {
         GetHousingModel()->AddHousing({u"Hive 9", 0, 1, 0, false});
     }},
    {"UpdateHousing",
     [] {
         GetHousingModel()->UpdateHousing(1, {u"Hive one", 1, 2, 1, false});
     }},
    {"DeleteHousing", [] { GetHousingModel()->DeleteHousing(1); }},
    {"MoveHousing", [] { GetHousingModel()->MoveHousing(4, 2); }},
    {"AddHousingType", [] { GetHousingModel()->AddType(false, u"Layens"); }},
    {"AddFrameType", [] { GetHousingModel()->AddType(true, u"Ruta"); }},
    {"DeleteType", [] { GetHousingModel()->DeleteType(false, 2); }},
    {"AddQueenBee",
     [] { GetQueenBeeModel()->AddQueenBee(u"yes", u"Zara", u"", Day(1, 6, 2024), false, 1, 2); }},
    {"AddQueenBeeWithMother",
     [] { GetQueenBeeModel()->AddQueenBee(u"yes", u"Zoe", u"", Day(1, 6, 2024), false, 1, 2, 1); }},
    {"ChangeQueenBee",
     [] { GetQueenBeeModel()->ChangeQueenBee(2, u"Bona", u"d", u"f", Day(2, 6, 2024), true, 2); }},
    {"SetMother", [] { GetQueenBeeModel()->SetMother(4, 2); }},
    {"SetQueenBeeFamily", [] { GetQueenBeeModel()->SetQueenBeeFamily(3, 2); }},
    {"DeleteQueenBee", [] { GetQueenBeeModel()->DeleteQueenBee(1); }},
};
} // namespace

// The span points into the static table and stays valid while the program runs. The table is built
// during dynamic initialization, so a static initializer in another source file must not call
// this.
std::span<const StoreCommand> StoreCommands() {
    return kCommands;
}

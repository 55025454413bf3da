// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandBench.h"

#include "BenchClock.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"

#include <functional>

namespace {
// Times store commands from a table of names and lambdas, run in table order on one set of loaded
// stores, so later entries work on what earlier ones left behind. MeasureCommands first notes the
// family ids, then passes each lambda the repetition number, from which it derives the record to
// work on. The helpers turn such a number into a family, an inspection or another key.
struct Command {
    const char* name;
    std::function<void(int repetition)> run;
};

// Steps through the container from its start, so the cost grows with n, and n must be below the
// number of records because the result is dereferenced.
int NthKey(const auto& records, int n) {
    return std::next(records.begin(), n)->first;
}
// Looked up anew on each call, so after a delete it finds the next remaining inspection. The
// family must still have one.
int FirstInspection(int id_family) {
    return NthKey(GetInspectModel()->GetInspectionsOfFamily(id_family), 0);
}
// The families at the start, taken once so that no command's time includes copying the store.
std::vector<int> g_families;
// Reads the noted list, not the store, so an id stays here even after its family is deleted.
int Family(int n) {
    return g_families[static_cast<std::size_t>(n)];
}
// Counts from the back so that DeleteFamily takes other families than the ones Family(r) hands
// out: of 200 families, 0 gives index 199. The subtraction is unsigned, so n must be below the
// count.
int LastFamily(int n) {
    return g_families[g_families.size() - 1 - static_cast<std::size_t>(n)];
}

InspectInfo Inspection(int id_family) {
    InspectInfo inspect;
    inspect.id_family = id_family;
    inspect.date = 1720000000;
    inspect.frame = 9;
    inspect.note = u"bench";
    return inspect;
}

// The generator writes housing types 0 to 4; AddType adds the next ones.
constexpr int kFirstAddedType = 5;

// The same two rows serve AddInspect and UpdateInspect.
const std::vector<InspectHousingInfo> kRows = {{u"", 1, 5, 4, 0, 1, 1}, {u"Nuc", 0, 1, 1, 0, 0, 0}};

// In an order that keeps the records each later command needs: the deletes come last.
const Command kCommands[] = {
    {"AddPoint",
     [](int) {
         GetPointFamilyModel()->AddPoint({{u"Altitude", u"250"}}, {u"New apiary", 0, u""});
     }},
    {"ChangePoint",
     [](int r) {
         GetPointFamilyModel()->ChangePoint({{u"Altitude", u"260"}}, r + 1, {u"Changed", 0, u"n"});
     }},
    {"RenamePoint", [](int r) { GetPointFamilyModel()->RenamePoint(r + 1, u"Renamed"); }},
    {"AddFamily",
     [](int) {
         GetPointFamilyModel()->AddFamily({{u"Origin", u"Buckfast"}}, {u"New family", 1, u"", 1, 0});
     }},
    {"UpdateFamily",
     [](int r) {
         GetPointFamilyModel()->UpdateFamily({{u"Temper", u"3"}}, Family(r), {u"Changed", 1, u"", 2, 0});
     }},
    {"RenameFamily", [](int r) { GetPointFamilyModel()->RenameFamily(Family(r), u"Renamed"); }},
    {"AddInspect",
     [](int r) {
         GetInspectModel()->AddInspect(kRows, {{u"Weather", u"rain"}}, Inspection(Family(r)));
     }},
    {"UpdateInspect",
     [](int r) {
         GetInspectModel()->UpdateInspect({{u"Weather", u"sun"}}, FirstInspection(Family(r)), kRows,
                                          Inspection(Family(r)));
     }},
    {"DeleteInspect", [](int r) { GetInspectModel()->DeleteInspect(FirstInspection(Family(r))); }},
    {"AddHousing",
     [](int) {
         GetHousingModel()->AddHousing({u"New hive", 0, 1, 1, false});
     }},
    {"UpdateHousing",
     [](int r) {
         // Repetitions 0, 1, 2 change hives 1, 2, 3, which MoveHousing then moves. DeleteHousing
         // starts at 20, so it takes other hives as long as there are fewer than 20 repetitions.
         GetHousingModel()->UpdateHousing(r + 1, {u"Changed hive", 1, 2, 1, false});
     }},
    {"MoveHousing", [](int r) { GetHousingModel()->MoveHousing(r + 1, Family(r + 1)); }},
    {"DeleteHousing", [](int r) { GetHousingModel()->DeleteHousing(r + 20); }},
    {"AddType", [](int) { GetHousingModel()->AddType(false, u"Layens"); }},
    {"DeleteType", [](int r) { GetHousingModel()->DeleteType(false, kFirstAddedType + r); }},
    {"AddQueenBee",
     [](int r) {
         GetQueenBeeModel()->AddQueenBee(u"yes", u"Queen new", u"", 1720000000, false, 1, Family(r));
     }},
    {"ChangeQueenBee",
     [](int r) {
         // Queens 1, 2, 3 for three repetitions. SetMother uses the same ids as mothers, so it has
         // to run before DeleteQueenBee, which removes 2, 3, 4.
         GetQueenBeeModel()->ChangeQueenBee(r + 1, u"Changed queen", u"", u"", 1720000000, false, 2);
     }},
    {"SetMother", [](int r) { GetQueenBeeModel()->SetMother(r + 10, r + 1); }},
    {"SetQueenBeeFamily", [](int r) { GetQueenBeeModel()->SetQueenBeeFamily(r + 10, Family(r)); }},
    {"DeleteQueenBee", [](int r) { GetQueenBeeModel()->DeleteQueenBee(r + 2); }},
    {"DeleteFamily", [](int r) { GetPointFamilyModel()->DeleteFamily(LastFamily(r)); }},
    {"DeletePoint",
     [](int r) { GetPointFamilyModel()->DeletePoint(NthKey(GetPointFamilyModel()->GetPoints(), r + 1)); }},
};
} // namespace

// Needs at least one repetition, since Median reads an element of the list. The figures come back
// in table order, so the results of two calls can be compared index by index.
std::vector<CommandFigure> MeasureCommands(int repetitions) {
    // The list outlives a call, and a second call may follow on another journal, whose ids must
    // not be mixed with the old ones.
    g_families.clear();
    for (const auto& [id, family] : GetPointFamilyModel()->GetFamilies())
        g_families.push_back(id);
    std::vector<CommandFigure> figures;
    for (const Command& command : kCommands) {
        std::vector<double> wall, cpu;
        for (int r = 0; r < repetitions; ++r) {
            const Timer timer(Timer::Process);
            command.run(r);
            // CPU time is read first, so the small cost of storing it falls into the wall time
            // only.
            cpu.push_back(timer.CpuSeconds());
            wall.push_back(timer.WallSeconds());
        }
        figures.push_back({command.name, Median(wall), Median(cpu)});
    }
    return figures;
}

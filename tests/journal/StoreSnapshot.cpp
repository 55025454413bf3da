// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoreFixture.h"
#include "core/Text.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"

#include <sstream>

namespace {
// Ids the seeded journal and the commands of the tests use, and a few beyond.
constexpr int kLastProbedId = 12;

// Turns what the four stores answer into one text, so that a test can compare two states with a
// single string comparison. Stores prints the full maps first, then asks for each id from 0 to
// kLastProbedId, then tries some name prefixes. Equal text before and after a Reload means that
// memory and file agree as far as these queries reach. A field left out of the operators below
// would escape that comparison.
std::string U8(const std::u16string& value) {
    return text::ToUtf8(value);
}

// The seed's first point prints as "Linden Grove/1/by the river". Slashes in the text are not
// escaped, which is enough for comparing but not for reading the values back.
std::ostream& operator<<(std::ostream& out, const PointInfo& p) {
    return out << U8(p.name) << '/' << p.id_record << '/' << U8(p.note);
}
std::ostream& operator<<(std::ostream& out, const FamilyInfo& f) {
    return out << U8(f.name) << '/' << f.id_point << '/' << U8(f.note) << '/' << f.type << '/' << f.id_record;
}
std::ostream& operator<<(std::ostream& out, const InspectInfo& i) {
    return out << i.id_family << '/' << i.date << '/' << i.frame << '/' << i.strength << '/' << i.is_queen_bee
               << '/' << i.wax << '/' << i.ambrosia << '/' << i.evacuation << '/' << i.dieting << '/'
               << i.disease << '/' << U8(i.note) << '/' << i.id_record;
}
std::ostream& operator<<(std::ostream& out, const InspectHousingInfo& h) {
    return out << U8(h.name) << '/' << h.id_housing << '/' << h.honey << '/' << h.brood << '/'
               << h.goods_honey << '/' << h.open_brood << '/' << h.close_brood;
}
std::ostream& operator<<(std::ostream& out, const FamilySummary& s) {
    return out << s.id_journal << '/' << s.frame << '/' << s.strength << '/' << s.honey << '/' << s.brood
               << '/' << s.housings << '/' << s.wax << '/' << s.is_queen_bee;
}
std::ostream& operator<<(std::ostream& out, const HousingInfo& h) {
    return out << U8(h.name) << '/' << h.id_family << '/' << h.type_housing << '/' << h.type_frame << '/'
               << h.is_delete;
}
std::ostream& operator<<(std::ostream& out, const QueenBeeInfo& q) {
    return out << U8(q.name) << '/' << U8(q.description) << '/' << U8(q.fert) << '/' << q.id_parent << '/'
               << q.id_family << '/' << q.date << '/' << q.is_dead << '/' << q.breed;
}
// The standard library has no inserter for UTF-16 strings. This one and those above must stand
// before Print: argument-dependent lookup does not reach into this unnamed namespace, so the
// template finds only what is declared ahead of it.
std::ostream& operator<<(std::ostream& out, const std::u16string& text) {
    return out << U8(text);
}

// A std::map iterates by ascending id, so the order in which records were added does not show. The
// seeded points give "points: 1=Linden Grove/1/by the river 2=Heath/0/", and an empty map gives
// just the label and a colon.
template <class Info> void Print(std::ostream& out, const char* label, const std::map<int, Info>& records) {
    out << label << ':';
    for (const auto& [id, record] : records)
        out << ' ' << id << '=' << record;
    out << '\n';
}
} // namespace

std::string StoreTest::Stores() {
    std::ostringstream out;
    // The references are taken anew on each call, since a Reload between two snapshots destroys
    // the stores they point to.
    const CPointFamilyModel& points = *GetPointFamilyModel();
    const CInspectModel& inspections = *GetInspectModel();
    const CHousingModel& housings = *GetHousingModel();
    const CQueenBeeModel& queenBees = *GetQueenBeeModel();
    Print(out, "points", points.GetPoints());
    Print(out, "families", points.GetFamilies());
    Print(out, "housings", housings.GetHousings());
    Print(out, "housing types", housings.GetTypes(false));
    Print(out, "frame types", housings.GetTypes(true));
    Print(out, "queen bees", queenBees.GetQueenBees());
    // Zero is included because housings and queen bees without a family are listed under family 0.
    // Ids above 12 or below zero show only in the full maps above. Absent ids are asked for too,
    // so a leftover entry in a list by family, point or mother would show.
    for (int id = 0; id <= kLastProbedId; ++id) {
        out << "#" << id << '\n';
        out << "point " << points.GetPoint(id) << " family " << points.GetFamily(id) << '\n';
        Print(out, "families of point", points.GetFamiliesOfPoint(id));
        Print(out, "inspections of family", inspections.GetInspectionsOfFamily(id));
        out << "inspect " << inspections.GetInspect(id) << " summary " << inspections.GetFamilySummary(id)
            << '\n';
        out << "inspect housings:";
        // These rows print in the order the store returns them, so a change of order counts as a
        // difference.
        for (const InspectHousingInfo& row : inspections.GetInspectHousings(id))
            out << ' ' << row;
        out << "\nhousing " << housings.GetHousing(id) << '\n';
        Print(out, "housings of family", housings.GetHousingsOfFamily(id));
        out << "queen bee " << queenBees.GetQueenBee(id) << '\n';
        Print(out, "queen bees of family", queenBees.GetQueenBeesOfFamily(id));
        Print(out, "daughters", queenBees.GetDaughters(id));
    }
    // The prefix search has an index of its own, which could be stale while the maps are right. In
    // the seed "Al" gives 1 and "Alm" gives 2, while "N" and "W" match no name and give 0.
    for (const char16_t* prefix : {u"A", u"Al", u"Alm", u"Ali", u"B", u"Be", u"N", u"W"})
        out << "prefix " << U8(prefix) << '=' << queenBees.FindQueenBeeByPrefix(prefix) << '\n';
    return out.str();
}

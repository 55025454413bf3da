// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ColonyCard.h"

#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"
#include "print/PrintBlocks.h"
#include "print/RecordTexts.h"

#include <algorithm>

namespace {

using text_id::kColumnBase;

// How many of the latest inspections the card lists.
constexpr std::size_t kInspectionsShown = 5;

// Headings are consecutive texts counted from kColumnBase, so renumbering those texts changes the
// tables and fields of the card.
std::u16string Column(int offset) {
    return GetText(kColumnBase + offset);
}

// The label of a type field without its colon.
std::u16string Label(TextId id) {
    // Strips from the end until another character appears: "Type: " loses the space, then the
    // colon, and becomes "Type".
    std::u16string label = GetText(id);
    while (!label.empty() && (label.back() == u':' || label.back() == u' '))
        label.pop_back();
    return label;
}

PrintTable HivesTable(int id_family) {
    const CHousingModel* housings = GetHousingModel();
    PrintTable table{{{Column(17)}, {Label(text_id::kHousingTypeLabel)}, {Label(text_id::kFrameTypeLabel)}},
                     {}};
    // Cells must follow the order of the columns above. The flag passed to GetTypeName selects
    // housing types when false and frame types when true.
    for (const auto& [id, housing] : housings->GetHousingsOfFamily(id_family))
        table.rows.push_back({housing.name, housings->GetTypeName(false, housing.type_housing),
                              housings->GetTypeName(true, housing.type_frame)});
    return table;
}

PrintTable InspectionsTable(const std::vector<std::pair<int, InspectInfo>>& inspections) {
    // The columns marked true are those filled with numbers; each row below must supply its eight
    // cells in this order.
    PrintTable table{{{Column(12)},
                      {Column(4), true},
                      {Column(5), true},
                      {Column(10)},
                      {Column(8), true},
                      {Column(15), true},
                      {Column(16)},
                      {Column(1)}},
                     {}};
    // The queen flag and the disease are stored as numbers and used as offsets into the texts:
    // disease 2 shows text kDiseaseBase + 2. Those texts must therefore stay in the order of the
    // stored values.
    for (const auto& [id, inspect] : inspections)
        table.rows.push_back(
            {FormatDate(inspect.date), text::FromInt(inspect.frame), text::FromInt(inspect.strength),
             GetText(text_id::kQueenFlagBase + inspect.is_queen_bee), text::FromInt(inspect.wax),
             text::FromInt(inspect.dieting), GetText(text_id::kDiseaseBase + inspect.disease), inspect.note});
    return table;
}

// Takes the id of one inspection and gives a row for each hive recorded with it.
PrintTable HiveFiguresTable(int id_journal) {
    PrintTable table{{{Column(17)},
                      {Column(6), true},
                      {Column(7), true},
                      {Column(18), true},
                      {Column(19), true},
                      {Column(20), true}},
                     {}};
    for (const InspectHousingInfo& housing : GetInspectModel()->GetInspectHousings(id_journal))
        table.rows.push_back({housing.name, text::FromInt(housing.honey), text::FromInt(housing.brood),
                              text::FromInt(housing.open_brood), text::FromInt(housing.close_brood),
                              text::FromInt(housing.goods_honey)});
    return table;
}

// The family's queen bee: the living one listed first, else the last one listed.
int QueenBeeOf(int id_family) {
    const auto queenBees = GetQueenBeeModel()->GetQueenBeesOfFamily(id_family);
    for (const auto& [id, queenBee] : queenBees)
        if (!queenBee.is_dead)
            return id;
    // Reached only when no living queen bee was found; 0 tells AddQueenBee that the family has
    // none at all.
    return queenBees.empty() ? 0 : queenBees.rbegin()->first;
}

// Prints up to three generations: the queen bee, her mother and her grandmother. It stops at the
// first missing ancestor, since nothing is known beyond it.
void AddQueenBee(CPagedDocument& card, int id_family) {
    const CQueenBeeModel* queenBees = GetQueenBeeModel();
    const int id_queen_bee = QueenBeeOf(id_family);
    card.Add(HeadingBlock(Column(10)));
    if (id_queen_bee == 0) {
        card.Add(TextBlock(GetText(text_id::kNoQueenRecorded)));
        return;
    }
    const QueenBeeInfo queenBee = queenBees->GetQueenBee(id_queen_bee);
    card.Add(FieldsBlock(QueenBeeFields(queenBee)));
    const QueenBeeInfo mother = queenBees->GetQueenBee(queenBee.id_parent);
    card.Add(HeadingBlock(GetText(text_id::kQueenBeeTextBase + 17)));
    // An id_parent of 0 means no mother is recorded. The heading is already on the card, so the
    // text explains the gap, and the record fetched above goes unused.
    if (queenBee.id_parent == 0) {
        card.Add(TextBlock(GetText(text_id::kQueenBeeTextBase + 20)));
        return;
    }
    card.Add(FieldsBlock(QueenBeeFields(mother)));
    card.Add(HeadingBlock(GetText(text_id::kGrandmother)));
    if (mother.id_parent == 0)
        card.Add(TextBlock(GetText(text_id::kQueenBeeTextBase + 20)));
    else
        card.Add(FieldsBlock(QueenBeeFields(queenBees->GetQueenBee(mother.id_parent))));
}

void AddInspections(CPagedDocument& card, int id_family) {
    card.Add(HeadingBlock(GetText(text_id::kLastInspections)));
    const auto all = GetInspectModel()->GetInspectionsOfFamily(id_family);
    // Copied into a vector so that the inspections can be sorted by date and cut to length.
    std::vector<std::pair<int, InspectInfo>> latest(all.begin(), all.end());
    // Newest first; inspections of a day by their order of entry.
    std::stable_sort(latest.begin(), latest.end(),
                     [](const auto& a, const auto& b) { return a.second.date > b.second.date; });
    // Cutting must follow the sort, or the newest could be lost: of eight inspections the five
    // latest stay. The test matters too, as resizing a list of three would pad it with two blank
    // inspections.
    if (latest.size() > kInspectionsShown)
        latest.resize(kInspectionsShown);
    if (latest.empty()) {
        card.Add(TextBlock(GetText(text_id::kNoInspectionsRecorded)));
        return;
    }
    card.Add(TableBlock(InspectionsTable(latest)));
    // Follows the order of the table above, giving each listed inspection a dated heading and its
    // own table of hives.
    for (const auto& [id_journal, inspect] : latest) {
        // Fetched anew for each inspection because ReplaceFirst uses up the placeholder.
        std::u16string heading = GetText(text_id::kHivesOnDate);
        text::ReplaceFirst(heading, u"%s", FormatDate(inspect.date));
        card.Add(HeadingBlock(std::move(heading)));
        card.Add(TableBlock(HiveFiguresTable(id_journal)));
    }
}

} // namespace

// Builds the card from top to bottom, as blocks appear in the order they are added: the family's
// fields, its hives, the queen bee's line and the latest inspections. The caller owns the returned
// document.
std::unique_ptr<CPagedDocument> MakeColonyCard(int id_family) {
    const FamilyInfo family = GetPointFamilyModel()->GetFamily(id_family);
    auto card = std::make_unique<CPagedDocument>(GetText(text_id::kColonyCard) + u": " + family.name);
    std::vector<PrintField> fields{{Column(0), GetPointFamilyModel()->GetPoint(family.id_point).name},
                                   {Column(2), family.name},
                                   {Column(3), FamilyTypeName(family.type, PlainTextLookup())}};
    // The note is the only optional field; an empty one would leave a label with nothing beside
    // it.
    if (!family.note.empty())
        fields.emplace_back(Column(1), family.note);
    card->Add(FieldsBlock(std::move(fields)));
    card->Add(HeadingBlock(Column(9)));
    card->Add(TableBlock(HivesTable(id_family)));
    AddQueenBee(*card, id_family);
    AddInspections(*card, id_family);
    return card;
}

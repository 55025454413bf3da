// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/QueenBeeForms.h"

#include "core/CaseFold.h"
#include "core/Date.h"
#include "core/Text.h"
#include "grid/editor/EditItem.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "views/journal/Navigation.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {
constexpr TextId kNameCaption = text_id::kQueenBeeTextBase + 9;         // 9225
constexpr TextId kDateCaption = text_id::kQueenBeeTextBase + 4;         // 9220
constexpr TextId kBreedCaption = text_id::kQueenBeeTextBase + 5;        // 9221
constexpr TextId kFertCaption = text_id::kQueenBeeTextBase + 6;         // 9222
constexpr TextId kLivingCaption = text_id::kQueenBeeTextBase + 10;      // 9226
constexpr TextId kDescriptionCaption = text_id::kQueenBeeTextBase + 11; // 9227

// Breed 0 ("not given") first, the others in the order of their names.
std::vector<std::pair<int, std::u16string>> BreedChoices() {
    std::vector<std::pair<int, std::u16string>> breeds;
    // Starts at 1 because breed 0 goes in front after the sort; the last key is kBreeds - 1, that
    // is 33.
    for (int key = 1; key < CAddChangeQueenBeeView::kBreeds; ++key)
        breeds.emplace_back(key, LanguageText(text_id::kBreedBase + static_cast<TextId>(key)));
    // Folding the case keeps capitals from splitting the order, and the stable sort leaves names
    // that fold alike in the order of their keys.
    std::stable_sort(breeds.begin(), breeds.end(),
                     [](const auto& a, const auto& b) { return FoldCase(a.second) < FoldCase(b.second); });
    // Inserted after the sort, so its text in the current language cannot move it from the top.
    breeds.insert(breeds.begin(), {0, LanguageText(text_id::kBreedBase)});
    return breeds;
}
} // namespace

CAddChangeQueenBeeView::CAddChangeQueenBeeView(NavigationState* state, FormKind kind)
    : CAddChangeView(state, std::move(kind)) {}

void CAddChangeQueenBeeView::AddRows() {
    AddName(kNameRow, kNameCaption);
    AddEdit(kDateRow, kDateCaption, EDIT_DATE);
    AddChoices(kBreedRow, kBreedCaption, BreedChoices());
    AddEdit(kFertRow, kFertCaption, EDIT_TEXT);
    AddEdit(kLivingRow, kLivingCaption, EDIT_CHECKBOX);
    AddNote(kDescriptionRow, kDescriptionCaption);
}

// Any value but "+" counts as dead, an empty row included.
bool CAddChangeQueenBeeView::RowsSayDead() const {
    return RowValue(kLivingRow) != u"+";
}

CAddQueenBeeView::CAddQueenBeeView(NavigationState* state)
    : CAddChangeQueenBeeView(state, {NAV_ADD_QUEEN_BEE, 13, false, text_id::kAddQueenBee, {}}) {}

void CAddQueenBeeView::LoadValues() {
    // RowsSayDead needs exactly "+" here for a queen bee stored without touching the box to be
    // alive.
    Values()[kLivingRow] = u"+";
}

// A result of 0 from AddQueenBee is taken as not stored.
ChangeResult CAddQueenBeeView::Store() {
    // The record id of the add form is the family's.
    return StoredIf(GetQueenBeeModel()->AddQueenBee(RowValue(kFertRow), RowValue(kNameRow),
                                                    RowValue(kDescriptionRow), ParseDate(RowValue(kDateRow)),
                                                    RowsSayDead(), RowNumber(kBreedRow), RecordId()) != 0);
}

CChangeQueenBeeView::CChangeQueenBeeView(NavigationState* state)
    : CAddChangeQueenBeeView(state, {NAV_CHANGE_QUEEN_BEE, 14, false, text_id::kChangeQueenBee, {}}) {}

void CChangeQueenBeeView::LoadValues() {
    const QueenBeeInfo queen = GetQueenBeeModel()->GetQueenBee(RecordId());
    Values()[kNameRow] = queen.name;
    Values()[kDateRow] = FormatDate(queen.date);
    // The row holds the breed's key as text, not its place in the sorted list: breed 3 is written
    // as "3", and Store gets the 3 back through RowNumber.
    Values()[kBreedRow] = text::FromInt(queen.breed);
    Values()[kFertRow] = queen.fert;
    // The record keeps whether she is dead and the row whether she lives, so the flag is turned
    // round here and turned back by RowsSayDead.
    Values()[kLivingRow] = queen.is_dead ? u"-" : u"+";
    Values()[kDescriptionRow] = queen.description;
}

// Asks the store at each call, so a queen bee deleted since the form was opened counts as missing.
bool CChangeQueenBeeView::RecordExists() const {
    return GetQueenBeeModel()->GetQueenBees().count(RecordId()) != 0;
}

// The mating status comes after the name and the description here but before both in AddQueenBee.
// All three are strings, so the compiler would not notice a swap.
ChangeResult CChangeQueenBeeView::Store() {
    return GetQueenBeeModel()->ChangeQueenBee(RecordId(), RowValue(kNameRow), RowValue(kDescriptionRow),
                                              RowValue(kFertRow), ParseDate(RowValue(kDateRow)),
                                              RowsSayDead(), RowNumber(kBreedRow));
}

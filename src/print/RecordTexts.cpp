// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/RecordTexts.h"

#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"

namespace {
// Turns the journal's codes and queen bee records into words for print, and tells whether an id is
// still in the stores. Codes pass a bounds check before the language lookup, so an unlisted one
// prints as its number. QueenBeeFields draws on the helpers above it and pairs each value with a
// caption from the language texts.
constexpr int kBreedCount = 34;

// Codes count from 0: with a count of 34, code 33 reads the text at base + 33, while 34 and -1
// come back as digits.
std::u16string Listed(int code, int count, TextId base, const TextLookup& lookup) {
    if (code < 0 || code >= count)
        return text::FromInt(code);
    return lookup(base + code);
}
} // namespace

TextLookup PlainTextLookup() {
    return [](int textId) { return GetText(static_cast<TextId>(textId)); };
}

std::u16string FamilyTypeName(int type, const TextLookup& lookup) {
    return Listed(type, text_id::kFamilyTypeCount, text_id::kFamilyTypeBase, lookup);
}

std::u16string BreedName(int breed, const TextLookup& lookup) {
    return Listed(breed, kBreedCount, text_id::kBreedBase, lookup);
}

std::u16string LivingStatus(const QueenBeeInfo& queenBee) {
    return GetText(text_id::kQueenBeeTextBase + (queenBee.is_dead ? 8 : 7));
}

// An id_family of 0 means no colony, and the store is not asked for it.
std::u16string ColonyOf(const QueenBeeInfo& queenBee) {
    return queenBee.id_family != 0 ? GetPointFamilyModel()->GetFamily(queenBee.id_family).name
                                   : std::u16string();
}

std::vector<PrintField> QueenBeeFields(const QueenBeeInfo& queenBee) {
    const TextLookup lookup = PlainTextLookup();
    const auto text = [](int offset) { return GetText(text_id::kQueenBeeTextBase + offset); };
    // For a queen without a colony, text 19 stands in for the empty name ColonyOf would give.
    std::vector<PrintField> fields{
        {text(9), queenBee.name},
        {text(4), FormatDate(queenBee.date)},
        {text(5), BreedName(queenBee.breed, lookup)},
        {text(6), queenBee.fert},
        {GetText(text_id::kLivingStatus), LivingStatus(queenBee)},
        {text(18), queenBee.id_family != 0 ? ColonyOf(queenBee) : text(19)},
    };
    if (!queenBee.description.empty())
        fields.emplace_back(text(11), queenBee.description);
    return fields;
}

bool FamilyExists(int id_family) {
    return GetPointFamilyModel()->GetFamilies().contains(id_family);
}

bool PointExists(int id_point) {
    return GetPointFamilyModel()->GetPoints().contains(id_point);
}

bool QueenBeeExists(int id_queen_bee) {
    return GetQueenBeeModel()->GetQueenBees().contains(id_queen_bee);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/journal/DeleteQuestions.h"

#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "views/journal/Navigation.h"
#include "visual/LanguageText.h"

#include <cstddef>
#include <initializer_list>

namespace {

// The language text with "%1", "%2", ... replaced by the values in turn; each language puts them where
// its grammar wants them.
std::u16string Filled(TextId id, std::initializer_list<std::u16string> values) {
    std::u16string text = LanguageText(id);
    char16_t number = u'1';
    for (const std::u16string& value : values) {
        // The number is one character counted up from '1', so the markers reach "%9"; a tenth
        // value would look for "%:".
        const std::u16string marker{u'%', number++};
        // A text without the marker is left as it is, and the value is dropped.
        if (const std::size_t at = text.find(marker); at != std::u16string::npos)
            text.replace(at, marker.size(), value);
    }
    return text;
}

std::u16string Count(std::size_t count) {
    return text::FromInt(static_cast<std::int64_t>(count));
}

// The question's lines: the question, then what goes and what stays, each only when there is any.
struct Lines {
    std::u16string text;
    // The break goes before a line rather than after it, so the text neither starts nor ends with
    // an empty line.
    void Add(const std::u16string& line) { text += (text.empty() ? u"" : u"\n") + line; }
};

// Running totals over the families added so far: a point's question adds each of its families, a
// family's question just the one.
struct Counts {
    std::size_t families = 0;
    std::size_t inspections = 0;
    std::size_t queenBees = 0;
    void AddFamily(int id_family) {
        ++families;
        inspections += GetInspectModel()->CountInspectionsOfFamily(id_family);
        queenBees += GetQueenBeeModel()->GetQueenBeesOfFamily(id_family).size();
    }
};

// Counts first and writes afterwards, because the lines need the totals over all the point's
// families.
DeleteQuestion PointQuestion(int id_point) {
    const CPointFamilyModel& store = *GetPointFamilyModel();
    Counts counts;
    for (const auto& [id_family, family] : store.GetFamiliesOfPoint(id_point))
        counts.AddFamily(id_family);
    Lines lines;
    lines.Add(Filled(text_id::kDeletePointQuestion, {store.GetPoint(id_point).name}));
    // Depends on the families alone, so a point with 3 families and no inspections still gets this
    // line, with "3" and "0".
    if (counts.families > 0)
        lines.Add(Filled(text_id::kPointDeleteTakes, {Count(counts.families), Count(counts.inspections)}));
    // Queen bees have a line of their own because they stay when the families go.
    if (counts.queenBees > 0)
        lines.Add(Filled(text_id::kPointQueensStay, {Count(counts.queenBees)}));
    return {lines.text, LanguageText(text_id::kDeletePoint)};
}

// The family itself is named in the question, so the second line is about its inspections and is
// left out when there are none, unlike the line for a point.
DeleteQuestion FamilyQuestion(int id_family) {
    Counts counts;
    counts.AddFamily(id_family);
    Lines lines;
    lines.Add(Filled(text_id::kDeleteFamilyQuestion, {GetPointFamilyModel()->GetFamily(id_family).name}));
    if (counts.inspections > 0)
        lines.Add(Filled(text_id::kFamilyDeleteTakes, {Count(counts.inspections)}));
    if (counts.queenBees > 0)
        lines.Add(Filled(text_id::kFamilyQueensStay, {Count(counts.queenBees)}));
    return {lines.text, LanguageText(text_id::kDeleteFamily)};
}

// An inspection has no name, so it is described by its date and its family; the record is read
// first because it holds the family's id.
DeleteQuestion InspectionQuestion(int id_journal) {
    const InspectInfo inspect = GetInspectModel()->GetInspect(id_journal);
    const std::u16string family = GetPointFamilyModel()->GetFamily(inspect.id_family).name;
    return {Filled(text_id::kDeleteInspectionQuestion, {FormatDate(inspect.date), family}),
            LanguageText(text_id::kDeleteInspection)};
}

} // namespace

DeleteQuestion DeleteQuestionFor(int action, int id) {
    switch (action) {
    case NAV_DELETE_POINT:
        return PointQuestion(id);
    case NAV_DELETE_FAMILY:
        return FamilyQuestion(id);
    // Every action other than the two above ends here, so the id must then be that of an
    // inspection.
    default:
        return InspectionQuestion(id);
    }
}

// The question is put together before the box opens, so its numbers are those of that moment. Any
// answer other than yes, such as closing the box, counts as no.
bool ConfirmDelete(platform::Window* owner, int action, int id) {
    const DeleteQuestion question = DeleteQuestionFor(action, id);
    return platform::MessageBox(owner, question.text, question.caption,
                                platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES;
}

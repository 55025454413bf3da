// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/YardSheet.h"

#include "Database/DatabaseManager.h"
#include "Database/Result.h"
#include "Database/tables/UserFieldsTable.h"
#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"
#include "print/PrintBlocks.h"
#include "settings/store/SettingValues.h"
#include "settings/store/ViewSettings.h"

namespace {

using text_id::kColumnBase;

// Handwriting room of a row, in points.
constexpr int kPenRowPoints = 30;

// The inspection fields in the order of the inspection table, with the switch that shows each (none:
// always shown).
struct InspectionField {
    // Added to kColumnBase to find the caption's text.
    int captionOffset;
    const char16_t* switchName;
};
constexpr InspectionField kInspectionFields[] = {
    {4, nullptr},
    {5, nullptr},
    {10, nullptr},
    {8, u"check_give_wox"},
    {13, u"check_ambrosia"},
    {14, u"check_pump_honey"},
    {15, u"check_feeding"},
    {16, u"check_diseases"},
};
// Kept out of the array above because Columns places it last, after the user's own fields.
constexpr InspectionField kNoteField{1, u"check_note"};

std::u16string Column(int offset) {
    return GetText(kColumnBase + offset);
}

// Select runs with the record's itable at 3, so that is set before the call. The names are
// gathered in a vector of their own, and the caller needs neither the result nor the connection.
std::vector<std::u16string> InspectionUserFields() {
    CUserFieldsTable table;
    table.record.itable = 3;
    JournalConnection database;
    const Owned<IResult> rows(table.Select(*database));
    std::vector<std::u16string> names;
    for (int i = 0; i < rows->GetCount(); ++i)
        names.push_back(RowAs<TContent<UserFieldsRow>>(*rows, i).name);
    return names;
}

// The first six columns pair by position with the values LastFigures returns, so a change to one
// needs the same change in the other. After them come the boxes: the switched fields, the user
// fields, then the note.
std::vector<PrintColumn> Columns() {
    std::vector<PrintColumn> columns{{Column(2)},       {GetText(text_id::kLastInspection)},
                                     {Column(4), true}, {Column(5), true},
                                     {Column(6), true}, {Column(7), true}};
    CRecordViewSettings settings;
    // A null switch name settles the test before the settings are read; a named one has to hold
    // kChecked.
    const auto shown = [&settings](const InspectionField& field) {
        return !field.switchName || settings.GetValue(field.switchName) == kChecked;
    };
    const auto box = [](std::u16string caption) { return PrintColumn{std::move(caption), false, true}; };
    for (const InspectionField& field : kInspectionFields)
        if (shown(field))
            columns.push_back(box(Column(field.captionOffset)));
    // The loop takes a non-const reference so that each name can be moved into its caption.
    for (std::u16string& name : InspectionUserFields())
        columns.push_back(box(std::move(name)));
    if (shown(kNoteField))
        columns.push_back(box(Column(kNoteField.captionOffset)));
    return columns;
}

// Fills only the leading cells of a row, six at most. The box columns get no text, so a row is
// shorter than the list of columns.
std::vector<std::u16string> LastFigures(const FamilyInfo& family, int id_family) {
    const CInspectModel* inspections = GetInspectModel();
    const FamilySummary summary = inspections->GetFamilySummary(id_family);
    // An id_journal of 0 means the family has no inspection to look up. The row then ends after
    // two cells, with the notice under the last inspection caption.
    if (summary.id_journal == 0)
        return {family.name, GetText(text_id::kNoInspectionsRecorded)};
    return {family.name,
            FormatDate(inspections->GetInspect(summary.id_journal).date),
            text::FromInt(summary.frame),
            text::FromInt(summary.strength),
            text::FromInt(summary.honey),
            text::FromInt(summary.brood)};
}

} // namespace

std::unique_ptr<CPagedDocument> MakeYardSheet(int id_point) {
    const PointInfo point = GetPointFamilyModel()->GetPoint(id_point);
    auto sheet = std::make_unique<CPagedDocument>(GetText(text_id::kYardSheet) + u": " + point.name, true);
    // The blocks are added in reading order: the two lines of instructions, a gap, then the table.
    sheet->Add(TextBlock(GetText(text_id::kYardSheetFillIn)));
    sheet->Add(TextBlock(GetText(text_id::kYardSheetHint)));
    sheet->Add([](CPageFlow& flow, const CPrintStyle& style) { flow.Gap(style.Px(8)); });
    // The third value is the least row height, so even a family with one line of text gets 30
    // points to write in.
    PrintTable table{Columns(), {}, kPenRowPoints};
    for (const auto& [id_family, family] : GetPointFamilyModel()->GetFamiliesOfPoint(id_point))
        table.rows.push_back(LastFigures(family, id_family));
    sheet->Add(TableBlock(std::move(table)));
    return sheet;
}

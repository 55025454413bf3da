// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tables/ViewFamilies.h"

#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "print/RecordTexts.h"
#include "settings/store/ViewSettings.h"
#include "views/tables/TableColumns.h"
#include "visual/LanguageText.h"

namespace {

using text_id::kColumnBase;

// The columns before the user columns, and those after them.
constexpr ColumnSpec kLeadingColumns[] = {
    {CViewFamilies::kNameColumn, kColumnBase + 2, COLUMN_TEXT, nullptr},
    {513, kColumnBase + 3, COLUMN_TEXT, u"check_type"},
    {514, kColumnBase + 1, COLUMN_TEXT, u"check_note"},
};
// These stand to the right of the user columns although their ids, 515 to 522, are below the first
// user id, 523. Ids only identify a column; its place comes from the order of adding.
constexpr ColumnSpec kSummaryColumns[] = {
    {515, kColumnBase + 4, COLUMN_INTEGER, u"check_frame"},
    {516, kColumnBase + 5, COLUMN_INTEGER, u"check_bees"},
    {517, kColumnBase + 6, COLUMN_INTEGER, u"check_honey"},
    {518, kColumnBase + 7, COLUMN_INTEGER, u"check_brood"},
    {519, kColumnBase + 8, COLUMN_INTEGER, u"check_wox"},
    {520, kColumnBase + 9, COLUMN_INTEGER, u"check_housing"},
    {521, kColumnBase + 10, COLUMN_FLAG, u"check_exist_bee_queen"},
    {522, kColumnBase + 11, COLUMN_DATE, u"check_birthday_bee_queen"},
};

// The dates of the family's living queen bees, each followed by a space.
std::u16string LivingQueenBeeDates(int id_family) {
    // Stays empty when the family has no queen bee or only dead ones.
    std::u16string dates;
    for (const auto& [id, queenBee] : GetQueenBeeModel()->GetQueenBeesOfFamily(id_family))
        if (!queenBee.is_dead)
            dates += FormatDate(queenBee.date) + u" ";
    return dates;
}

// Gives the text under one built-in column. The case numbers must match the ids in the two column
// lists above; an id added there but not here shows as an empty cell. User columns never get here,
// because AppendRecordRow fills them itself.
std::u16string FamilyCell(int column, const FamilyInfo& family, int id_family, const FamilySummary& summary,
                          CTextCache& texts) {
    switch (column) {
    case 512:
        return family.name;
    case 513:
        return FamilyTypeName(family.type,
                              [&texts](int textId) { return texts.Get(static_cast<TextId>(textId)); });
    case 514:
        return family.note;
    case 515:
        return text::FromInt(summary.frame);
    case 516:
        return text::FromInt(summary.strength);
    case 517:
        return text::FromInt(summary.honey);
    case 518:
        return text::FromInt(summary.brood);
    case 519:
        return text::FromInt(summary.wax);
    case 520:
        return text::FromInt(summary.housings);
    case 521:
        // The flag is an offset into consecutive texts: 0 takes the text at the base id, 1 the one
        // after it.
        return texts.Get(text_id::kQueenFlagBase + summary.is_queen_bee);
    case 522:
        // The queen bees are looked up only when this column is shown, as cells are asked for by
        // the headers present.
        return LivingQueenBeeDates(id_family);
    default:
        return {};
    }
}

} // namespace

// Besides its own settings and the queen bees and inspections behind its summaries, the table follows
// the families themselves, so a family renamed in the tree shows its new name.
CViewFamilies::CViewFamilies(NavigationState* state)
    : CViewTable(state, {NAV_ADD_FAMILY, true, NAV_CHANGE_FAMILY, NAV_DELETE_FAMILY, "families"},
                 {EVENT_FAMILY_VIEW_SETTINGS, EVENT_QUEEN_BEES_CHANGED, EVENT_INSPECTIONS_CHANGED,
                  EVENT_FAMILIES_CHANGED}) {
    GridWindow().KeepOrderAs(kNameColumn, kNameColumn);
}

// Columns have to be complete before the first row, because AppendRecordRow makes one cell per
// header found in the drawer. The rows then need the user values, so all record ids are gathered
// and loaded before the loop that builds them.
void CViewFamilies::Fill(CTableDrawer& drawer) {
    CFamilyViewSettings settings;
    AddSwitchedColumns(drawer, kLeadingColumns, settings);
    CUserColumns userColumns(2, kUserColumnBase);
    userColumns.AddColumns(drawer);
    AddSwitchedColumns(drawer, kSummaryColumns, settings);
    drawer.LayoutColumns();
    const CInspectModel* inspections = GetInspectModel();
    const auto families = GetPointFamilyModel()->GetFamiliesOfPoint(State().currentId);
    std::vector<int> records;
    // User values are stored under the record id, which is not the family id used for the rows.
    for (const auto& [id_family, family] : families)
        records.push_back(family.id_record);
    userColumns.Load(records);
    CTextCache texts;
    for (const auto& [id_family, family] : families) {
        // Read once per family and shared by all cells of its row.
        const FamilySummary summary = inspections->GetFamilySummary(id_family);
        // The family id becomes the row id, and OpenRow depends on this to find the family in the
        // tree.
        AppendRecordRow(
            drawer, id_family, ROW_FAMILY, userColumns, family.id_record,
            [&, id = id_family](int column) { return FamilyCell(column, family, id, summary, texts); });
    }
}

// Only the first %s of the language text is replaced, by the name of the point now selected.
std::u16string CViewFamilies::PrintTitle() const {
    std::u16string title = LanguageText(text_id::kColoniesOf);
    text::ReplaceFirst(title, u"%s", GetPointFamilyModel()->GetPoint(State().currentId).name);
    return title;
}

// The grid id is ignored, since the view has one grid.
void CViewFamilies::OpenRow(int, int rowId) {
    ShowInTree(KIND_FAMILY, rowId);
}

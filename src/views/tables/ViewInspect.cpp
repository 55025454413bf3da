// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tables/ViewInspect.h"

#include "core/Date.h"
#include "core/Text.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "settings/store/ViewSettings.h"
#include "views/tables/TableColumns.h"
#include "views/tables/TableMenu.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {

using text_id::kColumnBase;

// The first four columns have no switch and so are always shown. The ids must match the cases in
// InspectionCell.
constexpr ColumnSpec kInspectionColumns[] = {
    {CViewInspect::kDateColumn, kColumnBase + 12, COLUMN_DATE, nullptr},
    {769, kColumnBase + 4, COLUMN_INTEGER, nullptr},
    {770, kColumnBase + 5, COLUMN_INTEGER, nullptr},
    {771, kColumnBase + 10, COLUMN_FLAG, nullptr},
    {772, kColumnBase + 8, COLUMN_INTEGER, u"check_give_wox"},
    {773, kColumnBase + 13, COLUMN_INTEGER, u"check_ambrosia"},
    {774, kColumnBase + 14, COLUMN_INTEGER, u"check_pump_honey"},
    {775, kColumnBase + 15, COLUMN_INTEGER, u"check_feeding"},
    {776, kColumnBase + 16, COLUMN_TEXT, u"check_diseases"},
    {777, kColumnBase + 1, COLUMN_TEXT, u"check_note"},
};

// Brood is 779 and honey 780, with the captions paired to suit; HousingCell has to keep the same
// pairing.
constexpr ColumnSpec kHousingColumns[] = {
    {CViewInspect::kHousingNameColumn, kColumnBase + 17, COLUMN_TEXT, nullptr},
    {779, kColumnBase + 7, COLUMN_INTEGER, nullptr},
    {780, kColumnBase + 6, COLUMN_INTEGER, nullptr},
    {781, kColumnBase + 18, COLUMN_INTEGER, u"check_open_brood"},
    {782, kColumnBase + 19, COLUMN_INTEGER, u"check_seal_brood"},
    {783, kColumnBase + 20, COLUMN_INTEGER, u"check_good_honey"},
};

std::u16string InspectionCell(int column, const InspectInfo& inspect, CTextCache& texts) {
    switch (column) {
    case 768:
        return FormatDate(inspect.date);
    case 769:
        return text::FromInt(inspect.frame);
    case 770:
        return text::FromInt(inspect.strength);
    case 771:
        return texts.Get(text_id::kQueenFlagBase + inspect.is_queen_bee);
    case 772:
        return text::FromInt(inspect.wax);
    case 773:
        return text::FromInt(inspect.ambrosia);
    case 774:
        return text::FromInt(inspect.evacuation);
    case 775:
        return text::FromInt(inspect.dieting);
    case 776:
        // The disease number is an offset from the base text, so 0 gives the base text itself. The
        // cache reads each such text once per refill, however many inspections share it.
        return texts.Get(text_id::kDiseaseBase + inspect.disease);
    case 777:
        return inspect.note;
    default:
        return {};
    }
}

std::u16string HousingCell(int column, const InspectHousingInfo& housing) {
    switch (column) {
    case 778:
        return housing.name;
    case 779:
        return text::FromInt(housing.brood);
    case 780:
        return text::FromInt(housing.honey);
    case 781:
        return text::FromInt(housing.open_brood);
    case 782:
        return text::FromInt(housing.close_brood);
    case 783:
        return text::FromInt(housing.goods_honey);
    default:
        return {};
    }
}

} // namespace

CViewInspect::CViewInspect(NavigationState* state)
    : CViewTable(state, {NAV_ADD_INSPECT, true, NAV_CHANGE_INSPECT, NAV_DELETE_INSPECT, "inspections"},
                 {EVENT_HOUSINGS_CHANGED}) {
    GridWindow().KeepOrderAs(kDateColumn, kDateColumn);
    m_housings.KeepOrderAs(kHousingNameColumn, kHousingNameColumn);
    // The housing grid is separate from the main one and gets a menu of its own, with its own file
    // name and print title.
    GiveTableMenu(m_housings, "hives", [] { return LanguageText(text_id::kInspectionHousings); });
}

// Rebuilds the upper grid for the current family and period, then empties the lower one.
// Inspections are filtered first and kept aside, so the user values are loaded only for those that
// will be shown, and in batches instead of row by row.
void CViewInspect::Fill(CTableDrawer& drawer) {
    // Taken once, so the period row and the filter below work with the same dates.
    const CJournalPeriod::Range period = State().period.Current();
    m_periodRow.Show(period);
    CRecordViewSettings settings;
    AddSwitchedColumns(drawer, kInspectionColumns, settings);
    CUserColumns userColumns(3, kUserColumnBase);
    userColumns.AddColumns(drawer);
    drawer.LayoutColumns();
    std::vector<std::pair<int, InspectInfo>> shown;
    std::vector<int> records;
    for (auto& [id_journal, inspect] : GetInspectModel()->GetInspectionsOfFamily(State().currentId)) {
        if (period.Holds(inspect.date)) {
            records.push_back(inspect.id_record);
            shown.emplace_back(id_journal, std::move(inspect));
        }
    }
    userColumns.Load(records);
    CTextCache texts;
    // The row id is the inspection's id; OnGridSelection and OpenRow both receive it and use it as
    // such.
    for (const auto& [id_journal, inspect] : shown)
        AppendRecordRow(drawer, id_journal, ROW_INSPECTION, userColumns, inspect.id_record,
                        [&](int column) { return InspectionCell(column, inspect, texts); });
    // Housing rows of an inspection selected before the refill would otherwise stay under the new
    // list.
    FillHousingRows(0);
}

// Shows the housings of one inspection in the lower grid; 0 leaves it without rows.
void CViewInspect::FillHousingRows(int id_journal) {
    m_housings.Refill([id_journal](CTableDrawer& drawer) {
        CRecordViewSettings settings;
        AddSwitchedColumns(drawer, kHousingColumns, settings);
        drawer.LayoutColumns();
        // Checked only after the columns are added, so an empty grid still has its headings.
        if (id_journal == 0)
            return;
        // Rows are numbered 1, 2, 3 by position; these numbers are not housing ids and must not be
        // used to look one up.
        int rowId = 0;
        for (const InspectHousingInfo& housing : GetInspectModel()->GetInspectHousings(id_journal)) {
            auto row = drawer.CreateRow(++rowId, ROW_INSPECTION);
            for (const auto& header : drawer.Headers())
                row->AddCell(*header, HousingCell(header->id, housing));
            drawer.AppendRow(std::move(row));
        }
    });
}

// Selecting an inspection fills the lower grid. A selection in the lower grid itself is ignored,
// otherwise its row number would be taken for an inspection id.
void CViewInspect::OnGridSelection(int gridId, int rowId) {
    if (gridId == kGridId)
        FillHousingRows(rowId);
}

// The heading has the family's name in place of %s, then the start and end of the period, so a
// print tells which inspections it covers.
std::u16string CViewInspect::PrintTitle() const {
    std::u16string title = LanguageText(text_id::kInspectionsOf);
    text::ReplaceFirst(title, u"%s", GetPointFamilyModel()->GetFamily(State().currentId).name);
    const auto period = State().period.Current();
    return title + u", " + FormatDate(period.start) + u" – " + FormatDate(period.end);
}

// Opening an inspection leads to its editing; opening a housing row does nothing.
void CViewInspect::OpenRow(int gridId, int rowId) {
    if (gridId == kGridId)
        PostNavigation(NAV_CHANGE_INSPECT, rowId);
}

void CViewInspect::OnCreate() {
    using namespace platform;
    // Comes first because the grid window is used below as the parent of the housing grid and the
    // period row.
    CViewTable::OnCreate();
    Window& host = GridWindow();
    m_housings.Create(host, {}, kHousingGridId);
    m_periodRow.Create(host);
    m_periodRow.Show(State().period.Current());
    // Both children were created without a position, so the layout is run once more now that they
    // exist.
    OnSize(GetClientRect().Width(), GetClientRect().Height());
}

// Of the height above the period row and the strip, the inspections take four fifths and the housing
// rows the last fifth.
void CViewInspect::OnSize(int width, int height) {
    CViewTable::OnSize(width, height);
    CGridWindow& host = GridWindow();
    // Zero at the least, so a window lower than the strip and period row together gives no
    // negative height.
    const int gridsHeight = std::max(0, height - host.Strip().Height() - CPeriodRow::kHeight);
    // Subtracting the four fifths, instead of taking one fifth, loses no pixel to rounding: of 503
    // pixels the inspections get 402 and the housings 101. The period row's height is added
    // because it lies in the same band.
    host.SetBandHeight(gridsHeight - gridsHeight * 4 / 5 + CPeriodRow::kHeight);
    // Must be read after SetBandHeight, as the band's area depends on the height just set.
    const platform::Rect band = host.BandArea();
    // The period row takes the bottom of the band and the housing grid all that is above it.
    const int rowTop = band.bottom - CPeriodRow::kHeight;
    m_housings.Move({band.left, band.top, band.right, rowTop});
    m_periodRow.Move(band.left, rowTop);
}

// ">>", from the band of the grid window.
void CViewInspect::OnCommand(int id, int code, platform::Window*) {
    // Apply works on the period held in the navigation state, the same one Fill reads, so a refill
    // is enough to show the new range. Commands it does not accept leave the table alone.
    if (m_periodRow.Apply(id, code, State().period))
        Refill();
}

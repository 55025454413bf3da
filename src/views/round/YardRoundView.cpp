// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/round/YardRoundView.h"

#include "core/Clock.h"
#include "core/Date.h"
#include "core/Text.h"
#include "grid/GridMessages.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "settings/store/SettingValues.h"
#include "settings/store/ViewSettings.h"
#include "views/forms/AddChangeView.h"
#include "views/forms/FormTexts.h"
#include "views/forms/InspectRanges.h"
#include "views/journal/JournalWindowLocator.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {
using namespace inspect_range;

// Shows the families of one point in a grid, with the selected family's hives in a second grid
// below, and stores one inspection for each family that was typed into. Load reads the journal
// into m_rows, and the grids are filled from there. Family cells stay in their grid until saving,
// while hive cells are copied back to m_rows on each change, because that grid is refilled for
// another family. Grid messages mark families as touched; saving commits open typing, checks the
// touched families, collects them and stores them together.
constexpr int kQueenStates = 4;
constexpr int kDiseases = 33;
constexpr int kLabelHeight = 20;
constexpr int kDateRowHeight = 30;
constexpr int kPickerWidth = 110;

// A figure of the round: its column, caption (a column text), switch (none: always shown), how it is
// typed and the range it must keep.
struct Figure {
    // The column id, not a position: hidden figures get no column, so positions shift while ids
    // stay.
    int column;
    int caption;
    const char16_t* switchName;
    CellKind kind;
    NumberRange range;
};

// The family's figures, in the order of the inspection form; each is one member of the inspection.
struct FamilyFigure : Figure {
    // Lets one loop fill the cells and another read them back without naming each field.
    int InspectInfo::*member;
};
// The number after the column is the caption's offset from kColumnBase. The table's order is also
// the order of the grid's columns. Choice figures leave their range empty, since FaultOf tests the
// range of Number figures only.
const FamilyFigure kFamilyFigures[] = {
    {{CYardRoundView::kFrameColumn, 4, nullptr, CellKind::Number, kFrames}, &InspectInfo::frame},
    {{CYardRoundView::kStrengthColumn, 5, nullptr, CellKind::Number, kStrength}, &InspectInfo::strength},
    {{CYardRoundView::kQueenColumn, 10, nullptr, CellKind::Choice, {}}, &InspectInfo::is_queen_bee},
    {{CYardRoundView::kWaxColumn, 8, u"check_give_wox", CellKind::Number, kFoundation}, &InspectInfo::wax},
    {{CYardRoundView::kAmbrosiaColumn, 13, u"check_ambrosia", CellKind::Number, kBeeBread},
     &InspectInfo::ambrosia},
    {{CYardRoundView::kEvacuationColumn, 14, u"check_pump_honey", CellKind::Number, kKilograms},
     &InspectInfo::evacuation},
    {{CYardRoundView::kDietingColumn, 15, u"check_feeding", CellKind::Number, kKilograms},
     &InspectInfo::dieting},
    {{CYardRoundView::kDiseaseColumn, 16, u"check_diseases", CellKind::Choice, {}}, &InspectInfo::disease},
};
// Kept out of the table above because the note is text and has no int member to point to; the
// loops handle it by its column id.
const Figure kNoteFigure{CYardRoundView::kNoteColumn, 1, u"check_note", CellKind::Text, {}};

// The hive's figures, in the order of the form's housing block; index i is Hive::figures[i].
const Figure kHiveFigureTable[CYardRoundView::kHiveFigures] = {
    {CYardRoundView::kHoneyColumn, 6, nullptr, CellKind::Number, kKilograms},
    {CYardRoundView::kBroodColumn, 7, nullptr, CellKind::Number, kBroodFrames},
    {CYardRoundView::kOpenBroodColumn, 18, u"check_open_brood", CellKind::Number, kBroodFrames},
    {CYardRoundView::kSealedBroodColumn, 19, u"check_seal_brood", CellKind::Number, kBroodFrames},
    {CYardRoundView::kGoodsHoneyColumn, 20, u"check_good_honey", CellKind::Number, kKilograms},
};

std::u16string ColumnCaption(int offset) {
    return LanguageText(text_id::kColumnBase + static_cast<TextId>(offset));
}

// The keys run from 0 to count - 1 and the caption ids must be consecutive, so key 2 takes the
// text at captionBase + 2.
std::vector<std::pair<int, std::u16string>> Choices(int count, TextId captionBase) {
    std::vector<std::pair<int, std::u16string>> choices;
    for (int key = 0; key < count; ++key)
        choices.emplace_back(key, LanguageText(captionBase + static_cast<TextId>(key)));
    return choices;
}

CellColumn CellColumnOf(const Figure& figure) {
    CellColumn column{figure.column, figure.kind, {}};
    if (figure.column == CYardRoundView::kQueenColumn)
        column.choices = Choices(kQueenStates, text_id::kQueenFlagBase);
    else if (figure.column == CYardRoundView::kDiseaseColumn)
        column.choices = Choices(kDiseases, text_id::kDiseaseBase);
    return column;
}

// A figure without a switch is shown without asking the settings. The cast is there because
// GetValue can't be called on a const object.
bool Switched(const CRecordViewSettings& settings, const Figure& figure) {
    return figure.switchName == nullptr ||
           const_cast<CRecordViewSettings&>(settings).GetValue(figure.switchName) == kChecked;
}

// What a typed figure's text stores: an empty cell stores 0, like a number row the user emptied.
int StoredNumber(const std::u16string& text) {
    // The range is not checked here; SaveRound runs FiguresFit over the same values first.
    return text::LeadingInt(text);
}

// Why a typed value cannot be stored; empty when it fits.
std::u16string FaultOf(const Figure& figure, const std::u16string& value, const std::u16string& where) {
    const std::u16string caption = where + u": " + ColumnCaption(figure.caption);
    // An empty number passes whatever its range, even one whose lowest value is above 0, because
    // it will be stored as 0.
    if (figure.kind == CellKind::Number && !value.empty()) {
        const std::optional<std::int64_t> number = ReadWholeNumber(value);
        if (!number || !figure.range.Holds(*number))
            return FormatFormText(text_id::kNumberOutOfRange, caption,
                                  {figure.range.lowest, figure.range.highest});
    }
    // The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    if (figure.kind == CellKind::Text && value.size() > CAddChangeView::kMaxTextLength)
        return FormatFormText(text_id::kTextTooLong, caption,
                              {static_cast<std::int64_t>(CAddChangeView::kMaxTextLength)});
    return {};
}
} // namespace

CYardRoundView::CYardRoundView(NavigationState* state)
    : CEmptyViewJournal(state), m_families({{kSaveButton, LanguageText(text_id::kSaveRound)},
                                            {kCancelButton, LanguageText(text_id::kCancel)}}) {}

// The window has to go while the grids and this class's handlers still exist. By the time the base
// destructor calls Destroy, the members declared here are already gone.
CYardRoundView::~CYardRoundView() {
    Destroy();
}

// The family grid comes first because the hive grid, the labels and the date picker are its
// children. Load must precede FillFamilies, which builds its rows from m_rows.
void CYardRoundView::OnCreate() {
    m_families.Create(*this, GetClientRect(), kFamilyGridId);
    // Captions in the language of now.
    m_families.Strip().Find(kSaveButton)->SetText(LanguageText(text_id::kSaveRound));
    m_families.Strip().Find(kCancelButton)->SetText(LanguageText(text_id::kCancel));
    m_families.KeepOrderAs(kNameColumn, kNameColumn);
    m_families.SetCommitCommand(kSaveButton);
    m_hives.Create(m_families, {}, kHiveGridId);
    m_hives.SetCommitCommand(kSaveButton);
    m_hivesLabel.Create(m_families, {}, 0, platform::SS_LEFT, {});
    m_dateLabel.Create(m_families, {}, 0, platform::SS_RIGHT, LanguageText(text_id::kRoundDate));
    m_date.Create(m_families, {}, kDatePickerId, platform::WS_CHILD | platform::WS_VISIBLE);
    m_date.SetTime(Now());
    // Row ids start at 1, so 0 stands for no family, and an id left from an earlier opening can't
    // match a new row.
    m_shownHivesOf = 0;
    Load();
    FillFamilies();
    OnSize(GetClientRect().Width(), GetClientRect().Height());
    // The cursor waits on the first figure of the first family.
    if (const auto& rows = m_families.Grid().Drawer().Rows(); !rows.empty())
        m_families.MoveCursor(rows.front()->id, 0);
}

void CYardRoundView::OnSize(int, int) {
    m_families.Move(GetClientRect());
    const int height = GetClientRect().Height();
    // A height of 600 asks for a band of 250: 200 for the hives, 20 for their label above and 30
    // for the date row below.
    m_families.SetBandHeight(std::max(0, height / 3) + kLabelHeight + kDateRowHeight);
    const platform::Rect band = m_families.BandArea();
    m_hivesLabel.Move({band.left + 4, band.top + 2, band.right, band.top + kLabelHeight});
    const int dateTop = band.bottom - kDateRowHeight;
    m_hives.Move({band.left, band.top + kLabelHeight, band.right, dateTop});
    m_dateLabel.Move(platform::RectOfSize(band.left, dateTop + 7, 150, 18));
    m_date.Move(platform::RectOfSize(band.left + 155, dateTop + 5, kPickerWidth, 20));
}

void CYardRoundView::OnFocus(bool gained) {
    if (gained)
        m_families.SetFocus();
}

// Starts from nothing each time the window is created, so whatever was typed in an earlier opening
// and not saved is dropped.
void CYardRoundView::Load() {
    m_rows.clear();
    CRecordViewSettings settings;
    // Here every value but kUnchecked turns prefilling on, whereas Switched demands exactly
    // kChecked.
    const bool prefilled = settings.GetValue(u"check_round_prefilled") != kUnchecked;
    const CInspectModel& inspections = *GetInspectModel();
    for (const auto& [id_family, family] : GetPointFamilyModel()->GetFamiliesOfPoint(State().currentId)) {
        Family row{id_family, family.name, {}, {}, false};
        const int latest = inspections.LatestInspectionOf(id_family);
        if (latest != 0 && prefilled)
            row.base = inspections.GetInspect(latest);
        // Set after the copy so that it holds in both cases: over the latest inspection and over
        // an empty base. The old note is cleared, or it would be stored again as if it belonged to
        // this round.
        row.base.id_family = id_family;
        row.base.note.clear();
        // The hives of the latest inspection; a family never inspected has those it keeps now.
        if (latest != 0) {
            // With prefilling off the hives are still listed, but their figures stay empty texts.
            for (const InspectHousingInfo& housing : inspections.GetInspectHousings(latest)) {
                Hive hive{housing.id_housing, housing.name, {}};
                if (prefilled)
                    hive.figures = {text::FromInt(housing.honey), text::FromInt(housing.brood),
                                    text::FromInt(housing.open_brood), text::FromInt(housing.close_brood),
                                    text::FromInt(housing.goods_honey)};
                row.hives.push_back(std::move(hive));
            }
        } else {
            for (const auto& [id_housing, housing] : GetHousingModel()->GetHousingsOfFamily(id_family))
                row.hives.push_back({id_housing, housing.name, {}});
        }
        // Tells real figures from the zeros of an empty base. Without it, a family never inspected
        // would show numbers nobody entered.
        row.prefilled = prefilled && latest != 0;
        m_rows.push_back(std::move(row));
    }
}

void CYardRoundView::FillFamilies() {
    CRecordViewSettings settings;
    // The same index in shown, headers and columns means the same figure; the three lists must be
    // built in this order and with the same length.
    std::vector<const Figure*> shown;
    for (const FamilyFigure& figure : kFamilyFigures)
        if (Switched(settings, figure))
            shown.push_back(&figure);
    if (Switched(settings, kNoteFigure))
        shown.push_back(&kNoteFigure);
    m_families.Refill([&](CTableDrawer& drawer) {
        CTableHeader& name = drawer.AddColumn(ColumnCaption(2), kNameColumn, COLUMN_TEXT);
        std::vector<CTableHeader*> headers;
        for (const Figure* figure : shown)
            headers.push_back(
                &drawer.AddColumn(ColumnCaption(figure->caption), figure->column,
                                  figure->kind == CellKind::Text ? COLUMN_TEXT : COLUMN_INTEGER));
        drawer.LayoutColumns();
        std::vector<CellColumn> columns;
        for (const Figure* figure : shown)
            columns.push_back(CellColumnOf(*figure));
        for (std::size_t i = 0; i < m_rows.size(); ++i) {
            const Family& family = m_rows[i];
            // The id is the index in m_rows plus 1, so a row finds its family by id wherever it
            // stands in the grid: id 3 is m_rows[2].
            auto row = drawer.CreateRow(static_cast<int>(i) + 1, ROW_FAMILY);
            row->AddCell(name, family.name);
            for (std::size_t c = 0; c < shown.size(); ++c) {
                const Figure& figure = *shown[c];
                std::u16string text;
                // This test must come first. The note is a plain Figure, and the cast to
                // FamilyFigure in the next branch is valid only for entries of kFamilyFigures.
                if (figure.column == kNoteColumn)
                    text = {};
                else if (family.prefilled) {
                    int InspectInfo::*member = static_cast<const FamilyFigure&>(figure).member;
                    const int number = family.base.*member;
                    text = figure.kind == CellKind::Choice ? CCellGridWindow::ChoiceText(columns[c], number)
                                                           : text::FromInt(number);
                }
                row->AddCell(*headers[c], std::move(text));
            }
            drawer.AppendRow(std::move(row));
        }
        m_families.SetCellColumns(std::move(columns));
    });
    // Comes after the refill, because the hives shown depend on the row now selected.
    FillHives();
}

// Builds the hive grid from the texts kept in m_rows, so figures typed for a family are there
// again when the user returns to it. With no row selected, the label is empty and the grid has
// columns but no rows.
void CYardRoundView::FillHives() {
    const TableRow* selected = m_families.SelectedRow();
    m_shownHivesOf = selected ? selected->id : 0;
    const Family* family = FamilyOfRow(m_shownHivesOf);
    m_hivesLabel.SetText(family ? FormatFormText(text_id::kRoundHivesOf, family->name, {})
                                : std::u16string());
    CRecordViewSettings settings;
    // Holds indexes into Hive::figures. With only open brood switched off it is 0, 1, 3, 4, so the
    // third figure column shows figures[3], the sealed brood.
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < std::size(kHiveFigureTable); ++i)
        if (Switched(settings, kHiveFigureTable[i]))
            shown.push_back(i);
    m_hives.Refill([&](CTableDrawer& drawer) {
        CTableHeader& name = drawer.AddColumn(ColumnCaption(17), kHiveNameColumn, COLUMN_TEXT);
        std::vector<CTableHeader*> headers;
        std::vector<CellColumn> columns;
        for (std::size_t i : shown) {
            headers.push_back(&drawer.AddColumn(ColumnCaption(kHiveFigureTable[i].caption),
                                                kHiveFigureTable[i].column, COLUMN_INTEGER));
            columns.push_back(CellColumnOf(kHiveFigureTable[i]));
        }
        drawer.LayoutColumns();
        if (family)
            for (std::size_t h = 0; h < family->hives.size(); ++h) {
                auto row = drawer.CreateRow(static_cast<int>(h) + 1, ROW_INSPECTION);
                row->AddCell(name, family->hives[h].name);
                for (std::size_t c = 0; c < shown.size(); ++c)
                    row->AddCell(*headers[c], family->hives[h].figures[shown[c]]);
                drawer.AppendRow(std::move(row));
            }
        m_hives.SetCellColumns(std::move(columns));
    });
}

// Turns a row id back into its entry, or nullptr for 0 and ids past the end. The pointer holds
// only until Load rebuilds m_rows.
CYardRoundView::Family* CYardRoundView::FamilyOfRow(int rowId) {
    if (rowId < 1 || rowId > static_cast<int>(m_rows.size()))
        return nullptr;
    return &m_rows[static_cast<std::size_t>(rowId) - 1];
}

// Hive row ids start at 1 again for each family, so the id means something only together with
// m_shownHivesOf.
void CYardRoundView::TakeHiveCell(int hiveRowId) {
    Family* family = FamilyOfRow(m_shownHivesOf);
    if (!family || hiveRowId < 1 || hiveRowId > static_cast<int>(family->hives.size()))
        return;
    Hive& hive = family->hives[static_cast<std::size_t>(hiveRowId) - 1];
    // Copies each figure the row has a cell for, not just the changed one. A hidden figure has no
    // cell and keeps the text Load gave it.
    for (const auto& row : m_hives.Grid().Drawer().Rows())
        if (row->id == hiveRowId)
            for (std::size_t i = 0; i < std::size(kHiveFigureTable); ++i)
                if (row->CellOf(kHiveFigureTable[i].column))
                    hive.figures[i] = m_hives.CellValue(*row, kHiveFigureTable[i].column);
    // One changed hive figure is enough for the whole family to be saved, with all its hives.
    family->touched = true;
}

// Goes through the grid's rows, not m_rows, so the result follows the order on screen. ShowRefusal
// counts the same way, and an index into this result names the right family only while both agree.
std::vector<RoundInspection> CYardRoundView::TouchedInspections() const {
    CRecordViewSettings settings;
    // One date serves every inspection of the round. Writing it out and reading it back leaves
    // only what the written form holds.
    const std::int64_t date = ParseDate(FormatDate(m_date.Exists() ? m_date.GetTime() : Now()));
    std::vector<RoundInspection> inspections;
    for (const auto& row : const_cast<CCellGridWindow&>(m_families).Grid().Drawer().Rows()) {
        const Family& family = m_rows[static_cast<std::size_t>(row->id) - 1];
        if (!family.touched)
            continue;
        RoundInspection round;
        // Begins with the base so that figures without a column keep their value from it. Shown
        // figures then replace theirs: a wax cell the user emptied stores 0, while a hidden wax
        // column stores what Load copied.
        round.inspect = family.base;
        round.inspect.date = date;
        for (const FamilyFigure& figure : kFamilyFigures)
            if (row->CellOf(figure.column))
                round.inspect.*figure.member = StoredNumber(m_families.CellValue(*row, figure.column));
        if (row->CellOf(kNoteColumn))
            round.inspect.note = m_families.CellValue(*row, kNoteColumn);
        // The indexes follow kHiveFigureTable and the order in which Load fills the figures;
        // changing one of the three means changing all.
        for (const Hive& hive : family.hives) {
            InspectHousingInfo housing;
            housing.id_housing = hive.id_housing;
            housing.name = hive.name;
            housing.honey = StoredNumber(hive.figures[0]);
            housing.brood = StoredNumber(hive.figures[1]);
            housing.open_brood = StoredNumber(hive.figures[2]);
            housing.close_brood = StoredNumber(hive.figures[3]);
            housing.goods_honey = StoredNumber(hive.figures[4]);
            round.housings.push_back(std::move(housing));
        }
        inspections.push_back(std::move(round));
    }
    return inspections;
}

// Checks touched families only and stops at the first fault, with the cursor put on the cell to
// correct. Values that were prefilled and left alone are checked too once their family is touched.
bool CYardRoundView::FiguresFit() {
    CRecordViewSettings settings;
    for (const auto& row : m_families.Grid().Drawer().Rows()) {
        const Family& family = m_rows[static_cast<std::size_t>(row->id) - 1];
        if (!family.touched)
            continue;
        const auto& columns = m_families.Grid().Drawer().Headers();
        // Column 0 is the family's name and takes no typing. The cursor counts from the first
        // figure, so a fault in column 3 moves it to 2.
        for (std::size_t c = 1; c < columns.size(); ++c) {
            const int id = columns[c]->id;
            const Figure* figure = id == kNoteColumn ? &kNoteFigure : nullptr;
            for (const FamilyFigure& f : kFamilyFigures)
                if (f.column == id)
                    figure = &f;
            if (!figure)
                continue;
            if (const std::u16string fault = FaultOf(*figure, m_families.CellValue(*row, id), family.name);
                !fault.empty()) {
                platform::MessageBox(this, fault, LanguageText(text_id::kYardRound),
                                     platform::MB_OK | platform::MB_ICONWARNING);
                m_families.MoveCursor(row->id, static_cast<int>(c) - 1);
                m_families.SetFocus();
                return false;
            }
        }
        // Read from m_rows, because the hive grid holds just one family's hives and the fault may
        // be in another's.
        for (std::size_t h = 0; h < family.hives.size(); ++h)
            for (std::size_t i = 0; i < std::size(kHiveFigureTable); ++i) {
                // A figure the settings hide gives back what it was given, as in the forms.
                if (!Switched(settings, kHiveFigureTable[i]))
                    continue;
                const std::u16string where = family.name + u", " + family.hives[h].name;
                if (const std::u16string fault =
                        FaultOf(kHiveFigureTable[i], family.hives[h].figures[i], where);
                    !fault.empty()) {
                    platform::MessageBox(this, fault, LanguageText(text_id::kYardRound),
                                         platform::MB_OK | platform::MB_ICONWARNING);
                    // The family is selected before the hive, since the hive grid lists only the
                    // selected family's hives.
                    m_families.MoveCursor(row->id, m_families.CursorColumn());
                    int shownBefore = 0;
                    // The hive grid's cursor counts visible figures only. A fault in sealed brood,
                    // index 3, lies at cursor column 2 when open brood is hidden and at 3 when it
                    // is shown.
                    for (std::size_t j = 0; j < i; ++j)
                        shownBefore += Switched(settings, kHiveFigureTable[j]) ? 1 : 0;
                    m_hives.MoveCursor(static_cast<int>(h) + 1, shownBefore);
                    m_hives.SetFocus();
                    return false;
                }
            }
    }
    return true;
}

void CYardRoundView::SaveRound() {
    // Text still open in a cell has to be committed before the checks and the collecting, which
    // both read committed values.
    m_families.CommitTyping();
    m_hives.CommitTyping();
    if (!FiguresFit())
        return;
    // Collected only after the check, because StoredNumber turns text into a number without
    // reporting what doesn't fit.
    const std::vector<RoundInspection> inspections = TouchedInspections();
    if (inspections.empty()) {
        platform::MessageBox(this, LanguageText(text_id::kRoundNothingTyped),
                             LanguageText(text_id::kYardRound),
                             platform::MB_OK | platform::MB_ICONINFORMATION);
        return;
    }
    // A family deleted while the round was open gets nothing: the round is refused by its name.
    const auto families = GetPointFamilyModel()->GetFamilies();
    // The loop ends before anything is stored, so one missing family holds back the whole round
    // and the typed figures stay in the grids.
    for (std::size_t i = 0; i < inspections.size(); ++i)
        if (families.count(inspections[i].inspect.id_family) == 0)
            return ShowRefusal(i);
    const RoundSaveResult result = StoreYardRound(inspections);
    if (result.stored) {
        // The journal is told by a posted message, so this method can finish before the journal
        // navigates. The view stays open when storing fails, and the user can correct and save
        // again.
        if (platform::Window* journal = FindJournalWindow())
            journal->PostMsg(UM_NAVIGATE, NAV_NONE, 0);
        return;
    }
    // The connection has said why the statement failed; this says whose inspection it was.
    if (result.failedAt)
        ShowRefusal(*result.failedAt);
}

// The index counts touched families in grid order. With rows 2 and 5 touched, index 1 names row 5.
void CYardRoundView::ShowRefusal(std::size_t touchedIndex) {
    std::size_t seen = 0;
    for (const auto& row : m_families.Grid().Drawer().Rows()) {
        const Family& family = m_rows[static_cast<std::size_t>(row->id) - 1];
        // The count goes up only for touched rows, because an untouched one ends the condition
        // before seen is reached.
        if (!family.touched || seen++ != touchedIndex)
            continue;
        platform::MessageBox(this, FormatFormText(text_id::kRoundRowRefused, family.name, {}),
                             LanguageText(text_id::kYardRound), platform::MB_OK | platform::MB_ICONWARNING);
        m_families.MoveCursor(row->id, m_families.CursorColumn());
        m_families.SetFocus();
        return;
    }
}

// The first argument says which button or grid sent the message; for the grid messages the second
// is a row id.
std::intptr_t CYardRoundView::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case UM_BUTTON_PRESSED:
        // Cancelling stores nothing and asks nothing: it only sends the journal the same
        // navigation as a finished save.
        if (first == kSaveButton)
            SaveRound();
        else if (first == kCancelButton)
            if (platform::Window* journal = FindJournalWindow())
                journal->PostMsg(UM_NAVIGATE, NAV_NONE, 0);
        return 0;
    case UM_GRID_CELL_CHANGED:
        if (first == kFamilyGridId) {
            // Marking is enough here, since the typed value stays in the family grid until
            // TouchedInspections reads it.
            if (Family* family = FamilyOfRow(static_cast<int>(second)))
                family->touched = true;
        } else if (first == kHiveGridId) {
            TakeHiveCell(static_cast<int>(second));
        }
        return 0;
    case UM_GRID_SELCHANGE:
        // A move within the same row leaves the hive grid as it is; FillHives notes the new row
        // id, which this test compares with next time.
        if (first == kFamilyGridId && second != m_shownHivesOf)
            FillHives();
        return 0;
    default:
        return CEmptyViewJournal::OnMessage(message, first, second);
    }
}

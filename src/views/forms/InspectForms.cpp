// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/InspectForms.h"

#include "Database/operations/UserFieldValues.h"
#include "core/Clock.h"
#include "core/Date.h"
#include "core/Text.h"
#include "grid/editor/EditItem.h"
#include "grid/editor/SectionItem.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/InspectModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "settings/store/ViewSettings.h"
#include "views/dialogs/AddHousingDialog.h"
#include "views/forms/InspectRanges.h"
#include "views/journal/Navigation.h"
#include "visual/LanguageText.h"

#include <set>

namespace {
// Builds, fills and saves the inspection forms, made of fixed rows and one block of rows per
// housing. m_blocks says which housings the form shows, while their figures live in the rows and
// in Values() under ids made from the block's number, so the two must change together. LoadInspect
// fills both from a stored inspection, AddRows builds the rows from m_blocks, and Store gathers
// rows and blocks again. The add and repeat forms take RecordId() as a family, the change form as
// an inspection.
constexpr int kQueenStates = 4;
constexpr int kDiseases = 33;

using namespace inspect_range;

// Offsets count from the shared caption base and are unrelated to row ids: the date is row 2 but
// Caption(12).
TextId Caption(int offset) {
    return text_id::kColumnBase + static_cast<TextId>(offset);
}
} // namespace

CAddChangeInspectView::CAddChangeInspectView(NavigationState* state, FormKind kind)
    : CAddChangeView(state, std::move(kind)) {}

Owned<ISetting> CAddChangeInspectView::Switches() {
    return Owned<ISetting>(new CRecordViewSettings());
}

void CAddChangeInspectView::AddRows() {
    AddEdit(kDateRow, Caption(12), EDIT_DATE);
    AddNumber(kFrameRow, Caption(4), kFrames);
    AddNumber(kStrengthRow, Caption(5), kStrength);
    AddList(kQueenRow, Caption(10), 0, kQueenStates, text_id::kQueenFlagBase);
    AddNumber(kWaxRow, Caption(8), kFoundation, u"check_give_wox");
    AddNumber(kAmbrosiaRow, Caption(13), kBeeBread, u"check_ambrosia");
    AddNumber(kEvacuationRow, Caption(14), kKilograms, u"check_pump_honey");
    AddNumber(kDietingRow, Caption(15), kKilograms, u"check_feeding");
    AddList(kDiseaseRow, Caption(16), 0, kDiseases, text_id::kDiseaseBase, u"check_diseases");
    AddNote(kNoteRow, Caption(1), u"check_note");
    auto section = std::make_unique<CSectionItem>(LanguageText(text_id::kInspectionHousings), kHousingsRow,
                                                  &FormWindow());
    section->AttachButton(LanguageText(text_id::kAdd));
    Form().AddItem(std::move(section));
    AddUserFieldRows(USER_FIELDS_INSPECTION, kUserFieldRow);
    // Blocks count from 1 because block 0 would get the ids 0 to 5, which overlap the fixed rows
    // from kDateRow on.
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        AddBlock(static_cast<int>(i) + 1, m_blocks[i]);
}

void CAddChangeInspectView::AddBlock(int n, const HousingBlock& block) {
    // A stored housing shows its name of now; one renamed or gone keeps the name it had.
    std::u16string name = block.name;
    // Id 0 has no stored housing to look up, and an empty name from the model counts as gone; both
    // keep the block's own name.
    if (block.id_housing != 0)
        if (const HousingInfo housing = GetHousingModel()->GetHousing(block.id_housing);
            !housing.name.empty())
            name = housing.name;
    auto section = std::make_unique<CSectionItem>(name, BlockRow(n, 0), &FormWindow());
    section->AttachButton(LanguageText(text_id::kDelete));
    Form().AddItem(std::move(section));
    AddNumber(BlockRow(n, kBlockHoney), Caption(6), kKilograms);
    AddNumber(BlockRow(n, kBlockBrood), Caption(7), kBroodFrames);
    AddNumber(BlockRow(n, kBlockOpenBrood), Caption(18), kBroodFrames, u"check_open_brood");
    AddNumber(BlockRow(n, kBlockSealedBrood), Caption(19), kBroodFrames, u"check_seal_brood");
    AddNumber(BlockRow(n, kBlockGoodsHoney), Caption(20), kKilograms, u"check_good_honey");
}

// A block's section id is an exact multiple of the stride: 512 leaves no remainder and divides to
// 2, so block 2 is removed. The housings row, 12, is no multiple and cannot be mistaken for one.
// Ids that lead to block 0 or past the last block are ignored.
void CAddChangeInspectView::OnSectionButton(int id) {
    if (id == kHousingsRow)
        AddHousingBlock();
    else if (id % kBlockStride == 0 && id / kBlockStride >= 1 &&
             id / kBlockStride <= static_cast<int>(m_blocks.size()))
        RemoveBlock(id / kBlockStride);
}

void CAddChangeInspectView::AddHousingBlock() {
    // A housing has one block in an inspection: the list offers only those it has not.
    std::set<int> taken;
    // Blocks with id 0 name no stored housing, so they add nothing to the set.
    for (const HousingBlock& block : m_blocks)
        if (block.id_housing != 0)
            taken.insert(block.id_housing);
    CAddHousingDialog dialog(std::move(taken));
    const std::optional<ChosenHousing> chosen = dialog.Run(*this);
    if (!chosen)
        return;
    // Goes to the end so that the earlier blocks keep their numbers, and with them the row ids
    // under which their figures stand. That is why the rebuild can start from the rows as they
    // are.
    m_blocks.push_back({chosen->id_housing, chosen->name, chosen->created});
    Rebuild(BuildFrom::Rows);
    // The new block is the last, so the count is its number: as the third block its honey row is 3
    // x 256 + 1 = 769.
    FormWindow().FocusRow(BlockRow(static_cast<int>(m_blocks.size()), kBlockHoney));
    FormWindow().SetFocus();
}

void CAddChangeInspectView::RemoveBlock(int n) {
    // The name comes from the section row, as the user sees it; it can differ from the block's own
    // name when the housing was renamed.
    const std::u16string question =
        LanguageText(text_id::kDeleteQuestion) + u" '" + Form().ItemCaption(BlockRow(n, 0)) + u"'.";
    if (platform::MessageBox(this, question, LanguageText(text_id::kDeleteHousing),
                             platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    // Must come before the shift: the rebuild below starts from Values(), so figures typed but not
    // yet captured would be lost.
    CaptureValues();
    // The blocks after it move up one place, their typed values with them.
    auto& values = Values();
    // Counted before the erase, so it still includes the block being removed.
    const int count = static_cast<int>(m_blocks.size());
    // With three blocks and n = 2, the first pass copies rows 768 to 773 onto 512 to 517 and the
    // second erases 768 to 773. Without the erase the old last block's figures would linger under
    // ids that the next added block gets.
    for (int later = n; later <= count; ++later)
        for (int row = 0; row <= kBlockGoodsHoney; ++row) {
            if (later < count)
                values[BlockRow(later, row)] = values[BlockRow(later + 1, row)];
            else
                values.erase(BlockRow(later, row));
        }
    // Block n sits at index n - 1.
    m_blocks.erase(m_blocks.begin() + (n - 1));
    // The rows on screen still have the old numbering, so building from them instead of the values
    // would undo the shift.
    Rebuild(BuildFrom::Values);
    FormWindow().SetFocus();
}

// The family has no row of its own, so each Store passes in its id.
InspectInfo CAddChangeInspectView::RowsAsInspect(int id_family) const {
    InspectInfo inspect;
    inspect.id_family = id_family;
    inspect.date = ParseDate(RowValue(kDateRow));
    inspect.frame = RowNumber(kFrameRow);
    inspect.strength = RowNumber(kStrengthRow);
    inspect.is_queen_bee = RowNumber(kQueenRow);
    inspect.wax = RowNumber(kWaxRow);
    inspect.ambrosia = RowNumber(kAmbrosiaRow);
    inspect.evacuation = RowNumber(kEvacuationRow);
    inspect.dieting = RowNumber(kDietingRow);
    inspect.disease = RowNumber(kDiseaseRow);
    inspect.note = RowValue(kNoteRow);
    return inspect;
}

// Gives one entry per block in the order of m_blocks, skipping none. NewHousings refers to these
// entries by index, so a filter or another order here would attach new housings to the wrong
// figures.
std::vector<InspectHousingInfo> CAddChangeInspectView::RowsAsHousings() const {
    std::vector<InspectHousingInfo> housings;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        InspectHousingInfo housing;
        housing.name = m_blocks[i].name;
        housing.id_housing = m_blocks[i].id_housing;
        housing.honey = RowNumber(BlockRow(n, kBlockHoney));
        housing.brood = RowNumber(BlockRow(n, kBlockBrood));
        housing.open_brood = RowNumber(BlockRow(n, kBlockOpenBrood));
        housing.close_brood = RowNumber(BlockRow(n, kBlockSealedBrood));
        housing.goods_honey = RowNumber(BlockRow(n, kBlockGoodsHoney));
        housings.push_back(housing);
    }
    return housings;
}

std::vector<NewHousing> CAddChangeInspectView::NewHousings() const {
    std::vector<NewHousing> created;
    // The index is the place among all blocks, not among the new ones: with the blocks stored,
    // new, stored, new the list gets the indexes 1 and 3.
    for (std::size_t i = 0; i < m_blocks.size(); ++i)
        if (m_blocks[i].created)
            created.push_back({i, *m_blocks[i].created});
    return created;
}

CAddInspectView::CAddInspectView(NavigationState* state)
    : CAddInspectView(state, {NAV_ADD_INSPECT,
                              11,
                              false,
                              text_id::kAddInspection,
                              {EVENT_HOUSINGS_CHANGED, EVENT_INSPECTION_VIEW_SETTINGS}}) {}

// Lets CRepeatInspectView pass its own form kind and still inherit Store and RecordExists.
CAddInspectView::CAddInspectView(NavigationState* state, FormKind kind)
    : CAddChangeInspectView(state, std::move(kind)) {}

// The repeat form uses this too, so its copy is stored as a new inspection and the one it came
// from stays as it was.
ChangeResult CAddInspectView::Store() {
    // The record id of the add form is the family's.
    return StoredIf(GetInspectModel()->AddInspect(RowsAsHousings(), UserFieldValuesOfRows(),
                                                  RowsAsInspect(RecordId()), NewHousings()));
}

CChangeInspectView::CChangeInspectView(NavigationState* state)
    : CAddChangeInspectView(state, {NAV_CHANGE_INSPECT,
                                    12,
                                    false,
                                    text_id::kChangeInspection,
                                    {EVENT_HOUSINGS_CHANGED, EVENT_INSPECTION_VIEW_SETTINGS}}) {}

// Reads only from the model and writes to Values() and m_blocks, so the repeat form can use it
// with another inspection's id than its record id.
void CAddChangeInspectView::LoadInspect(int id_journal) {
    const InspectInfo inspect = GetInspectModel()->GetInspect(id_journal);
    auto& values = Values();
    values[kDateRow] = FormatDate(inspect.date);
    for (const auto& [row, number] :
         {std::pair{kFrameRow, inspect.frame}, std::pair{kStrengthRow, inspect.strength},
          std::pair{kQueenRow, inspect.is_queen_bee}, std::pair{kWaxRow, inspect.wax},
          std::pair{kAmbrosiaRow, inspect.ambrosia}, std::pair{kEvacuationRow, inspect.evacuation},
          std::pair{kDietingRow, inspect.dieting}, std::pair{kDiseaseRow, inspect.disease}})
        values[row] = text::FromInt(number);
    values[kNoteRow] = inspect.note;
    LoadUserValues(USER_FIELDS_INSPECTION, inspect.id_record);
    std::vector<HousingBlock> blocks;
    // The number is taken before the push, so the first housing is block 1 and its figures land
    // under the ids that AddBlock will give its rows. The created part stays empty, since a save
    // must not create these housings again.
    for (const InspectHousingInfo& housing : GetInspectModel()->GetInspectHousings(id_journal)) {
        const int n = static_cast<int>(blocks.size()) + 1;
        blocks.push_back({housing.id_housing, housing.name, {}});
        for (const auto& [row, number] :
             {std::pair{kBlockHoney, housing.honey}, std::pair{kBlockBrood, housing.brood},
              std::pair{kBlockOpenBrood, housing.open_brood},
              std::pair{kBlockSealedBrood, housing.close_brood},
              std::pair{kBlockGoodsHoney, housing.goods_honey}})
            values[BlockRow(n, row)] = text::FromInt(number);
    }
    SetBlocks(std::move(blocks));
}

CRepeatInspectView::CRepeatInspectView(NavigationState* state)
    : CAddInspectView(state, {NAV_REPEAT_INSPECT,
                              VIEW_REPEAT_INSPECT,
                              false,
                              text_id::kRepeatInspection,
                              {EVENT_HOUSINGS_CHANGED, EVENT_INSPECTION_VIEW_SETTINGS}}) {}

void CRepeatInspectView::LoadValues() {
    // A family without an inspection (the menu and the toolbar offer none) starts as a plain new one.
    if (const int latest = GetInspectModel()->LatestInspectionOf(RecordId()))
        LoadInspect(latest);
    else
        SetBlocks({});
    // Date and note are set after LoadInspect, which would otherwise put the old ones back. Both
    // lines also run for a family without an inspection.
    Values()[kDateRow] = FormatDate(Now());
    Values()[kNoteRow].clear();
}

void CChangeInspectView::LoadValues() {
    LoadInspect(RecordId());
}

// Finds the inspection's family first and then looks for the record id among that family's
// inspections. The answer rests on that list, not on what GetInspect returned.
bool CChangeInspectView::RecordExists() const {
    const CInspectModel& inspections = *GetInspectModel();
    return inspections.GetInspectionsOfFamily(inspections.GetInspect(RecordId()).id_family)
               .count(RecordId()) != 0;
}

ChangeResult CChangeInspectView::Store() {
    // The form cannot move an inspection to another family, so the stored family id is read again
    // and passed back.
    const int id_family = GetInspectModel()->GetInspect(RecordId()).id_family;
    return GetInspectModel()->UpdateInspect(UserFieldValuesOfRows(), RecordId(), RowsAsHousings(),
                                            RowsAsInspect(id_family), NewHousings());
}

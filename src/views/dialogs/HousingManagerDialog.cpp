// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/dialogs/HousingManagerDialog.h"

#include "core/CaseFold.h"
#include "journal/stores/HousingModel.h"
#include "journal/stores/PointFamilyModel.h"
#include "platform/MessageBox.h"
#include "views/dialogs/HousingDialog.h"
#include "views/journal/TreeItemData.h"
#include "views/journal/UndoCommands.h"
#include "views/journal/ViewMessages.h"
#include "visual/LanguageText.h"

#include <algorithm>
#include <vector>

namespace {
constexpr std::uint32_t kCaptionText = 8832;
constexpr std::uint32_t kDetailsText = 8836;
constexpr std::uint32_t kDeleteQuestionText = 8208;
constexpr std::uint32_t kDeleteCaptionText = 8460;

// Orders a copy of the records by name without regard to case. The map hands them over in id order
// and the sort is stable, so names that fold alike stay in id order: 3 "Beta", 5 "alpha", 9
// "ALPHA" come out as 5, 9, 3.
template <class Info> std::vector<std::pair<int, Info>> ByName(const std::map<int, Info>& records) {
    std::vector<std::pair<int, Info>> sorted(records.begin(), records.end());
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        return FoldCase(a.second.name) < FoldCase(b.second.name);
    });
    return sorted;
}
} // namespace

int CHousingManagerDialog::Run(platform::Window* owner) {
    return DoModal(owner, LanguageText(kCaptionText), 306, 198);
}

// The controls must exist before the lists are filled and the details shown: those steps reach the
// buttons and fields with at(), which throws for an id that CreateControls has not put in the
// maps.
void CHousingManagerDialog::OnInitDialog() {
    AddUndoKeys(*this);
    CreateControls();
    Refill();
    ShowDetails(0);
}

void CHousingManagerDialog::CreateControls() {
    using namespace platform;
    constexpr unsigned kTab = WS_VISIBLE | WS_TABSTOP;
    m_search.Create(*this, DialogRect(7, 7, 108, 14), kSearchId, kTab | WS_BORDER | ES_AUTOHSCROLL);
    // LBS_SORT lets the list place each row itself, so a row's index says nothing about the order
    // in which it was added. Code that needs the housing reads the row's item data.
    m_free.Create(*this, DialogRect(7, 23, 108, 105), kFreeListId,
                  kTab | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_SORT);
    m_families.Create(*this, DialogRect(144, 7, 102, 121), kFamilyTreeId,
                      kTab | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS);
    m_group.Create(*this, DialogRect(7, 135, 186, 56), kDetailsGroupId, WS_VISIBLE,
                   LanguageText(kDetailsText));
    struct ButtonPlace {
        int id;
        Rect rect;
        std::u16string text;
    };
    const ButtonPlace buttons[] = {
        {IDOK, DialogRect(249, 7, 50, 14), LanguageText(4)},
        {kGiveId, DialogRect(120, 46, 20, 14), u">"},
        {kFreeId, DialogRect(120, 66, 20, 14), u"<"},
        {kNewId, DialogRect(197, 138, 50, 14), LanguageText(6)},
        {kChangeId, DialogRect(197, 155, 50, 14), LanguageText(8)},
        {kDeleteId, DialogRect(197, 173, 50, 14), LanguageText(7)},
    };
    for (const ButtonPlace& place : buttons) {
        // operator[] creates the button inside the map. Map entries keep their address as more are
        // added, so a control created here stays where it is.
        Button& button = m_buttons[place.id];
        button.Create(*this, place.rect, place.id, kTab, place.text);
        button.SetFont(DialogFont());
    }
    // These three arrays run in parallel, one entry per detail row: i = 1 puts label 4610 and the
    // field kHousingTypeId at height 162. The labels take ids 1020 to 1022, just below kNameId.
    const std::uint32_t labels[] = {8209, 4610, 4611};
    const int tops[] = {149, 162, 175};
    const int fields[] = {kNameId, kHousingTypeId, kFrameTypeId};
    for (int i = 0; i < 3; ++i) {
        m_labels[i].Create(*this, DialogRect(14, tops[i], 91, 8), 1020 + i, WS_VISIBLE,
                           LanguageText(labels[i]));
        m_labels[i].SetFont(DialogFont());
        Edit& field = m_details[fields[i]];
        field.Create(*this, DialogRect(109, tops[i], 83, 12), fields[i],
                     WS_VISIBLE | WS_BORDER | ES_READONLY | ES_AUTOHSCROLL);
        field.SetFont(DialogFont());
    }
    for (NativeControl* control :
         std::initializer_list<NativeControl*>{&m_search, &m_free, &m_families, &m_group})
        control->SetFont(DialogFont());
}

int CHousingManagerDialog::SelectedFreeHousing() const {
    const int index = m_free.GetCurSel();
    return index >= 0 ? static_cast<int>(m_free.GetItemData(index)) : 0;
}

int CHousingManagerDialog::SelectedTreeHousing() const {
    const TreeItemKey key = TreeItemKeyOf(m_families.GetItemData(m_families.GetSelectedItem()));
    // Families and housings are numbered separately, so an id alone is ambiguous. The kind
    // decides, and a selected family counts as no housing.
    return key.kind == kHousingItem ? key.id : 0;
}

int CHousingManagerDialog::SelectedFamily() const {
    const platform::TreeItem item = m_families.GetSelectedItem();
    if (item == 0)
        return 0;
    const TreeItemKey key = TreeItemKeyOf(m_families.GetItemData(item));
    if (key.kind == kFamilyItem)
        return key.id;
    // The tree has two levels, so a housing's parent item is the family that owns it.
    return key.kind == kHousingItem ? TreeItemKeyOf(m_families.GetItemData(m_families.GetParentItem(item))).id
                                    : 0;
}

// Selections are remembered as ids, before the lists are emptied, because indexes and tree items
// do not survive the refill. A housing that moved or was deleted is simply not found again. The
// details are left alone, so callers follow up with ShowDetails where these may have changed.
void CHousingManagerDialog::Refill() {
    const int free = SelectedFreeHousing();
    const TreeItemKey treeKey = TreeItemKeyOf(m_families.GetItemData(m_families.GetSelectedItem()));
    FillFreeList();
    FillFamilyTree();
    SelectFree(free);
    if (treeKey.id != 0)
        SelectInTree(treeKey.kind, treeKey.id);
    UpdateButtons();
}

void CHousingManagerDialog::FillFreeList() {
    m_free.ResetContent();
    // Family 0 stands for the free housings. The id is attached at the index AddString returns,
    // which is where sorting put the row.
    for (const auto& [id, housing] : GetHousingModel()->GetHousingsOfFamily(0))
        m_free.SetItemData(m_free.AddString(housing.name), id);
}

void CHousingManagerDialog::FillFamilyTree() {
    m_families.DeleteAllItems();
    const CHousingModel& housings = *GetHousingModel();
    for (const auto& [id_family, family] : ByName(GetPointFamilyModel()->GetFamilies())) {
        const platform::TreeItem item = m_families.InsertItem(family.name, platform::TVI_ROOT,
                                                              MakeTreeItemData({kFamilyItem, id_family}));
        for (const auto& [id_housing, housing] : ByName(housings.GetHousingsOfFamily(id_family)))
            m_families.InsertItem(housing.name, item, MakeTreeItemData({kHousingItem, id_housing}));
    }
}

void CHousingManagerDialog::SelectFree(int id_housing) {
    for (int index = 0; index < m_free.GetCount(); ++index)
        if (m_free.GetItemData(index) == id_housing) {
            m_free.SetCurSel(index);
            return;
        }
}

void CHousingManagerDialog::SelectInTree(int kind, int id) {
    // Kind and id are compared as one packed value, so looking for housing 4 does not stop at
    // family 4.
    const std::intptr_t wanted = MakeTreeItemData({kind, id});
    for (platform::TreeItem family = m_families.GetChildItem(platform::TVI_ROOT); family != 0;
         family = m_families.GetNextSiblingItem(family)) {
        if (m_families.GetItemData(family) == wanted) {
            m_families.SelectItem(family);
            return;
        }
        for (platform::TreeItem housing = m_families.GetChildItem(family); housing != 0;
             housing = m_families.GetNextSiblingItem(housing))
            if (m_families.GetItemData(housing) == wanted) {
                m_families.Expand(family);
                m_families.SelectItem(housing);
                return;
            }
    }
}

void CHousingManagerDialog::ShowDetails(int id_housing) {
    const CHousingModel& store = *GetHousingModel();
    const HousingInfo housing = store.GetHousing(id_housing);
    // Set before UpdateButtons runs below, since change and delete are enabled from it.
    m_shown = id_housing;
    const bool shown = id_housing != 0;
    m_details.at(kNameId).SetText(shown ? housing.name : u"");
    m_details.at(kHousingTypeId).SetText(shown ? store.GetTypeName(false, housing.type_housing) : u"");
    m_details.at(kFrameTypeId).SetText(shown ? store.GetTypeName(true, housing.type_frame) : u"");
    UpdateButtons();
}

// Change and delete follow the housing shown, whichever side it was picked on, while the two move
// buttons follow the selections. With a free housing selected and then a family clicked, nothing
// is shown, so change and delete go grey, but ">" becomes available.
void CHousingManagerDialog::UpdateButtons() {
    m_buttons.at(kChangeId).Enable(m_shown != 0);
    m_buttons.at(kDeleteId).Enable(m_shown != 0);
    m_buttons.at(kGiveId).Enable(SelectedFreeHousing() != 0 && SelectedFamily() != 0);
    m_buttons.at(kFreeId).Enable(SelectedTreeHousing() != 0);
}

void CHousingManagerDialog::OnSearch() {
    const std::u16string typed = FoldCase(m_search.GetText());
    // Every name starts with an empty text, so without this return clearing the search would jump
    // to the first row.
    if (typed.empty())
        return;
    // Takes the first match in list order: with "Alpha", "Bern" and "Beta", typing "be" selects
    // "Bern". When nothing matches, the selection and details stay as they were.
    for (int index = 0; index < m_free.GetCount(); ++index)
        if (FoldCase(m_free.GetItemText(index)).starts_with(typed)) {
            m_free.SetCurSel(index);
            ShowDetails(static_cast<int>(m_free.GetItemData(index)));
            return;
        }
}

void CHousingManagerDialog::OnCommand(int id, int code, platform::Window* from) {
    // Undo commands get the first look at the id; the switch sees only what they did not take.
    if (RunUndoCommand(id))
        return;
    switch (id) {
    case kSearchId:
        if (code == platform::CN_CHANGE)
            OnSearch();
        return;
    case kFreeListId:
        if (code == platform::CN_SELCHANGE)
            ShowDetails(SelectedFreeHousing());
        return;
    case kFamilyTreeId:
        if (code == platform::CN_SELCHANGE)
            ShowDetails(SelectedTreeHousing());
        return;
    case kGiveId:
        return GiveToFamily();
    case kFreeId:
        return MakeFree();
    case kNewId:
        return NewHousing();
    case kChangeId:
        return ChangeHousing();
    case kDeleteId:
        return DeleteHousing();
    case platform::IDOK: // Enter (after a search, say): the manager has no OK, only Close
        return;
    default:
        platform::Dialog::OnCommand(id, code, from);
    }
}

std::intptr_t CHousingManagerDialog::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message != UM_REFILL_VIEW)
        return platform::Dialog::OnMessage(message, first, second);
    // A refill message that is not due is still consumed, without touching the lists.
    if (m_reload.Due()) {
        m_reload.Refilled();
        Refill();
        // The housing shown may be gone after the reload, in which case the details are emptied;
        // otherwise they are read again.
        ShowDetails(GetHousingModel()->GetHousings().count(m_shown) != 0 ? m_shown : 0);
    }
    return 0;
}

void CHousingManagerDialog::NewHousing() {
    CHousingDialog dialog;
    if (dialog.Run(this) != platform::IDOK)
        return;
    HousingInfo housing = dialog.Result();
    housing.id_family = 0; // a new housing starts free
    const int id = GetHousingModel()->AddHousing(housing);
    // The new housing has no row until the list is filled again, so it can be selected only
    // afterwards.
    Refill();
    SelectFree(id);
    ShowDetails(id);
}

void CHousingManagerDialog::ChangeHousing() {
    // The id is kept from before the modal dialog, so the update goes to the housing the dialog
    // was opened for even if m_shown changes meanwhile.
    const int id = m_shown;
    CHousingDialog dialog(id);
    // The id is tested first, so with nothing shown the dialog is never opened.
    if (id == 0 || dialog.Run(this) != platform::IDOK)
        return;
    GetHousingModel()->UpdateHousing(id, dialog.Result());
    Refill();
    ShowDetails(id);
}

void CHousingManagerDialog::DeleteHousing() {
    const int id = m_shown;
    if (id == 0)
        return;
    const std::u16string question =
        LanguageText(kDeleteQuestionText) + u" '" + GetHousingModel()->GetHousing(id).name + u"'.";
    if (platform::MessageBox(this, question, LanguageText(kDeleteCaptionText),
                             platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    GetHousingModel()->DeleteHousing(id);
    // Clears m_shown before the refill, which ends by setting the buttons from it and from the
    // selections that remain.
    ShowDetails(0);
    Refill();
}

void CHousingManagerDialog::GiveToFamily() {
    const int id = SelectedFreeHousing();
    // A selected housing also names its family: with free housing 12 in the list and a housing of
    // family 3 in the tree, 12 moves to family 3.
    const int family = SelectedFamily();
    if (id == 0 || family == 0)
        return;
    GetHousingModel()->MoveHousing(id, family);
    Refill();
    // Refill has put the tree back on its earlier selection; this moves it to the housing just
    // given, opening its family.
    SelectInTree(kHousingItem, id);
    ShowDetails(id);
}

void CHousingManagerDialog::MakeFree() {
    const int id = SelectedTreeHousing();
    if (id == 0)
        return;
    // Moving to family 0 takes the housing out of the tree, so the refill cannot restore the
    // tree's selection, and the housing is selected in the free list instead.
    GetHousingModel()->MoveHousing(id, 0);
    Refill();
    SelectFree(id);
    ShowDetails(id);
}

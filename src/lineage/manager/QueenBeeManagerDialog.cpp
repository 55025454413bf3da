// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/manager/QueenBeeManagerDialog.h"

#include "journal/stores/QueenBeeModel.h"
#include "lineage/manager/QueenBeeTree.h"
#include "lineage/pages/LineagePage.h"
#include "platform/MessageBox.h"
#include "platform/PopupMenu.h"
#include "views/journal/UndoCommands.h"
#include "views/journal/ViewMessages.h"
#include "views/print/PrintMenus.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {
// Runs a modal dialog with a searchable tree of queen bees and two page areas, the left for
// lineage and the right for details. Each area either shows a queen bee or holds an editing page,
// and m_leftType and m_rightType say which. A change of mode replaces the page first and then
// swaps the buttons, whose state depends on the new page. The tree's selection flows to the pages
// through OnSelection, and a successful save refills the tree and selects again.
constexpr std::uint32_t kCaptionText = 9228;
constexpr std::uint32_t kDeleteQuestionText = 8208;
constexpr std::uint32_t kDeleteCaptionText = 8457;

// x and width are in dialog units. Buttons of alternate modes share a place, such as kAddId and
// kSaveId at 345, so just one of the two sets may be visible at a time.
struct ButtonPlace {
    int id;
    int x;
    int width;
    std::uint32_t textId;
    bool follows; // stands right of the button before it, which may push it along
};
// Along the bottom, below the pages; the close button stands alone at the top right.
constexpr ButtonPlace kButtons[] = {
    {CQueenBeeManagerDialog::kChangeFamilyId, 127, 62, 9229, false},
    {CQueenBeeManagerDialog::kChangeMotherId, 193, 75, 9230, true},
    {CQueenBeeManagerDialog::kApplyLineageId, 128, 50, 2, false},
    {CQueenBeeManagerDialog::kCancelLineageId, 183, 50, 1, true},
    {CQueenBeeManagerDialog::kAddId, 345, 50, 14, false},
    {CQueenBeeManagerDialog::kChangeId, 399, 50, 8, true},
    {CQueenBeeManagerDialog::kDeleteId, 453, 50, 7, true},
    {CQueenBeeManagerDialog::kPedigreeId, 507, 50, 13572, true},
    {CQueenBeeManagerDialog::kSaveId, 345, 50, 2, false},
    {CQueenBeeManagerDialog::kCancelId, 399, 50, 1, true},
};
// Room a button's frame takes beside its text.
constexpr int kButtonPadding = 12;

// The page areas are placed in pixels; the rows of the dialog-unit layout below them follow their
// bottom, so that they stay clear of the pages whatever the dialog font's height.
constexpr int kGap = 7;
// In pixels, like the page areas, and so not to be passed through DialogRect again.
int ButtonTop() {
    return CDialogWnd::kLeftArea.bottom + kGap;
}
int ButtonHeight() {
    return platform::Dialog::DialogRect(0, 0, 0, 14).Height();
}

// A pick of another kind gives 0, the id that stands for no queen bee in the pages and in
// UpdateButtons.
int QueenBeeOf(TreePick pick) {
    return pick.kind == PICK_QUEEN_BEE ? pick.id : 0;
}
} // namespace

// The pages were created on this dialog, so they go while its other members still exist. After Run
// they are already gone and this does nothing.
CQueenBeeManagerDialog::~CQueenBeeManagerDialog() {
    m_left.reset();
    m_right.reset();
}

int CQueenBeeManagerDialog::Run(platform::Window* owner) {
    const int bottom = ButtonTop() + ButtonHeight() + kGap;
    const int unitHeight = DialogFont().Height();
    // DoModal takes dialog units, and a vertical unit is an eighth of the font height, so the
    // pixel height is converted and rounded up. With a bottom of 501 and a font height of 16,
    // (4008 + 15) / 16 gives 251 units, or 502 pixels; rounding down would give 500 and cut off a
    // pixel.
    const int result =
        DoModal(owner, LanguageText(kCaptionText), 625, (bottom * 8 + unitHeight - 1) / unitHeight);
    m_left.reset();
    m_right.reset();
    return result;
}

TreePick CQueenBeeManagerDialog::Selection() const {
    return PickOf(m_tree, m_tree.GetSelectedItem());
}

void CQueenBeeManagerDialog::OnInitDialog() {
    AddUndoKeys(*this);
    using namespace platform;
    m_search.Create(*this, DialogRect(7, 7, 115, 14), kSearchId,
                    WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL);
    // Only the left, top and right of this rectangle are used. The bottom comes from the button
    // row, so the tree ends level with the buttons whatever the font.
    const platform::Rect tree = DialogRect(7, 24, 115, 231);
    m_tree.Create(*this, {tree.left, tree.top, tree.right, ButtonTop() + ButtonHeight()}, kTreeId,
                  WS_VISIBLE | WS_TABSTOP | WS_BORDER | TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT |
                      TVS_SHOWSELALWAYS);
    m_search.SetFont(DialogFont());
    m_tree.SetFont(DialogFont());
    CreateButtons();
    // Both pages must exist before Select, which hands them the selection without a null check.
    // CreateButtons ran while they were still null, which UpdateButtons allows for.
    m_left = CreatePage(PAGE_LINEAGE, *this);
    m_right = CreatePage(PAGE_DETAILS, *this);
    FillQueenBeeTree(m_tree);
    Select(m_preset);
}

void CQueenBeeManagerDialog::CreateButtons() {
    using namespace platform;
    const auto create = [&](int id, const Rect& rect, std::uint32_t textId) {
        // This makes the map entry. Other methods reach buttons with at(), which throws for an id
        // that was not created here.
        Button& button = m_buttons[id];
        button.Create(*this, rect, id, WS_VISIBLE | WS_TABSTOP, LanguageText(textId));
        button.SetFont(DialogFont());
    };
    create(kCloseId, DialogRect(568, 7, 50, 14), 4);
    // A button is widened to its text (a long translation); the buttons beside it move along.
    int previousRight = 0;
    for (const ButtonPlace& place : kButtons) {
        const Rect units = DialogRect(place.x, 0, place.width, 14);
        // If the button before ends at pixel 300 and this one's own place is 290, it starts at
        // 304. A button that does not follow goes back to its own place, which starts a new group
        // or the alternate set.
        const int left = place.follows ? std::max(units.left, previousRight + 4) : units.left;
        const int width =
            std::max(units.Width(), DialogFont().Measure(LanguageText(place.textId)).width + kButtonPadding);
        create(place.id, RectOfSize(left, ButtonTop(), width, ButtonHeight()), place.textId);
        previousRight = left + width;
    }
    // The dialog opens with both areas showing, so the buttons of the editing modes start hidden.
    ShowButtons({kChangeFamilyId, kChangeMotherId, kAddId, kChangeId, kDeleteId, kPedigreeId},
                {kApplyLineageId, kCancelLineageId, kSaveId, kCancelId});
}

// A button named in neither list keeps its state, which lets the left and right areas switch
// independently. Call this after ShowLeft or ShowRight, because the closing UpdateButtons reads
// the page and its type.
void CQueenBeeManagerDialog::ShowButtons(std::initializer_list<int> shown,
                                         std::initializer_list<int> hidden) {
    for (int id : shown)
        m_buttons.at(id).Show(true);
    for (int id : hidden)
        m_buttons.at(id).Show(false);
    UpdateButtons();
}

// Buttons that act on a queen bee need a page showing one, with an id other than 0. Save and apply
// need an editing page that says it can be applied, so this has to run again whenever a page's id
// or input changes.
void CQueenBeeManagerDialog::UpdateButtons() {
    const bool showing = m_rightType == PAGE_DETAILS && m_right && m_right->GetId() != 0;
    m_buttons.at(kChangeId).Enable(showing);
    m_buttons.at(kDeleteId).Enable(showing);
    m_buttons.at(kPedigreeId).Enable(showing);
    const bool lineage = m_leftType == PAGE_LINEAGE && m_left && m_left->GetId() != 0;
    m_buttons.at(kChangeFamilyId).Enable(lineage);
    m_buttons.at(kChangeMotherId).Enable(lineage);
    m_buttons.at(kApplyLineageId).Enable(m_leftType != PAGE_LINEAGE && m_left && m_left->CanApply());
    m_buttons.at(kSaveId).Enable(m_rightType != PAGE_DETAILS && m_right && m_right->CanApply());
}

void CQueenBeeManagerDialog::ShowLeft(int type, int id_queen_bee, TreePick pick) {
    // The old page is destroyed before the new one is built. Assigning directly would have both in
    // the same area for a moment.
    m_left.reset();
    m_left = CreatePage(type, *this);
    m_leftType = type;
    m_left->SetId(id_queen_bee);
    m_left->SetParam(pick);
}

// The counterpart of ShowLeft, with the same order. An id of 0 opens a page for a queen bee not
// yet recorded.
void CQueenBeeManagerDialog::ShowRight(int type, int id_queen_bee, TreePick pick) {
    m_right.reset();
    m_right = CreatePage(type, *this);
    m_rightType = type;
    m_right->SetId(id_queen_bee);
    m_right->SetParam(pick);
}

void CQueenBeeManagerDialog::Select(TreePick pick) {
    platform::TreeItem item = pick.kind != PICK_NONE ? FindPick(m_tree, pick) : 0;
    // A pick that is empty or no longer in the tree falls back to the first top-level item. In an
    // empty tree nothing is selected, but OnSelection still runs and clears the pages.
    if (item == 0)
        item = m_tree.GetChildItem(platform::TVI_ROOT);
    if (item != 0)
        SelectShown(m_tree, item);
    OnSelection();
}

void CQueenBeeManagerDialog::OnSelection() {
    const TreePick pick = Selection();
    // An editing page on the left keeps the queen bee it was opened for and receives the selection
    // only as a parameter. That is how a click in the tree can choose a mother without changing
    // whose mother is being set.
    if (m_leftType == PAGE_LINEAGE)
        m_left->SetId(QueenBeeOf(pick));
    m_left->SetParam(pick);
    // The change page is left out on purpose of both branches: moving through the tree does not
    // touch what is being typed there.
    if (m_rightType == PAGE_DETAILS)
        m_right->SetId(QueenBeeOf(pick));
    else if (m_rightType == PAGE_ADD_QUEEN_BEE)
        m_right->SetParam(pick);
    UpdateButtons();
}

void CQueenBeeManagerDialog::OnSearch() {
    const int found = GetQueenBeeModel()->FindQueenBeeByPrefix(m_search.GetText());
    // Without a match the selection stays where it was, so typing on does not lose the queen bee
    // shown.
    if (found == 0)
        return;
    if (const platform::TreeItem item = FindPick(m_tree, {PICK_QUEEN_BEE, found})) {
        SelectShown(m_tree, item);
        OnSelection();
    }
}

// The place to keep is passed as a pick, not as a tree item, because it has to be found anew among
// the refilled items.
void CQueenBeeManagerDialog::Refill(TreePick keep) {
    FillQueenBeeTree(m_tree);
    Select(keep);
}

void CQueenBeeManagerDialog::OnCommand(int id, int code, platform::Window* from) {
    // Undo and redo come before the dialog's own ids, and a command handled there goes no further.
    if (RunUndoCommand(id))
        return;
    switch (id) {
    case kSearchId:
        if (code == platform::CN_CHANGE)
            OnSearch();
        return;
    case kTreeId:
        if (code == platform::CN_SELCHANGE)
            OnSelection();
        return;
    case CDialogWnd::kRightAreaId: // the name on the add or change page
        UpdateButtons();
        return;
    case kCloseId:
        EndDialog(0);
        return;
    case kAddId:
        return AddQueenBee();
    case kChangeId:
        return ChangeQueenBee();
    case kDeleteId:
        return DeleteQueenBee();
    case kPedigreeId:
        return OfferPedigree();
    case kSaveId:
        return ApplyRight();
    case kCancelId:
        return BackToDetails();
    case kChangeFamilyId:
        return ChangeLineage(PAGE_CHANGE_FAMILY);
    case kChangeMotherId:
        return ChangeLineage(PAGE_CHANGE_MOTHER);
    case kApplyLineageId:
        return ApplyLeft();
    case kCancelLineageId:
        return BackToLineage();
    case platform::IDOK: // Enter (after a search, say): the manager has no OK, only Close
        return;
    default:
        platform::Dialog::OnCommand(id, code, from);
    }
}

std::intptr_t CQueenBeeManagerDialog::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message == UM_REFILL_VIEW) {
        if (m_reload.Due()) {
            m_reload.Refilled();
            OnJournalReloaded();
        }
        return 0;
    }
    // A box of the lineage was clicked: its queen bee's details show on the right.
    if (message == platform::WM_NOTIFY && platform::LowWord(first) == CDialogWnd::kLeftAreaId &&
        platform::HighWord(first) == CLineagePage::kNodeClicked) {
        if (m_rightType == PAGE_DETAILS) {
            // Only the details change; the tree keeps its selection. The queen bee shown may
            // therefore differ from the one selected, which is why changing, deleting and the
            // pedigree take the id from the right page. While an add or change page is open the
            // click is ignored, so its input stays.
            m_right->SetId(static_cast<int>(second));
            UpdateButtons();
        }
        return 0;
    }
    return platform::Dialog::OnMessage(message, first, second);
}

// The pedigree of the queen bee shown, printed or as PDF, from a menu under its button.
void CQueenBeeManagerDialog::OfferPedigree() {
    const int id_queen_bee = m_right ? m_right->GetId() : 0;
    if (id_queen_bee == 0)
        return;
    platform::PopupMenu menu;
    AppendPedigreeItems(menu);
    platform::Button& button = m_buttons.at(kPedigreeId);
    // The point (0, height) of the button is its lower left corner, turned into screen coordinates
    // for the menu.
    const int chosen = menu.TrackPopup(button, button.ClientToScreen({0, button.GetClientRect().Height()}));
    RunPedigreeCommand(chosen, *this, id_queen_bee);
}

void CQueenBeeManagerDialog::OnJournalReloaded() {
    const auto stands = [queenBees = GetQueenBeeModel()->GetQueenBees()](int id) {
        return queenBees.count(id) != 0;
    };
    // An editing page whose queen bee has gone from the journal is closed, since it has nothing
    // left to save to. An add page has no record yet and stays open.
    if (m_rightType == PAGE_CHANGE_QUEEN_BEE && !stands(m_right->GetId()))
        BackToDetails();
    if (m_leftType != PAGE_LINEAGE && !stands(m_left->GetId()))
        BackToLineage();
    // This comes last because the pages just reopened took their id from the old tree, which may
    // still name a deleted queen bee. Refilling selects again and corrects them.
    Refill(Selection());
}

void CQueenBeeManagerDialog::AddQueenBee() {
    ShowRight(PAGE_ADD_QUEEN_BEE, 0, Selection());
    ShowButtons({kSaveId, kCancelId}, {kAddId, kChangeId, kDeleteId, kPedigreeId});
}

void CQueenBeeManagerDialog::ChangeQueenBee() {
    const int shown = m_right->GetId();
    if (shown == 0)
        return;
    // The pick names the queen bee shown, not the tree's selection, so that id and parameter
    // agree.
    ShowRight(PAGE_CHANGE_QUEEN_BEE, shown, {PICK_QUEEN_BEE, shown});
    ShowButtons({kSaveId, kCancelId}, {kAddId, kChangeId, kDeleteId, kPedigreeId});
}

void CQueenBeeManagerDialog::DeleteQueenBee() {
    const int shown = m_right->GetId();
    if (shown == 0)
        return;
    const std::u16string question =
        LanguageText(kDeleteQuestionText) + u" '" + GetQueenBeeModel()->GetQueenBee(shown).name + u"'.";
    if (platform::MessageBox(this, question, LanguageText(kDeleteCaptionText),
                             platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    // Read before the deletion and the refill. If the details show 12 while the tree has 7
    // selected, 7 stays selected after 12 is deleted; if 12 was selected herself, the empty pick
    // leads to the first item.
    const TreePick keep = Selection();
    GetQueenBeeModel()->DeleteQueenBee(shown);
    Refill(keep.kind == PICK_QUEEN_BEE && keep.id == shown ? TreePick{} : keep);
}

void CQueenBeeManagerDialog::ApplyRight() {
    // A save the journal refused keeps the page as typed (the connection has said why).
    if (!m_right->CanApply() || !m_right->Apply())
        return;
    // The id and the type must be read before BackToDetails, which destroys this page and sets the
    // type back.
    const int added = m_rightType == PAGE_ADD_QUEEN_BEE ? m_right->GetId() : 0; // her new id
    BackToDetails();
    // The new or renamed queen bee takes her place in the tree; a new one is selected and shown.
    Refill(added != 0 ? TreePick{PICK_QUEEN_BEE, added} : Selection());
}

void CQueenBeeManagerDialog::BackToDetails() {
    // What is shown next follows the tree, not the queen bee just edited, so cancelling a change
    // begun from a lineage box returns to the selected one.
    ShowRight(PAGE_DETAILS, QueenBeeOf(Selection()), Selection());
    ShowButtons({kAddId, kChangeId, kDeleteId, kPedigreeId}, {kSaveId, kCancelId});
}

void CQueenBeeManagerDialog::ChangeLineage(int type) {
    // Taken before ShowLeft destroys the page that holds it.
    const int remembered = m_left->GetId();
    if (remembered == 0)
        return;
    // The family page starts from her own colony; the mother page from what the tree has selected.
    const TreePick pick = type == PAGE_CHANGE_FAMILY ? TreePick{PICK_QUEEN_BEE, remembered} : Selection();
    ShowLeft(type, remembered, pick);
    ShowButtons({kApplyLineageId, kCancelLineageId}, {kChangeFamilyId, kChangeMotherId});
}

void CQueenBeeManagerDialog::ApplyLeft() {
    // A change the journal refused keeps the page as picked (a message has said why).
    if (!m_left->CanApply() || !m_left->Apply())
        return;
    // The lineage page has to be back before the refill, because OnSelection gives an id only to a
    // page of that type.
    BackToLineage();
    Refill(Selection());
}

void CQueenBeeManagerDialog::BackToLineage() {
    // Drops the editing page with whatever was picked on it; cancelling needs no other step, as
    // only Apply saves.
    ShowLeft(PAGE_LINEAGE, QueenBeeOf(Selection()), Selection());
    ShowButtons({kChangeFamilyId, kChangeMotherId}, {kApplyLineageId, kCancelLineageId});
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/pages/QueenEditPage.h"

#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "lineage/pages/PagePaint.h"
#include "lineage/pages/QueenDetailsPage.h"
#include "platform/Canvas.h"
#include "platform/Dialog.h"
#include "views/forms/FormTexts.h"

namespace {
// Runs the form for a queen bee in two modes. Open creates the controls and has to come before
// SetId, SetParam and Apply, which read or fill them. In Change mode SetId loads her record into
// the controls and Apply writes them back; in Add mode SetParam collects the picked colony and
// mother, and Apply creates a new queen bee from these and the controls. PaintPage draws the
// labels at fixed coordinates that have to match the controls placed by Open.
constexpr int kFieldLeft = 122;
constexpr int kMargin = 5;
constexpr unsigned kChild = platform::WS_VISIBLE | platform::WS_TABSTOP;

// The label of each row, and where the row ends.
struct RowLabel {
    int textId;
    int bottom;
};
// Each bottom equals that of the row's control in Open or lies 2 below it: the name field ends at
// 50 like its label, the breed field at 105 with its label at 107. Move both together.
constexpr RowLabel kRowLabels[] = {{9225, 50},  {9220, 77},  {9221, 107},
                                   {9226, 130}, {9222, 155}, {9227, 230}};
} // namespace

bool CQueenEditPage::Open(platform::Window& parent) {
    // The base class opens the page first, because the controls below become its children and
    // their right edge comes from its client area.
    if (!CDialogWnd::Open(parent))
        return false;
    const int right = GetClientRect().right - kMargin;
    const auto field = [&](int top, int bottom) { return platform::Rect{kFieldLeft, top, right, bottom}; };
    m_name.Create(*this, field(30, 50), kNameId, kChild | platform::WS_BORDER | platform::ES_AUTOHSCROLL);
    m_date.Create(*this, field(55, 77), kDateId, kChild);
    m_breed.Create(*this, field(83, 105), kBreedId, kChild | platform::CBS_DROPDOWNLIST);
    // The breeds go in by number and the list has no sorting style, so a list index below
    // kBreedCount is the breed itself. SetId and Apply both rely on this.
    for (int breed = 0; breed < kBreedCount; ++breed)
        m_breed.AddString(BreedText(breed));
    m_breed.SetCurSel(0);
    m_alive.Create(*this, {kFieldLeft, 113, kFieldLeft + 15, 128}, kAliveId, kChild, u"");
    m_alive.SetCheck(true);
    m_fert.Create(*this, field(135, 155), kFertId, kChild | platform::WS_BORDER | platform::ES_AUTOHSCROLL);
    m_description.Create(*this, field(160, 230), kDescriptionId,
                         kChild | platform::WS_BORDER | platform::WS_VSCROLL | platform::ES_MULTILINE);
    for (platform::NativeControl* control : std::initializer_list<platform::NativeControl*>{
             &m_name, &m_date, &m_breed, &m_alive, &m_fert, &m_description})
        control->SetFont(platform::Dialog::DialogFont());
    // The two boxes exist in Add mode alone, so code that touches them has to check the mode
    // first, as SetParam and Apply do.
    if (m_mode == Mode::Add) {
        m_takeFamily.Create(*this, {5, 235, 20, 250}, kTakeFamilyId, kChild, u"");
        m_takeMother.Create(*this, {5, 280, 20, 295}, kTakeMotherId, kChild, u"");
    }
    m_name.SetFocus(); // the name is typed first
    return true;
}

void CQueenEditPage::SetId(int id_queen_bee) {
    if (m_mode == Mode::Change) {
        const QueenBeeInfo queen = GetQueenBeeModel()->GetQueenBee(id_queen_bee);
        m_name.SetText(queen.name);
        m_description.SetText(queen.description);
        m_fert.SetText(queen.fert);
        m_storedDate = queen.date;
        // Each loaded queen bee starts with an untouched date, so a day picked for the previous
        // one is not written to her.
        m_dateChanged = false;
        if (queen.date != 0)
            m_date.SetTime(queen.date);
        // A breed the list does not offer stays hers, as a choice after the others, unless one is picked.
        const bool listed = queen.breed >= 0 && queen.breed < kBreedCount;
        if (!listed && m_breed.GetCount() == kBreedCount)
            m_breed.AddString(UnlistedChoiceText(queen.breed));
        m_unlistedBreed = listed ? 0 : queen.breed;
        m_breed.SetCurSel(listed ? queen.breed : kBreedCount);
        m_alive.SetCheck(!queen.is_dead);
    }
    CDialogWnd::SetId(id_queen_bee);
}

void CQueenEditPage::SetParam(TreePick pick) {
    // Picking a colony keeps the mother picked earlier and the other way round; a pick of another
    // kind clears both.
    if (pick.kind == PICK_FAMILY)
        m_pickedFamily = pick.id;
    else if (pick.kind == PICK_QUEEN_BEE)
        m_pickedMother = pick.id;
    else
        m_pickedFamily = m_pickedMother = 0;
    // The colony's box follows the pick until it is clicked. The mother's box is not ticked here,
    // so a picked mother counts only once the user ticks it.
    if (m_mode == Mode::Add && !m_familyBoxSet)
        m_takeFamily.SetCheck(m_pickedFamily != 0);
    CDialogWnd::SetParam(pick);
}

bool CQueenEditPage::CanApply() const {
    // Reads the control itself, so the answer is right after every keystroke without a copy to
    // keep up to date.
    return !m_name.GetText().empty();
}

void CQueenEditPage::OnCommand(int id, int code, platform::Window*) {
    if (id == kTakeFamilyId && code == platform::CN_CLICKED)
        m_familyBoxSet = true;
    if (id == kDateId && code == platform::CN_DATECHANGE)
        m_dateChanged = true;
    // The dialog gets this as a change of the page: the command carries kRightAreaId and the
    // page's own pointer instead of the name field's. Without a parent nothing is sent.
    if (id == kNameId && code == platform::CN_CHANGE)
        if (platform::Window* dialog = GetParent())
            dialog->SendMsg(platform::WM_COMMAND, platform::MakeParam(kRightAreaId, platform::CN_CHANGE),
                            reinterpret_cast<std::intptr_t>(static_cast<platform::Window*>(this)));
}

bool CQueenEditPage::Apply() {
    if (!CanApply())
        return false;
    CQueenBeeModel& store = *GetQueenBeeModel();
    // A negative selection, meaning that nothing is chosen, becomes breed 0.
    const int picked = std::max(0, m_breed.GetCurSel());
    // Index 34, just after the listed breeds, stands for the stored breed the list does not offer:
    // a queen bee of breed 40 is shown at index 34 and written back as 40.
    const int breed = picked < kBreedCount ? picked : m_unlistedBreed;
    const bool dead = !m_alive.GetCheck();
    if (m_mode == Mode::Change) {
        // With id 0 no queen bee is shown, so there is nothing to change.
        if (m_id == 0)
            return false;
        // Her stored date unless the user picked another day: the picker cannot show "no date" (0) and
        // shows today instead.
        const std::int64_t date = m_dateChanged ? m_date.GetTime() : m_storedDate;
        return store.ChangeQueenBee(m_id, m_name.GetText(), m_description.GetText(), m_fert.GetText(), date,
                                    dead, breed) == ChangeResult::Stored;
    }
    // A pick counts only while its box is ticked; otherwise 0 is passed, the same value as for no
    // pick.
    const int family = m_takeFamily.GetCheck() ? m_pickedFamily : 0;
    const int mother = m_takeMother.GetCheck() ? m_pickedMother : 0;
    const int added = store.AddQueenBee(m_fert.GetText(), m_name.GetText(), m_description.GetText(),
                                        m_date.GetTime(), dead, breed, family, mother);
    // Id 0 from the store means nothing was added, and the page keeps the id it had.
    if (added == 0)
        return false;
    m_id = added; // the page's queen bee from now on
    return true;
}

void CQueenEditPage::PaintPage(platform::Canvas& canvas, const platform::Rect& area) {
    using namespace page_paint;
    const bool add = m_mode == Mode::Add;
    DrawCentredLine(canvas, PageText(add ? 8458 : 8459), TitleFont(),
                    {area.left, area.top, area.right, area.top + 25});
    canvas.SetFont(platform::Dialog::DialogFont());
    canvas.SetTextColor(platform::Rgb(0, 0, 0));
    canvas.SetBackTransparent(true);
    // The rows ignore the area's origin and use the controls' coordinates, each label 20 high and
    // ending 4 short of the fields.
    for (const RowLabel& label : kRowLabels)
        canvas.DrawText(PageText(label.textId) + u":",
                        platform::Rect{kMargin, label.bottom - 20, kFieldLeft - 4, label.bottom},
                        platform::DT_LEFT | platform::DT_BOTTOM | platform::DT_SINGLELINE |
                            platform::DT_NOPREFIX);
    if (!add)
        return;
    // Text starts at 25 to clear the box, which spans 5 to 20. With top 235 the label covers 235
    // to 250, level with its box, and the value 252 to 277, ending before the mother's row at 280.
    // The font is set on every call because the value before was drawn in another one.
    const auto picked = [&](int label, int top, const std::u16string& value) {
        canvas.SetFont(platform::Dialog::DialogFont());
        canvas.DrawText(PageText(label) + u":", platform::Rect{25, top, area.right - kMargin, top + 15},
                        platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE |
                            platform::DT_NOPREFIX);
        DrawWrapped(canvas, value, PickedFont(), {25, top + 17, area.right - kMargin, top + 42},
                    platform::DT_LEFT);
    };
    // The pick is shown whether or not its box is ticked; without one a text takes its place.
    const std::u16string family =
        m_pickedFamily != 0 ? GetPointFamilyModel()->GetFamily(m_pickedFamily).name : PageText(9235);
    const std::u16string mother =
        m_pickedMother != 0 ? GetQueenBeeModel()->GetQueenBee(m_pickedMother).name : PageText(9236);
    picked(9234, 235, family);
    picked(9233, 280, mother);
    DrawHint(canvas, PageText(text_id::kPickMotherHint), {25, 325, area.right - kMargin, area.bottom});
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "lineage/pages/LineageChangePage.h"

#include "journal/stores/PointFamilyModel.h"
#include "journal/stores/QueenBeeModel.h"
#include "language/TextIds.h"
#include "lineage/pages/PagePaint.h"
#include "platform/Canvas.h"

#include <algorithm>

namespace {
// Prepares, checks and writes a change of family or mother for one queen bee. SetId loads her name
// and current relations as text, SetParam turns the tree's pick into new ids, and CanApply judges
// those ids for both Apply and the painted refusal. An id of 0 stands for no family or no mother
// and is shown as a text of its own.
std::u16string NameOr(const std::u16string& name, int id, int noneText) {
    return id != 0 ? name : PageText(noneText);
}
std::u16string FamilyName(int id_family, int noneText) {
    return NameOr(GetPointFamilyModel()->GetFamily(id_family).name, id_family, noneText);
}
std::u16string QueenBeeName(int id_queen_bee, int noneText) {
    return NameOr(GetQueenBeeModel()->GetQueenBee(id_queen_bee).name, id_queen_bee, noneText);
}
} // namespace

void CLineageChangePage::SetId(int id_queen_bee) {
    // The names are copied for painting, so after a change in the store they stay as they were
    // until SetId runs again.
    const QueenBeeInfo queen = GetQueenBeeModel()->GetQueenBee(id_queen_bee);
    m_name = queen.name;
    m_currentMother = QueenBeeName(queen.id_parent, 9236);
    m_currentFamily = FamilyName(queen.id_family, 9235);
    CDialogWnd::SetId(id_queen_bee);
}

void CLineageChangePage::SetParam(TreePick pick) {
    // Tells a picked queen bee without a family, which gives family 0, from a point or no pick,
    // which also leaves 0 but must not be applied in family mode.
    m_picked = pick.kind == PICK_FAMILY || pick.kind == PICK_QUEEN_BEE;
    m_newFamily = 0;
    m_newMother = 0;
    if (pick.kind == PICK_FAMILY)
        m_newFamily = pick.id;
    else if (pick.kind == PICK_QUEEN_BEE) {
        m_newMother = pick.id;
        // Picking a queen bee also means her family: queen bee 12 of family 4 gives mother 12 and
        // family 4, and the page's mode decides which one is used.
        m_newFamily = GetQueenBeeModel()->GetQueenBee(pick.id).id_family;
    }
    CDialogWnd::SetParam(pick);
}

bool CLineageChangePage::CanApply() const {
    if (m_mode == Mode::Family)
        return m_picked;
    // The candidate comes first and the queen bee shown second: if 8 descends from 5, then 8 is
    // refused as the mother of 5. Mother mode does not look at m_picked.
    return !GetQueenBeeModel()->IsSelfOrDescendant(m_newMother, m_id);
}

bool CLineageChangePage::Apply() {
    // Checked here again, so the rule holds whether or not the caller asked CanApply first.
    if (m_id == 0 || !CanApply())
        return false;
    if (m_mode == Mode::Family)
        return GetQueenBeeModel()->SetQueenBeeFamily(m_id, m_newFamily);
    return GetQueenBeeModel()->SetMother(m_id, m_newMother);
}

void CLineageChangePage::PaintPage(platform::Canvas& canvas, const platform::Rect& area) {
    using namespace page_paint;
    const bool family = m_mode == Mode::Family;
    const int left = area.left + 5;
    const int right = area.right - 5;
    const auto at = [&](int top, int bottom) {
        return platform::Rect{left, area.top + top, right, area.top + bottom};
    };
    // The whole area is offered because the name may wrap the title; the height returned places
    // the rows.
    const int title = DrawWrapped(canvas, PageText(family ? 9229 : 9230) + u" - " + m_name, TitleFont(),
                                  at(0, area.Height()), platform::DT_CENTER);
    // The rows sit below the title's first line; a title that wraps pushes them down.
    const int shift = std::max(0, title - 25);
    const auto row = [&](int label, const std::u16string& value, int labelTop, int valueTop) {
        canvas.SetFont(platform::Font());
        canvas.SetTextColor(platform::Rgb(0, 0, 0));
        canvas.SetBackTransparent(true);
        canvas.DrawText(PageText(label), at(labelTop, labelTop + 20),
                        platform::DT_LEFT | platform::DT_VCENTER | platform::DT_SINGLELINE |
                            platform::DT_NOPREFIX);
        DrawCentredLine(canvas, value, PickedFont(), at(valueTop, valueTop + 20));
    };
    // A title 46 high gives a shift of 21, so this label starts at 46 and its value at 64 below
    // the area's top.
    row(family ? 9237 : 9238, family ? m_currentFamily : m_currentMother, shift + 25, shift + 43);
    row(family ? 9241 : 9242, family ? FamilyName(m_newFamily, 9239) : QueenBeeName(m_newMother, 9240),
        shift + 70, shift + 93);
    if (family)
        return;
    // How a mother is picked, and why the one picked cannot be applied: the dialog only greys its
    // button out.
    int top = area.top + shift + 125;
    // The refusal starts below the hint however many lines that takes: a hint 26 high puts it 36
    // further down.
    top += DrawHint(canvas, PageText(text_id::kPickMotherHint), {left, top, right, area.bottom}) + 10;
    if (!CanApply())
        DrawRefusal(canvas, PageText(text_id::kMotherWouldBeDescendant), {left, top, right, area.bottom});
}

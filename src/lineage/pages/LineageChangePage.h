// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lineage/pages/DialogWnd.h"

// The page that gives the queen bee another colony (family mode) or another mother (mother mode): her
// current one and the one picked in the dialog's tree. A mother that would make her her own ancestor
// cannot be applied.
class CLineageChangePage : public CDialogWnd {
public:
    enum class Mode { Family = 1, Mother = 2 };

    explicit CLineageChangePage(Mode mode) : CDialogWnd(Area::Left), m_mode(mode) {}

    void SetId(int id_queen_bee) override;
    void SetParam(TreePick pick) override;
    bool CanApply() const override;
    bool Apply() override;

    int NewFamily() const { return m_newFamily; }
    int NewMother() const { return m_newMother; }

protected:
    void PaintPage(platform::Canvas& canvas, const platform::Rect& area) override;

private:
    Mode m_mode;
    std::u16string m_name;
    std::u16string m_currentMother;
    std::u16string m_currentFamily;
    int m_newFamily = 0;
    int m_newMother = 0;
    bool m_picked = false;
};

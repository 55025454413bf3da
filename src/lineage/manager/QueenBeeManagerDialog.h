// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "lineage/pages/CreatePage.h"
#include "lineage/pages/DialogWnd.h"
#include "platform/Dialog.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Tree.h"
#include "views/right/BurstRefill.h"

#include <map>

// The queen bee manager: a tree of points, families and queen bees with a search by name, and two page
// areas beside it, the lineage on the left and the details on the right, each with its buttons that swap
// its page for one that changes something. A reload of the journal from the file fills the tree again;
// a page that changes a queen bee no longer in the journal gives way to the viewing page.
class CQueenBeeManagerDialog : public platform::Dialog {
public:
    enum ControlId : int {
        kSearchId = 1031,
        kTreeId = 1032,
        kChangeFamilyId = 1034,
        kChangeMotherId = 1035,
        kAddId = 1037,
        kChangeId = 1038,
        kDeleteId = 1039,
        kSaveId = 1040,
        kCancelId = 1041,
        kCloseId = 1042,
        kApplyLineageId = 1043,
        kCancelLineageId = 1044,
        kPedigreeId = 13572,
    };

    // A preset queen bee wins over a preset family; 0 for none.
    CQueenBeeManagerDialog(int id_family, int id_queen_bee)
        : CQueenBeeManagerDialog(id_queen_bee != 0 ? TreePick{PICK_QUEEN_BEE, id_queen_bee}
                                 : id_family != 0  ? TreePick{PICK_FAMILY, id_family}
                                                   : TreePick{}) {}
    // Opens on the tree item of the point, family or queen bee (none: the first item).
    explicit CQueenBeeManagerDialog(TreePick preset) : m_preset(preset) {}
    ~CQueenBeeManagerDialog() override;

    int Run(platform::Window* owner);

    platform::Edit& Search() { return m_search; }
    platform::Tree& Tree() { return m_tree; }
    platform::Button& ButtonOf(int id) { return m_buttons.at(id); }
    IDialogWnd* LeftPage() const { return m_left.get(); }
    IDialogWnd* RightPage() const { return m_right.get(); }
    int LeftType() const { return m_leftType; }
    int RightType() const { return m_rightType; }
    TreePick Selection() const;

protected:
    void OnInitDialog() override;
    void OnCommand(int id, int code, platform::Window* from) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    void CreateButtons();
    void ShowLeft(int type, int id_queen_bee, TreePick pick);
    void ShowRight(int type, int id_queen_bee, TreePick pick);
    void ShowButtons(std::initializer_list<int> shown, std::initializer_list<int> hidden);
    // Passes the tree's selection to both pages.
    void OnSelection();
    void OnSearch();
    void Select(TreePick pick);
    // Fills the tree again and selects the same entry (or the first item).
    void Refill(TreePick keep);
    void UpdateButtons();

    void AddQueenBee();
    void ChangeQueenBee();
    void DeleteQueenBee();
    void OfferPedigree();
    void ApplyRight();
    void BackToDetails();
    void ChangeLineage(int type);
    void ApplyLeft();
    void BackToLineage();
    void OnJournalReloaded();

    TreePick m_preset;
    platform::Edit m_search;
    platform::Tree m_tree;
    std::map<int, platform::Button> m_buttons;
    Owned<IDialogWnd> m_left;
    Owned<IDialogWnd> m_right;
    int m_leftType = PAGE_LINEAGE;
    int m_rightType = PAGE_DETAILS;
    CBurstRefill m_reload{*this, {}};
};

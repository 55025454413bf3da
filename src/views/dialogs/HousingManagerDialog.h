// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Dialog.h"
#include "platform/controls/Button.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Static.h"
#include "platform/controls/Tree.h"
#include "views/right/BurstRefill.h"

#include <map>

// Which housings exist and which family owns each: the free housings in a list with a search by name,
// the families with their housings in a tree, ">" and "<" between them, the details of the housing
// selected last, and new, change and delete. Every action is one store command, written at once. A
// reload of the journal from the file fills the lists again.
class CHousingManagerDialog : public platform::Dialog {
public:
    enum ControlId : int {
        kSearchId = 1007,
        kFreeListId = 1012,
        kGiveId = 1013,
        kFreeId = 1014,
        kFamilyTreeId = 1015,
        kDetailsGroupId = 1016,
        kNewId = 1017,
        kChangeId = 1018,
        kDeleteId = 1019,
        kNameId = 1023,
        kHousingTypeId = 1024,
        kFrameTypeId = 1025,
    };
    // Kinds of the tree's items, below the whole id in their data.
    enum TreeKind : int { kFamilyItem = 2, kHousingItem = 5 };

    int Run(platform::Window* owner);

    platform::Edit& Search() { return m_search; }
    platform::ListBox& FreeList() { return m_free; }
    platform::Tree& FamilyTree() { return m_families; }
    platform::Button& ButtonOf(int id) { return m_buttons.at(id); }
    platform::Edit& Detail(int id) { return m_details.at(id); }
    // The housing whose details are shown; 0 for none.
    int ShownHousing() const { return m_shown; }
    // The free housing selected in the list; 0 for none.
    int SelectedFreeHousing() const;

protected:
    void OnInitDialog() override;
    void OnCommand(int id, int code, platform::Window* from) override;
    std::intptr_t OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) override;

private:
    void CreateControls();
    // Fills the list and the tree again, keeping what each had selected when it is still there.
    void Refill();
    void FillFreeList();
    void FillFamilyTree();
    // The family the tree's selection names (a family, or the owner of a housing); 0 for none.
    int SelectedFamily() const;
    int SelectedTreeHousing() const;
    void ShowDetails(int id_housing);
    void UpdateButtons();
    void OnSearch();
    void SelectFree(int id_housing);
    void SelectInTree(int kind, int id);

    void NewHousing();
    void ChangeHousing();
    void DeleteHousing();
    void GiveToFamily();
    void MakeFree();

    platform::Edit m_search;
    platform::ListBox m_free;
    platform::Tree m_families;
    platform::GroupBox m_group;
    std::map<int, platform::Button> m_buttons;
    platform::Static m_labels[3];
    std::map<int, platform::Edit> m_details;
    int m_shown = 0;
    CBurstRefill m_reload{*this, {}};
};

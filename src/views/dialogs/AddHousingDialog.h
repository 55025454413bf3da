// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/HousingModel.h"
#include "platform/Dialog.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Static.h"
#include "platform/controls/TabControl.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The housing an inspection row is for: a stored housing by id, or (id 0) one known by name only, or
// (id 0 with its types) a new housing that the inspection's save stores.
struct ChosenHousing {
    int id_housing = 0;
    std::u16string name;
    std::optional<HousingInfo> created;
};

// Picks the housing of a new housing block of the inspection form, on three pages: a new housing
// (stored as a free housing with the inspection, so a cancelled inspection leaves none behind), an
// existing housing from the list, or a housing without record, known by the name typed. OK is enabled
// on the first and third pages only while a name is typed, on the second only while a housing is
// selected. The list page searches with a text of its own: typing selects the first housing whose name
// begins with the text, none when no name does. The list leaves out the housings the inspection has.
class CAddHousingDialog final : public platform::Dialog {
public:
    explicit CAddHousingDialog(std::set<int> taken = {}) : m_taken(std::move(taken)) {}

    static constexpr int kTabsId = 1011;
    static constexpr int kNameId = 1007;
    static constexpr int kListId = 1012;
    static constexpr int kHousingTypesId = 1013;
    static constexpr int kFrameTypesId = 1014;

    enum Page : int { PAGE_NEW = 0, PAGE_EXISTING = 1, PAGE_UNRECORDED = 2 };

    // Runs the dialog over the owner; the housing chosen, nothing when cancelled.
    std::optional<ChosenHousing> Run(platform::Window& owner);

    platform::TabControl& Tabs() { return m_tabs; }
    platform::Edit& NameEdit() { return m_name; }
    platform::ListBox& List() { return m_list; }
    platform::ComboBox& HousingTypes() { return m_housingTypes; }
    platform::ComboBox& FrameTypes() { return m_frameTypes; }
    platform::Button& OkButton() { return m_ok; }
    platform::Button& CancelButton() { return m_cancel; }
    int CurrentPage() const { return m_page; }

protected:
    void OnInitDialog() override;
    void OnCommand(int id, int code, platform::Window* from) override;

private:
    void ShowPage(int page);
    void DestroyPageControls();
    void FillTypes(platform::ComboBox& list, std::vector<int>& ids, bool frame, const platform::Rect& rect,
                   int id);
    void UpdateOk();
    void SearchList();
    void Accept();

    platform::Button m_ok;
    platform::Button m_cancel;
    platform::TabControl m_tabs;
    platform::Static m_nameLabel;
    platform::Edit m_name;
    // Page controls.
    platform::Static m_housingTypeLabel;
    platform::ComboBox m_housingTypes;
    platform::Static m_frameTypeLabel;
    platform::ComboBox m_frameTypes;
    platform::ListBox m_list;
    std::vector<int> m_housingTypeIds;
    std::vector<int> m_frameTypeIds;

    std::set<int> m_taken;
    // What the name field held on the pages not shown: the name pages share a name, the list page
    // has its search.
    std::u16string m_nameText;
    std::u16string m_searchText;
    int m_page = PAGE_NEW;
    ChosenHousing m_result;
};

#pragma once

#include "platform/Dialog.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/ListBox.h"
#include "platform/controls/Static.h"
#include "platform/controls/TabControl.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The housing an inspection row is for: a stored housing by id, or (id 0) one known by name only.
struct ChosenHousing {
    int id_housing = 0;
    std::u16string name;
};

// Picks the housing of a new housing block of the inspection form, on three pages: a new housing
// (stored as a free housing when OK is pressed), an existing housing from the list, or a housing
// without record, known by the name typed. OK is enabled on the first and third pages only while a
// name is typed; on the second page typing a name selects the first housing whose name it begins.
class CAddHousingDialog final : public platform::Dialog {
public:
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

    int m_page = PAGE_NEW;
    ChosenHousing m_result;
};

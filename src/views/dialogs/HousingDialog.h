// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "journal/stores/HousingModel.h"
#include "platform/Dialog.h"
#include "platform/controls/Button.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Static.h"

#include <map>

// Adds or changes one housing: its name, housing type and frame type. OK is offered once the housing
// has a name.
class CHousingDialog : public platform::Dialog {
public:
    enum ControlId : int {
        kHousingTypeId = 1003,
        kFrameTypeId = 1005,
        kNameLabelId = 1007,
        kHousingTypeLabelId = 1008,
        kFrameTypeLabelId = 1009,
        kNameId = 1010,
    };

    // 0: a new housing; otherwise the housing to change.
    explicit CHousingDialog(int id_housing = 0) : m_id(id_housing) {}

    // IDOK when the user confirmed; the housing is then in Result().
    int Run(platform::Window* owner);
    // Name and types as confirmed; the family is the changed housing's own (0 for a new one).
    const HousingInfo& Result() const { return m_result; }

    platform::Edit& Name() { return m_name; }
    platform::ComboBox& HousingTypes() { return m_housingTypes; }
    platform::ComboBox& FrameTypes() { return m_frameTypes; }
    platform::Window& OkButton() { return m_ok; }

protected:
    void OnInitDialog() override;
    void OnCommand(int id, int code, platform::Window* from) override;

private:
    void FillTypes(platform::ComboBox& list, std::map<int, int>& ids, bool frame, int selected);
    void UpdateOk();

    int m_id;
    HousingInfo m_result;
    platform::Static m_labels[3];
    platform::Edit m_name;
    platform::ComboBox m_housingTypes;
    platform::ComboBox m_frameTypes;
    // List index to type id.
    std::map<int, int> m_housingTypeIds;
    std::map<int, int> m_frameTypeIds;
    platform::Button m_ok;
    platform::Button m_cancel;
};

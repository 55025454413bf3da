// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/dialogs/HousingDialog.h"

#include "platform/MessageBox.h"
#include "views/forms/FormTexts.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {
// Edits the name and the two types of a housing in a modal dialog, a new housing when m_id is 0
// and a stored one otherwise. OnInitDialog copies the housing into m_result and fills the controls
// from it. On OK, OnCommand writes the name and the chosen types over that copy, so its other
// fields keep their values. The code here only reads the housing model; the edited housing stays
// in m_result.
constexpr std::uint32_t kNewCaption = 8210;
constexpr std::uint32_t kChangeCaption = 8211;
constexpr std::uint32_t kNameLabel = 8209;
constexpr std::uint32_t kHousingTypeLabel = 4610;
constexpr std::uint32_t kFrameTypeLabel = 4611;
constexpr std::uint32_t kAddText = 6;
constexpr std::uint32_t kSaveText = 2;
constexpr std::uint32_t kCancelText = 1;
} // namespace

int CHousingDialog::Run(platform::Window* owner) {
    // The dialog's closing code is passed on unchanged, so the caller tells OK from cancel by it.
    return DoModal(owner, LanguageText(m_id == 0 ? kNewCaption : kChangeCaption), 218, 78);
}

void CHousingDialog::OnInitDialog() {
    using namespace platform;
    const HousingInfo housing = m_id != 0 ? GetHousingModel()->GetHousing(m_id) : HousingInfo{};
    m_result = housing;
    struct Label {
        int id;
        int top;
        int width;
        std::uint32_t text;
    };
    const Label labels[] = {{kNameLabelId, 7, 84, kNameLabel},
                            {kHousingTypeLabelId, 24, 85, kHousingTypeLabel},
                            {kFrameTypeLabelId, 42, 86, kFrameTypeLabel}};
    for (int i = 0; i < 3; ++i) {
        m_labels[i].Create(*this, DialogRect(7, labels[i].top, labels[i].width, 12), labels[i].id,
                           WS_VISIBLE | SS_RIGHT, LanguageText(labels[i].text));
        m_labels[i].SetFont(DialogFont());
    }
    m_name.Create(*this, DialogRect(95, 7, 116, 12), kNameId,
                  WS_VISIBLE | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, housing.name);
    // The lists' closed height; they drop down below.
    m_housingTypes.Create(*this, DialogRect(96, 24, 115, 13), kHousingTypeId,
                          WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST);
    m_frameTypes.Create(*this, DialogRect(96, 41, 115, 13), kFrameTypeId,
                        WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST);
    FillTypes(m_housingTypes, m_housingTypeIds, false, housing.type_housing);
    FillTypes(m_frameTypes, m_frameTypeIds, true, housing.type_frame);
    m_ok.Create(*this, DialogRect(46, 57, 50, 14), IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                LanguageText(m_id == 0 ? kAddText : kSaveText));
    m_cancel.Create(*this, DialogRect(121, 57, 50, 14), IDCANCEL, WS_VISIBLE | WS_TABSTOP,
                    LanguageText(kCancelText));
    for (NativeControl* control :
         std::initializer_list<NativeControl*>{&m_name, &m_housingTypes, &m_frameTypes, &m_ok, &m_cancel})
        control->SetFont(DialogFont());
    UpdateOk();
    m_name.SetFocus();
}

void CHousingDialog::FillTypes(platform::ComboBox& list, std::map<int, int>& ids, bool frame, int selected) {
    int selectedIndex = -1;
    for (const auto& [id, name] : GetHousingModel()->GetTypes(frame)) {
        const int index = list.AddString(name);
        // Keyed by the position AddString returns, which is what GetCurSel gives back when OK is
        // pressed.
        ids[index] = id;
        if (id == selected)
            selectedIndex = index;
    }
    // A changed housing keeps a type the lists do not offer (one deleted since, say) unless the user
    // picks another.
    if (selectedIndex < 0 && m_id != 0) {
        selectedIndex = list.AddString(UnlistedChoiceText(selected));
        // Maps the extra entry back to the stored id. With types 4 and 7 offered and 9 stored, the
        // entry lands at position 2 and an untouched list saves 9 again.
        ids[selectedIndex] = selected;
    }
    // A new housing whose type is not listed starts on the first entry, as -1 is raised to 0. An
    // empty list keeps no selection.
    if (list.GetCount() > 0)
        list.SetCurSel(std::max(selectedIndex, 0));
}

void CHousingDialog::UpdateOk() {
    m_ok.Enable(!m_name.GetText().empty());
}

void CHousingDialog::OnCommand(int id, int code, platform::Window* from) {
    if (id == kNameId && code == platform::CN_CHANGE) {
        UpdateOk();
        return;
    }
    if (id == platform::IDOK) {
        // Returning without the base class call keeps the dialog open while the name is empty.
        if (m_name.GetText().empty())
            return;
        m_result.name = m_name.GetText();
        // A position without an entry, such as the negative one of an empty list, gives type 0.
        const auto typeOf = [](const std::map<int, int>& ids, int index) {
            const auto found = ids.find(index);
            return found != ids.end() ? found->second : 0;
        };
        m_result.type_housing = typeOf(m_housingTypeIds, m_housingTypes.GetCurSel());
        m_result.type_frame = typeOf(m_frameTypeIds, m_frameTypes.GetCurSel());
    }
    // The base class sees OK only now, once m_result is complete. Cancel comes here directly and
    // leaves m_result as it was loaded.
    platform::Dialog::OnCommand(id, code, from);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/dialogs/AddHousingDialog.h"

#include "core/CaseFold.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "visual/LanguageText.h"

namespace {
// The dialog's size in dialog units and the places of its controls.
constexpr int kWidthUnits = 278;
constexpr int kHeightUnits = 190;
const platform::Rect kNameLabelRect{15, 40, 320, 55};
const platform::Rect kNameRect{15, 55, 320, 75};
const platform::Rect kHousingTypeLabelRect{15, 80, 320, 95};
const platform::Rect kHousingTypesRect{15, 95, 320, 115};
const platform::Rect kFrameTypeLabelRect{15, 120, 320, 135};
const platform::Rect kFrameTypesRect{15, 135, 320, 155};
// Overlaps the places of the type labels and lists. That works because ShowPage destroys one
// page's controls before it creates the next page's.
const platform::Rect kListRect{15, 85, 320, 300};

// Compares without regard to case, so "Hive 12" begins with "hive". An empty prefix fits every
// text, so an empty search selects the first housing in the list.
bool BeginsWith(const std::u16string& text, const std::u16string& prefix) {
    return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}
} // namespace

std::optional<ChosenHousing> CAddHousingDialog::Run(platform::Window& owner) {
    // m_result means something only after IDOK, since Accept fills it just before ending the
    // dialog with that code.
    if (DoModal(&owner, LanguageText(text_id::kAddHousingCaption), kWidthUnits, kHeightUnits) !=
        platform::IDOK)
        return std::nullopt;
    return m_result;
}

void CAddHousingDialog::OnInitDialog() {
    const platform::Font& font = DialogFont();
    m_ok.Create(*this, DialogRect(221, 7, 50, 14), platform::IDOK, platform::BS_DEFPUSHBUTTON,
                LanguageText(text_id::kAdd));
    m_cancel.Create(*this, DialogRect(221, 24, 50, 14), platform::IDCANCEL, platform::BS_PUSHBUTTON,
                    LanguageText(text_id::kCancel));
    m_tabs.Create(*this, DialogRect(7, 7, 213, 14), kTabsId, platform::WS_VISIBLE);
    // The items are inserted at their Page values, so a tab's index is its page and OnCommand can
    // hand GetCurSel straight to ShowPage.
    m_tabs.InsertItem(PAGE_NEW, LanguageText(text_id::kNewHousingTab));
    m_tabs.InsertItem(PAGE_EXISTING, LanguageText(text_id::kExistingHousingTab));
    m_tabs.InsertItem(PAGE_UNRECORDED, LanguageText(text_id::kUnrecordedHousingTab));
    m_tabs.SetCurSel(PAGE_NEW);
    m_nameLabel.Create(*this, kNameLabelRect, 0, platform::WS_VISIBLE | platform::SS_LEFT,
                       LanguageText(text_id::kHousingName));
    m_name.Create(*this, kNameRect, kNameId,
                  platform::WS_VISIBLE | platform::WS_BORDER | platform::ES_AUTOHSCROLL);
    // Only the controls that stay on all pages get their font here; the others are created anew
    // with each page and get it there.
    for (platform::NativeControl* control :
         std::initializer_list<platform::NativeControl*>{&m_ok, &m_cancel, &m_tabs, &m_nameLabel, &m_name})
        control->SetFont(font);
    // Needs the name field and the OK button to exist, because UpdateOk reads the one and enables
    // the other. m_page is already PAGE_NEW, so no texts are swapped.
    ShowPage(PAGE_NEW);
    m_name.SetFocus();
}

// Covers the controls of every page, whichever was shown. The first ShowPage calls it too, before
// any of them has been created.
void CAddHousingDialog::DestroyPageControls() {
    for (platform::Window* control : std::initializer_list<platform::Window*>{
             &m_housingTypeLabel, &m_housingTypes, &m_frameTypeLabel, &m_frameTypes, &m_list})
        control->Destroy();
}

void CAddHousingDialog::FillTypes(platform::ComboBox& list, std::vector<int>& ids, bool frame,
                                  const platform::Rect& rect, int id) {
    list.Create(*this, rect, id, platform::WS_VISIBLE | platform::CBS_DROPDOWNLIST);
    list.SetFont(DialogFont());
    // ids runs parallel to the list: the type at position i has its id in ids[i]. This relies on
    // the list keeping the order of adding, so it must not be created sorted.
    ids.clear();
    for (const auto& [id_type, name] : GetHousingModel()->GetTypes(frame)) {
        list.AddString(name);
        ids.push_back(id_type);
    }
    if (!ids.empty())
        list.SetCurSel(0);
}

void CAddHousingDialog::ShowPage(int page) {
    // A name typed for a new housing is no search of the list, nor the other way round.
    if ((m_page == PAGE_EXISTING) != (page == PAGE_EXISTING)) {
        (m_page == PAGE_EXISTING ? m_searchText : m_nameText) = m_name.GetText();
        m_name.SetText(page == PAGE_EXISTING ? m_searchText : m_nameText);
    }
    m_page = page;
    DestroyPageControls();
    const platform::Font& font = DialogFont();
    if (page == PAGE_NEW) {
        m_housingTypeLabel.Create(*this, kHousingTypeLabelRect, 0, platform::WS_VISIBLE | platform::SS_LEFT,
                                  LanguageText(text_id::kHousingTypeLabel));
        m_housingTypeLabel.SetFont(font);
        FillTypes(m_housingTypes, m_housingTypeIds, false, kHousingTypesRect, kHousingTypesId);
        m_frameTypeLabel.Create(*this, kFrameTypeLabelRect, 0, platform::WS_VISIBLE | platform::SS_LEFT,
                                LanguageText(text_id::kFrameTypeLabel));
        m_frameTypeLabel.SetFont(font);
        FillTypes(m_frameTypes, m_frameTypeIds, true, kFrameTypesRect, kFrameTypesId);
    } else if (page == PAGE_EXISTING) {
        m_list.Create(*this, kListRect, kListId,
                      platform::WS_VISIBLE | platform::WS_BORDER | platform::WS_VSCROLL |
                          platform::LBS_NOTIFY);
        m_list.SetFont(font);
        // The housing's id travels as item data, because housings left out make list positions
        // useless as a key and names need not be unique.
        for (const auto& [id_housing, housing] : GetHousingModel()->GetHousings())
            if (!m_taken.count(id_housing))
                m_list.SetItemData(m_list.AddString(housing.name), id_housing);
        // Applies the search text put back above to the fresh list, so the selection matches the
        // field before UpdateOk looks at it.
        SearchList();
    }
    UpdateOk();
}

void CAddHousingDialog::UpdateOk() {
    // The list is asked only on its own page; on the other pages it has been destroyed.
    m_ok.Enable(m_page == PAGE_EXISTING ? m_list.GetCurSel() >= 0 : !m_name.GetText().empty());
}

void CAddHousingDialog::SearchList() {
    const std::u16string typed = m_name.GetText();
    // Every housing may be the one meant, the first too; when none is, none stays selected, so that
    // Enter adds nothing.
    for (int index = 0; index < m_list.GetCount(); ++index)
        if (BeginsWith(m_list.GetItemText(index), typed)) {
            m_list.SetCurSel(index);
            return;
        }
    m_list.SetCurSel(-1);
}

void CAddHousingDialog::Accept() {
    // An OK command that arrives while the button is disabled is dropped here, so the dialog stays
    // open without a name or a selection.
    if (!m_ok.IsEnabled())
        return;
    switch (m_page) {
    case PAGE_NEW: {
        const int typeHousing = m_housingTypes.GetCurSel();
        const int typeFrame = m_frameTypes.GetCurSel();
        HousingInfo housing;
        housing.name = m_name.GetText();
        // Turns the list position into a type id: with ids 4 and 7, position 1 gives 7. An empty
        // list has no selection, a negative position, and gives 0.
        housing.type_housing = typeHousing >= 0 ? m_housingTypeIds[static_cast<std::size_t>(typeHousing)] : 0;
        housing.type_frame = typeFrame >= 0 ? m_frameTypeIds[static_cast<std::size_t>(typeFrame)] : 0;
        m_result = {0, housing.name, housing};
        break;
    }
    case PAGE_EXISTING: {
        const int selected = m_list.GetCurSel();
        if (selected < 0)
            return;
        m_result = {static_cast<int>(m_list.GetItemData(selected)), m_list.GetItemText(selected), {}};
        break;
    }
    default:
        // The empty last member leaves created unset. That alone tells this housing from a new
        // one, as both have id 0.
        m_result = {0, m_name.GetText(), {}};
        break;
    }
    EndDialog(platform::IDOK);
}

void CAddHousingDialog::OnCommand(int id, int code, platform::Window*) {
    switch (id) {
    case kTabsId:
        if (code == platform::CN_SELCHANGE)
            ShowPage(m_tabs.GetCurSel());
        break;
    case kNameId:
        if (code == platform::CN_CHANGE) {
            // The search comes before UpdateOk, because on the list page the button depends on the
            // selection the search makes.
            if (m_page == PAGE_EXISTING)
                SearchList();
            UpdateOk();
        }
        break;
    case kListId:
        if (code == platform::CN_SELCHANGE)
            UpdateOk();
        break;
    case platform::IDOK:
        Accept();
        break;
    case platform::IDCANCEL:
        EndDialog(platform::IDCANCEL);
        break;
    default:
        break;
    }
}

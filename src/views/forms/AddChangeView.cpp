// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/forms/AddChangeView.h"

#include "core/Text.h"
#include "grid/GridMessages.h"
#include "grid/editor/ComboBoxItem.h"
#include "grid/editor/EditDraw.h"
#include "grid/editor/HeaderItem.h"
#include "journal/stores/PointFamilyModel.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "settings/store/Setting.h"
#include "settings/store/SettingValues.h"
#include "views/forms/FormTexts.h"
#include "views/forms/UserFieldRows.h"
#include "views/journal/JournalWindowLocator.h"
#include "views/journal/Navigation.h"
#include "views/journal/ViewMessages.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {
// Posted to itself so that a burst of journal events builds the form once.
constexpr unsigned UM_REBUILD_FORM = platform::WM_USER + 0x30;

// Only a note takes line breaks; in any other text row Enter moves on (or saves in the last row), so a
// name never ends in a line break.
void TakeLineBreaks(CEditItem& row, bool take) {
    if (auto* editor = dynamic_cast<CEditDraw*>(&row.Control()))
        editor->SetSingleLine(!take);
}
} // namespace

CAddChangeView::CAddChangeView(NavigationState* state, FormKind kind)
    : CEmptyViewJournal(state), m_kind(std::move(kind)), m_recordId(state->currentId) {
    for (int event : m_kind.events)
        GetEventManager()->Subscribe(this, event);
}

CAddChangeView::~CAddChangeView() {
    for (int event : m_kind.events)
        GetEventManager()->Unsubscribe(this, event);
    Destroy();
}

void CAddChangeView::OnEvent() {
    // A form without a window is built afresh when it is opened.
    if (Exists() && !m_rebuildPosted)
        m_rebuildPosted = PostMsg(UM_REBUILD_FORM);
}

void CAddChangeView::OnCreate() {
    m_recordId = State().currentId;
    m_rebuildPosted = false;
    m_reload.Refilled();
    m_form.Create(*this, GetClientRect(), kFormId);
    // Captions in the language of now, which may differ from the one at construction.
    m_form.Strip().Find(CFormWindow::kSaveButton)->SetText(LanguageText(text_id::kSave));
    m_form.Strip().Find(CFormWindow::kCancelButton)->SetText(LanguageText(text_id::kCancel));
    Rebuild(BuildFrom::Journal);
}

void CAddChangeView::OnSize(int, int) {
    m_form.Move(GetClientRect());
}

void CAddChangeView::OnFocus(bool gained) {
    if (gained)
        m_form.SetFocus();
}

void CAddChangeView::Rebuild(BuildFrom source) {
    const CEditorItem* focused = Form().FocusedItem();
    const int focusedId = focused ? focused->Id() : 0;
    const bool fromJournal = source == BuildFrom::Journal;
    if (fromJournal) {
        m_values.clear();
        m_userValues.clear();
        LoadValues();
    } else if (source == BuildFrom::Rows) {
        CaptureValues();
    }
    m_switches = Switches();
    m_nameRows.clear();
    m_numberRanges.clear();
    m_userCount = 0;
    Form().ClearItems();
    Form().AddItem(std::make_unique<CHeaderItem>(LanguageText(m_kind.title)));
    AddRows();
    m_switches.reset();
    const bool focusKept = !fromJournal && m_form.FocusRow(focusedId);
    if (!focusKept && !(fromJournal && StartRow() != 0 && m_form.FocusRow(StartRow())))
        m_form.FocusFirstRow();
    m_form.ContentChanged();
}

void CAddChangeView::CaptureValues() {
    for (const auto& row : Form().Items()) {
        if (!dynamic_cast<const CEditItem*>(row.get()))
            continue;
        if (row->Id() >= m_userFirstId && row->Id() < m_userFirstId + m_userCount)
            m_userValues[row->Caption()] = row->GetValue();
        else
            m_values[row->Id()] = row->GetValue();
    }
}

void CAddChangeView::HideUnlessSwitched(CEditorItem& row, const char16_t* switchName) {
    if (switchName && m_switches && m_switches->GetValue(switchName) != kChecked)
        row.SetHidden(true);
}

CEditItem* CAddChangeView::AddEdit(int id, TextId caption, int controlType, const char16_t* switchName) {
    CEditItem* row =
        Form().AddItem(std::make_unique<CEditItem>(LanguageText(caption), id, controlType, Value(id)));
    TakeLineBreaks(*row, false);
    HideUnlessSwitched(*row, switchName);
    return row;
}

CEditItem* CAddChangeView::AddNote(int id, TextId caption, const char16_t* switchName) {
    CEditItem* row = AddEdit(id, caption, EDIT_TEXT, switchName);
    TakeLineBreaks(*row, true);
    return row;
}

CEditItem* CAddChangeView::AddName(int id, TextId caption) {
    m_nameRows.push_back(id);
    return AddEdit(id, caption, EDIT_TEXT);
}

CEditItem* CAddChangeView::AddNumber(int id, TextId caption, NumberRange range, const char16_t* switchName) {
    m_numberRanges[id] = range;
    return AddEdit(id, caption, EDIT_NUMBER, switchName);
}

CComboBoxItem* CAddChangeView::AddList(int id, TextId caption, int firstKey, int count, TextId captionBase,
                                       const char16_t* switchName) {
    std::vector<std::pair<int, std::u16string>> choices;
    for (int key = firstKey; key < firstKey + count; ++key)
        choices.emplace_back(key, LanguageText(captionBase + static_cast<TextId>(key)));
    return AddChoices(id, caption, choices, switchName);
}

CComboBoxItem* CAddChangeView::AddChoices(int id, TextId caption,
                                          const std::vector<std::pair<int, std::u16string>>& choices,
                                          const char16_t* switchName) {
    CComboBoxItem* row = Form().AddItem(std::make_unique<CComboBoxItem>(LanguageText(caption), id));
    for (const auto& [key, text] : choices)
        row->AddChoice(key, text);
    // A stored value the list does not offer (a journal of another program, say) stays a choice of its
    // own, so that a save keeps it unless the user picks another.
    const int stored = text::LeadingInt(Value(id));
    const bool listed = std::any_of(choices.begin(), choices.end(),
                                    [stored](const auto& choice) { return choice.first == stored; });
    if (!Value(id).empty() && !listed)
        row->AddChoice(stored, UnlistedChoiceText(stored));
    row->SelectChoice(stored);
    HideUnlessSwitched(*row, switchName);
    return row;
}

void CAddChangeView::AddUserFieldRows(int recordKind, int firstId) {
    m_userFirstId = firstId;
    int id = firstId;
    for (const UserField& field : ReadUserFields(recordKind)) {
        const std::u16string& value = m_userValues[field.name];
        CEditItem* row = Form().AddItem(
            std::make_unique<CEditItem>(field.name, id++, ControlTypeOfField(field.type, value), value));
        TakeLineBreaks(*row, false);
    }
    m_userCount = id - firstId;
}

std::map<std::u16string, std::u16string> CAddChangeView::UserFieldValuesOfRows() const {
    std::map<std::u16string, std::u16string> values;
    for (int id = m_userFirstId; id < m_userFirstId + m_userCount; ++id)
        values[m_form.Form().ItemCaption(id)] = m_form.Form().ItemValue(id);
    return values;
}

void CAddChangeView::LoadUserValues(int recordKind, int id_record) {
    m_userValues = ReadUserValues(recordKind, id_record);
}

int CAddChangeView::RowNumber(int id) const {
    return text::LeadingInt(RowValue(id));
}

void CAddChangeView::PostNavigation(int action, int id) {
    if (platform::Window* journal = FindJournalWindow())
        journal->PostMsg(UM_NAVIGATE, action, id);
}

std::u16string CAddChangeView::FaultOf(const CEditItem& row) const {
    const std::u16string value = row.GetValue();
    if (row.ControlType() == EDIT_NUMBER) {
        // A number row without a range of its own (a user field) holds what its 64-bit column holds.
        const auto ranged = m_numberRanges.find(row.Id());
        const NumberRange range = ranged != m_numberRanges.end() ? ranged->second : NumberRange{};
        const std::optional<std::int64_t> number = ReadWholeNumber(value);
        if (!number || !range.Holds(*number))
            return FormatFormText(text_id::kNumberOutOfRange, row.Caption(), {range.lowest, range.highest});
    } else if (row.ControlType() == EDIT_TEXT) {
        const bool name = std::find(m_nameRows.begin(), m_nameRows.end(), row.Id()) != m_nameRows.end();
        const std::size_t limit = name ? kMaxNameLength : kMaxTextLength;
        // A record without a name would stand as an empty row of the tree and the tables.
        if (name && value.empty())
            return FormatFormText(text_id::kNameMissing, row.Caption(), {});
        if (value.size() > limit)
            return FormatFormText(text_id::kTextTooLong, row.Caption(), {static_cast<std::int64_t>(limit)});
    }
    return {};
}

bool CAddChangeView::PointExists(int id_point) {
    return GetPointFamilyModel()->GetPoints().count(id_point) != 0;
}

bool CAddChangeView::FamilyExists(int id_family) {
    return GetPointFamilyModel()->GetFamilies().count(id_family) != 0;
}

void CAddChangeView::OnJournalReloaded() {
    if (RecordExists())
        Rebuild(BuildFrom::Rows);
    else
        PostNavigation(NAV_NONE, 0);
}

bool CAddChangeView::ValuesFit() {
    for (const auto& row : Form().Items()) {
        const auto* edit = dynamic_cast<const CEditItem*>(row.get());
        // A hidden row gives back what it was given: the user could neither see nor mend it.
        if (!edit || edit->IsHidden())
            continue;
        if (const std::u16string fault = FaultOf(*edit); !fault.empty()) {
            platform::MessageBox(this, fault, LanguageText(m_kind.title),
                                 platform::MB_OK | platform::MB_ICONWARNING);
            // Back to the row, its text selected, so that typing replaces it.
            m_form.FocusRow(edit->Id());
            m_form.SetFocus();
            return false;
        }
    }
    return true;
}

void CAddChangeView::Save() {
    if (!ValuesFit())
        return;
    m_afterSave = {NAV_NONE, 0};
    // The record, or for an add form its point or family, may have been deleted while the form was open.
    switch (RecordExists() ? Store() : ChangeResult::RecordGone) {
    case ChangeResult::Stored:
        PostNavigation(m_afterSave.first, m_afterSave.second);
        return;
    case ChangeResult::Failed: // shown by the connection and rolled back: the form stays as typed
        return;
    case ChangeResult::RecordGone: // nothing to edit any more
        platform::MessageBox(this, LanguageText(text_id::kRecordDeletedMeanwhile), LanguageText(m_kind.title),
                             platform::MB_OK | platform::MB_ICONWARNING);
        PostNavigation(NAV_NONE, 0);
        return;
    }
}

std::intptr_t CAddChangeView::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    switch (message) {
    case UM_BUTTON_PRESSED:
        if (first == CFormWindow::kSaveButton)
            Save();
        else if (first == CFormWindow::kCancelButton)
            PostNavigation(NAV_NONE, 0);
        else
            OnSectionButton(static_cast<int>(first));
        return 0;
    case UM_REBUILD_FORM:
        if (m_rebuildPosted) {
            m_rebuildPosted = false;
            Rebuild(BuildFrom::Rows);
        }
        return 0;
    case UM_REFILL_VIEW:
        if (m_reload.Due()) {
            m_reload.Refilled();
            OnJournalReloaded();
        }
        return 0;
    default:
        return CEmptyViewJournal::OnMessage(message, first, second);
    }
}

#include "views/forms/AddChangeView.h"

#include "core/Text.h"
#include "grid/GridMessages.h"
#include "grid/editor/ComboBoxItem.h"
#include "grid/editor/HeaderItem.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "settings/store/Setting.h"
#include "settings/store/SettingValues.h"
#include "views/forms/FormTexts.h"
#include "views/forms/UserFieldRows.h"
#include "views/journal/JournalWindowLocator.h"
#include "views/journal/Navigation.h"
#include "visual/LanguageText.h"

#include <algorithm>

namespace {
// Posted to itself so that a burst of journal events builds the form once.
constexpr unsigned UM_REBUILD_FORM = platform::WM_USER + 0x30;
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
    m_userCount = 0;
    Form().ClearItems();
    Form().AddItem(std::make_unique<CHeaderItem>(LanguageText(m_kind.title)));
    AddRows();
    m_switches.reset();
    if (fromJournal || !m_form.FocusRow(focusedId))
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
    HideUnlessSwitched(*row, switchName);
    return row;
}

CEditItem* CAddChangeView::AddName(int id, TextId caption) {
    m_nameRows.push_back(id);
    return AddEdit(id, caption, EDIT_TEXT);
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
    row->SelectChoice(text::LeadingInt(Value(id)));
    HideUnlessSwitched(*row, switchName);
    return row;
}

void CAddChangeView::AddUserFieldRows(int recordKind, int firstId) {
    m_userFirstId = firstId;
    int id = firstId;
    for (const UserField& field : ReadUserFields(recordKind)) {
        const std::u16string& value = m_userValues[field.name];
        Form().AddItem(
            std::make_unique<CEditItem>(field.name, id++, ControlTypeOfField(field.type, value), value));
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

bool CAddChangeView::ValuesFit() {
    for (const auto& row : Form().Items()) {
        const auto* edit = dynamic_cast<const CEditItem*>(row.get());
        if (!edit)
            continue;
        const std::u16string value = edit->GetValue();
        std::u16string fault;
        if (edit->ControlType() == EDIT_NUMBER && !FitsWholeNumber(value)) {
            fault = FormatFormText(text_id::kNumberTooLarge, edit->Caption(), 0);
        } else if (edit->ControlType() == EDIT_TEXT) {
            const bool name = std::find(m_nameRows.begin(), m_nameRows.end(), edit->Id()) != m_nameRows.end();
            const std::size_t limit = name ? kMaxNameLength : kMaxTextLength;
            if (value.size() > limit)
                fault = FormatFormText(text_id::kTextTooLong, edit->Caption(), limit);
        }
        if (!fault.empty()) {
            platform::MessageBox(this, fault, LanguageText(m_kind.title),
                                 platform::MB_OK | platform::MB_ICONWARNING);
            m_form.FocusRow(edit->Id());
            return false;
        }
    }
    return true;
}

void CAddChangeView::Save() {
    if (!ValuesFit())
        return;
    m_afterSave = {NAV_NONE, 0};
    // A failed statement was shown by the connection and rolled back: the form stays as typed.
    if (!Store())
        return;
    PostNavigation(m_afterSave.first, m_afterSave.second);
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
    default:
        return CEmptyViewJournal::OnMessage(message, first, second);
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/window/ColumnDialog.h"

#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/SystemColors.h"
#include "settings/window/SettingsVisualComponent.h"
#include "visual/LanguageText.h"
#include "visual/VisualComponent.h"
#include "visual/WndAdapter.h"

namespace {

// Runs a modal dialog that asks for a column's name and type and returns them as a plain result.
// RunAdd makes the dialog and calls Run, which stays in DoModal until the dialog ends. In the
// meantime OnInitDialog builds the controls, OnCommand keeps OK in step with the name field, and
// Accept copies both inputs into the public fields before it ends the dialog. Only Accept sets
// accepted, so after any other way out it is still false.
constexpr char16_t kAddMode[] = u"add";

// The type list's texts and the user-field type each stands for.
struct TypeChoice {
    TextId text;
    int type;
};
// Read in both directions: OnInitDialog fills the list from the texts, and Accept finds the type
// again by comparing texts. The texts must therefore differ from each other in every language.
constexpr TypeChoice kTypeChoices[] = {
    {text_id::kFieldTypeText, 1}, {text_id::kFieldTypeInteger, 2}, {text_id::kFieldTypeReal, 3},
    {text_id::kFieldTypeFlag, 4}, {text_id::kFieldTypeDate, 5},
};
constexpr int kTextType = 1;

// Dialog units. The labels are wide enough for the longest shipped label ("Название:").
constexpr int kLabelWidth = 40;
// The labels end at 5 + 40 = 45, which leaves 3 units before the fields; the fields end at 48 +
// 101 = 149 in a dialog 155 wide.
constexpr int kFieldLeft = 48;
constexpr int kFieldWidth = 101;
constexpr unsigned kFocusNameMessage = platform::WM_USER + 0x40; // clear of the control messages

} // namespace

CColumnDialog::CColumnDialog(std::u16string mode) : m_mode(std::move(mode)) {}

void CColumnDialog::Run(platform::Window* owner) {
    // Cleared first, so that a dialog run a second time does not still report the acceptance of
    // the first.
    accepted = false;
    DoModal(owner, ModeCaption(), 155, 70);
}

std::u16string CColumnDialog::ModeCaption() const {
    return m_mode == kAddMode ? LanguageText(text_id::kAdd) : std::u16string();
}

void CColumnDialog::OnInitDialog() {
    using namespace platform;
    const unsigned labelStyle = WS_VISIBLE | SS_RIGHT;
    m_nameLabel.Create(*this, DialogRect(5, 15, kLabelWidth, 12), kNameLabelId, labelStyle,
                       LanguageText(text_id::kColumnName));
    m_name.Create(*this, DialogRect(kFieldLeft, 15, kFieldWidth, 12), kNameId,
                  WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL);
    m_typeLabel.Create(*this, DialogRect(5, 31, kLabelWidth, 12), kTypeLabelId, labelStyle,
                       LanguageText(text_id::kColumnType));
    // CBS_SORT orders the items by their text, so an item's index says nothing about its place in
    // kTypeChoices.
    m_types.Create(*this, DialogRect(kFieldLeft, 31, kFieldWidth, 12), kTypeListId,
                   WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_SORT);
    m_ok.Create(*this, DialogRect(18, 49, 50, 14), IDOK, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                ModeCaption());
    m_cancel.Create(*this, DialogRect(89, 49, 50, 14), IDCANCEL, WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                    LanguageText(text_id::kCancel));
    for (NativeControl* control : std::initializer_list<NativeControl*>{&m_nameLabel, &m_name, &m_typeLabel,
                                                                        &m_types, &m_ok, &m_cancel})
        control->SetFont(DialogFont());
    m_ok.Enable(false);
    for (const TypeChoice& choice : kTypeChoices)
        m_types.AddString(LanguageText(choice.text));
    const std::u16string text = LanguageText(text_id::kFieldTypeText);
    // The text type has to be searched for, because its place in the sorted list depends on the
    // language.
    for (int i = 0; i < m_types.GetCount(); ++i)
        if (m_types.GetItemText(i) == text)
            m_types.SetCurSel(i);
    // The field takes the focus once the dialog is shown.
    PostMsg(kFocusNameMessage);
}

std::intptr_t CColumnDialog::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message != kFocusNameMessage)
        return Dialog::OnMessage(message, first, second);
    m_name.SetFocus();
    return 1;
}

void CColumnDialog::OnPaint(platform::Canvas& canvas) {
    canvas.FillRect(GetClientRect(), platform::GetSysColor(platform::COLOR_BTNFACE));
}

void CColumnDialog::OnCommand(int id, int code, platform::Window* from) {
    if (id == kNameId && code == platform::CN_CHANGE) {
        // Checked at each change, so clearing the field again disables OK as well.
        m_ok.Enable(!m_name.GetText().empty());
        return;
    }
    if (id == platform::IDOK) {
        // Enter asks for OK too; without a name there is nothing to accept.
        if (m_ok.IsEnabled())
            Accept();
        return;
    }
    Dialog::OnCommand(id, code, from);
}

void CColumnDialog::Accept() {
    const std::u16string chosen = m_types.GetText();
    // Stands when no choice matches the list's text. Otherwise the matching row decides: the text
    // of kFieldTypeDate gives 5.
    type = kTextType;
    for (const TypeChoice& choice : kTypeChoices)
        if (LanguageText(choice.text) == chosen)
            type = choice.type;
    name = m_name.GetText();
    accepted = true;
    EndDialog(platform::IDOK);
}

ColumnDialogResult CColumnDialogService::RunAdd() {
    IVisualComponent* settings = FindSettingsVisualComponent();
    CColumnDialog dialog(kAddMode);
    // Without a living settings component the dialog runs with no owner.
    dialog.Run(settings ? PlatformWindowOf(settings->GetWindow()) : nullptr);
    // Unless accepted is true, the name is empty and the type is 1, so a caller has to look at
    // accepted first.
    return {dialog.accepted, dialog.name, dialog.type};
}

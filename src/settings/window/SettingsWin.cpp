// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/window/SettingsWin.h"

#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "platform/SystemColors.h"
#include "settings/store/SettingsManager.h"
#include "settings/store/SettingsServices.h"
#include "visual/LanguageText.h"
#include "visual/VisualManager.h"
#include "visual/controls/ControlMessages.h"

namespace {

// Shown after the caption while changes wait to be applied.
constexpr char16_t kPendingMark[] = u" *";

// Tab messages name their sender by address. The list and the page send theirs as a Window
// pointer, so the comparison has to use the address of that same base.
std::intptr_t SenderOf(const platform::Window& window) {
    return reinterpret_cast<std::intptr_t>(&window);
}

// A button is identified by its CCommonControl part, whose address can differ from that of its
// Window part. Overload resolution picks this version for the three buttons.
std::intptr_t SenderOf(CCommonButton& button) {
    return reinterpret_cast<std::intptr_t>(static_cast<CCommonControl*>(&button));
}

} // namespace

CSettingsWin::CSettingsWin() {
    // From here on the settings groups can run the column dialog through this window's member.
    SetColumnDialog(&m_columnDialog);
}

CSettingsWin::~CSettingsWin() {
    // The registered service is a member and ends with this object, so it is taken out before
    // that.
    SetColumnDialog(nullptr);
    // Called here, while the list, the page and this class's overrides still exist for whatever
    // arrives during the destruction.
    Destroy();
}

void CSettingsWin::OnCreate() {
    using platform::Rect;
    const int w = GetClientRect().Width();
    // The window's size is its client area's (the frame lies outside it): the page reaches down to
    // 50 pixels above the bottom, so the pages' lowest lists (down to 430) show whole, and the buttons
    // stand in the 50 pixels below.
    const int pageBottom = GetClientRect().Height() - kButtonBand;
    // With a client height of 500 the page ends at 450 and the buttons stand from 455 to 485.
    const int buttonTop = pageBottom + 5;
    // The constructor collects the groups and Create makes one item for each, so the order of the
    // two calls matters.
    m_list = std::make_unique<CTreeSettings>(*this);
    m_list->Create(*this, Rect{5, 5, 255, pageBottom}, kListId);
    m_page = std::make_unique<CContentSettings>(*this);
    m_page->Create(
        {this, u"", platform::WS_CHILD | platform::WS_VISIBLE, Rect{255, 5, w - 10, pageBottom}, kPageId});
    const unsigned style = platform::WS_VISIBLE | platform::BS_DEFPUSHBUTTON;
    // The buttons start without captions; LabelButtons sets them here and again after a language
    // change.
    m_apply.Create(*this, Rect{470, buttonTop, 570, buttonTop + 30}, kApplyId, style, u"");
    m_close.Create(*this, Rect{580, buttonTop, 680, buttonTop + 30}, kCloseId, style, u"");
    m_defaults.Create(*this, Rect{5, buttonTop, 135, buttonTop + 30}, kDefaultsId, style, u"");
    LabelButtons();
    UpdateApplyButton();
}

void CSettingsWin::LabelButtons() {
    m_apply.SetText(LanguageText(text_id::kApply));
    m_close.SetText(LanguageText(text_id::kClose));
    m_defaults.SetText(LanguageText(text_id::kDefaults));
}

// One group with changes is enough, so the loop stops at the first. The caption is written at each
// call, pending or not, which is also how Apply gets it into a new language.
void CSettingsWin::UpdateApplyButton() {
    bool pending = false;
    for (ISetting* setting : GetSettingsManager()->GetAllSettings()) {
        if (setting->HasChanges()) {
            pending = true;
            break;
        }
    }
    m_apply.Enable(pending);
    const std::u16string caption = LanguageText(text_id::kSettingsTitle);
    SetText(pending ? caption + kPendingMark : caption);
}

bool CSettingsWin::OnClose() {
    // Pending changes live in the groups, not in the window, and would otherwise still be there at
    // the next opening.
    for (ISetting* setting : GetSettingsManager()->GetAllSettings())
        setting->DiscardChanges();
    return true;
}

void CSettingsWin::OnPaint(platform::Canvas& canvas) {
    canvas.FillRect(GetClientRect(), platform::GetSysColor(platform::COLOR_BTNFACE));
}

bool CSettingsWin::OnKey(const platform::KeyEvent& event) {
    // The list does not exist before OnCreate, and a key that comes earlier is left unhandled.
    if (event.kind != platform::WM_KEYDOWN || event.key != platform::VK_TAB || !m_list)
        return false;
    m_list->SetFocus();
    return true;
}

void CSettingsWin::OnCommand(int id, int code, platform::Window*) {
    switch (id) {
    case kApplyId:
        Apply();
        break;
    case kCloseId:
        DiscardAndClose();
        break;
    case kDefaultsId:
        AskForDefaults();
        break;
    case kListId:
        // Besides the user's own selections, this code also comes from CTreeSettings::OnFocus when
        // it selects the first item.
        if (code == platform::CN_SELCHANGE)
            ShowSelectedGroup();
        break;
    default:
        break;
    }
}

std::intptr_t CSettingsWin::OnMessage(unsigned message, std::intptr_t first, std::intptr_t second) {
    if (message == UM_TAB_PRESSED) {
        RouteTab(second);
        return 1;
    }
    return CWndImpl::OnMessage(message, first, second);
}

void CSettingsWin::Apply() {
    // All groups are applied before anything is labelled or checked: one of them may change the
    // language, and UpdateApplyButton asks each for changes that remain.
    for (ISetting* setting : GetSettingsManager()->GetAllSettings())
        setting->Apply();
    // The caption, the list, the buttons and the page follow an applied language.
    UpdateApplyButton();
    LabelButtons();
    m_list->RenameEntries();
    // Builds new controls for the same group, so pointers to the page's former controls end here.
    m_page->Rebuild();
    GetVisualManager()->RefreshAll();
}

void CSettingsWin::DiscardAndClose() {
    // Goes through OnClose, so the button drops pending changes just as closing the window does.
    if (OnClose())
        Destroy();
}

void CSettingsWin::AskForDefaults() {
    const std::u16string caption =
        LanguageText(text_id::kMainTitle) + u": " + LanguageText(text_id::kSettingsTitle);
    const int answer = platform::MessageBox(this, LanguageText(text_id::kDefaultsQuestion), caption,
                                            platform::MB_OKCANCEL | platform::MB_ICONQUESTION);
    if (answer == platform::IDOK) {
        for (ISetting* setting : GetSettingsManager()->GetAllSettings())
            setting->LoadDefaults();
        // The controls on the page still show the former values; showing the group again builds
        // them anew.
        ShowSelectedGroup();
    }
    UpdateApplyButton();
}

void CSettingsWin::ShowSelectedGroup() {
    // With nothing selected the page stays as it is.
    if (const SettingsListEntry* entry = m_list->SelectedEntry())
        m_page->ShowGroup(entry->group);
}

// Tab goes round from the list to the page, apply, close, defaults and back to the list. The page
// gets this window as the sender, which tells it to start at its first enabled control. When it
// has none left, it sends the message back with itself as the sender, and the focus moves to
// apply, or to close while apply is disabled.
void CSettingsWin::RouteTab(std::intptr_t sender) {
    if (sender == SenderOf(*m_list))
        m_page->SendMsg(UM_TAB_PRESSED, 0, SenderOf(static_cast<platform::Window&>(*this)));
    else if (sender == SenderOf(*m_page))
        (m_apply.IsEnabled() ? m_apply : m_close).SetFocus();
    else if (sender == SenderOf(m_apply))
        m_close.SetFocus();
    else if (sender == SenderOf(m_close))
        m_defaults.SetFocus();
    else
        m_list->SetFocus();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/BackupSettings.h"

#include "backup/BackupPolicy.h"
#include "backup/BackupTexts.h"
#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/DesktopFolder.h"
#include "platform/MessageBox.h"
#include "settings/store/SettingValues.h"
#include "visual/controls/ListState.h"

namespace {

// Fills the Backups page from the registry and from the current copies of the journal, and carries
// out its buttons at once. A click arrives in SetValue as kButtonDown, runs its action and ends in
// new pending values for the list and the buttons. The list state names the selected copy only by
// its text, so EntryText is the link between the page and m_copies. The controls that act are kept
// out of the registry by ToStored and out of the change check by HasChanges.
constexpr char16_t kCopiesList[] = u"list_copies";
constexpr char16_t kBackUpNowButton[] = u"button_now";
constexpr char16_t kRestoreButton[] = u"button_restore";
constexpr char16_t kOpenFolderButton[] = u"button_folder";
// ToStored and HasChanges both ask this list. A new action control must be added here, or its
// state would be written to the registry and would count as a change.
constexpr const char16_t* kActionControls[] = {kCopiesList, kBackUpNowButton, kRestoreButton,
                                               kOpenFolderButton};

bool IsAction(const std::u16string& name) {
    for (const char16_t* action : kActionControls)
        if (name == action)
            return true;
    return false;
}

// One line of the list: when, how large and why kept. Its seconds tell apart copies of one minute.
std::u16string EntryText(const ListedCopy& listed) {
    const LocalStamp& made = listed.copy.name.made;
    std::u16string entry = FormatStamp(made, true);
    // A first copy shows no serial; a serial of 2 adds " (2)", so that copies with the same stamp
    // still get different texts.
    if (listed.copy.name.serial > 1)
        entry += u" (" + text::FromInt(listed.copy.name.serial) + u")";
    return entry + u"  \u00B7  " + FormatSize(listed.copy.bytes) + u"  \u00B7  " +
           GetText(listed.role == CopyRole::Monthly ? text_id::kBackupMonthly : text_id::kBackupDaily);
}

// Repeats one attribute key for each name, which works because ControlAttributes is a sequence and
// keeps entries with equal keys.
ControlAttributes Dependents(std::initializer_list<const char16_t*> names) {
    ControlAttributes attributes;
    for (const char16_t* name : names)
        attributes.emplace_back(kAttrDependents, name);
    return attributes;
}

ControlAttributes CountRule(const char16_t* pattern, TextId rule) {
    return {{u"regex", pattern}, {u"rule_describe", GetText(rule)}};
}

} // namespace

// Build calls virtual functions, so it runs here: during the base constructor the overrides of
// this class could not be reached yet.
CBackupSettings::CBackupSettings() : CSettings(text_id::kBackups, true, kBackupSettingsKey) {
    Build();
}

// The list of copies gets no value here, because ShowCopies supplies it as a pending value
// whenever the page is asked for its controls. Restore starts disabled since nothing is selected
// yet.
ValueMap CBackupSettings::ReadValues() {
    return {
        {u"static_header", GetText(text_id::kBackups)},
        {u"static_daily", GetText(text_id::kBackupDailyLabel)},
        {u"static_monthly", GetText(text_id::kBackupMonthlyLabel)},
        {u"static_folder", GetText(text_id::kBackupOtherFolderLabel)},
        {u"static_header2", GetText(text_id::kBackupCopiesHeader)},
        {kBackupEnabledValue, ReadRegistry(kBackupEnabledValue)},
        {kBackupDailyValue, ReadRegistry(kBackupDailyValue)},
        {kBackupMonthlyValue, ReadRegistry(kBackupMonthlyValue)},
        {kBackupOtherFolderValue, ReadRegistry(kBackupOtherFolderValue)},
        {kBackUpNowButton, kButtonUp},
        {kOpenFolderButton, kButtonUp},
        {kRestoreButton, kButtonDisable},
    };
}

ValueMap CBackupSettings::GetDefaults() {
    // A default-constructed policy supplies the two counts, so they are not repeated here as
    // numbers.
    const BackupPolicy defaults;
    return {
        {kBackupEnabledValue, kChecked},
        {kBackupDailyValue, text::FromInt(defaults.keep.daily)},
        {kBackupMonthlyValue, text::FromInt(defaults.keep.monthly)},
        {kBackupOtherFolderValue, u""},
    };
}

// Taken as patterns for the whole text, the daily rule admits 1 to 99 and the monthly rule 0 to
// 99, so only the monthly count can be zero. Neither admits an empty text.
AttributeMap CBackupSettings::GetAttributes() {
    return {
        {u"static_header", {{kAttrType, kAttrHeader}}},
        {u"static_header2", {{kAttrType, kAttrHeader}}},
        {kBackupDailyValue, CountRule(u"[1-9][0-9]?", text_id::kBackupDailyRule)},
        {kBackupMonthlyValue, CountRule(u"[0-9][0-9]?", text_id::kBackupMonthlyRule)},
        {kCopiesList, Dependents({kRestoreButton})},
        {kBackUpNowButton, Dependents({kCopiesList, kRestoreButton})},
        {kRestoreButton, Dependents({kCopiesList, kRestoreButton})},
    };
}

// Build looks up values, defaults and attributes by the names given here, so a key in those maps
// must match a name of this layout to have any effect.
std::vector<ControlDescription> CBackupSettings::GetLayout() {
    const int border = kStyleBorder;
    return {
        PageControl(kKindStatic, 10, 0, 415, 23, kStyleCentred, text_id::kBackups, u"static_header"),
        PageControl(kKindCheckBox, 10, 30, 415, 20, kStyleNone, text_id::kBackupAutomatic,
                    kBackupEnabledValue),
        PageControl(kKindStatic, 10, 60, 300, 15, kStyleNone, text_id::kBackupDailyLabel, u"static_daily"),
        PageControl(u"edit_number", 315, 57, 60, 20, border, TextId{0}, kBackupDailyValue),
        PageControl(kKindStatic, 10, 85, 300, 15, kStyleNone, text_id::kBackupMonthlyLabel,
                    u"static_monthly"),
        PageControl(u"edit_number", 315, 82, 60, 20, border, TextId{0}, kBackupMonthlyValue),
        PageControl(kKindStatic, 10, 110, 415, 15, kStyleNone, text_id::kBackupOtherFolderLabel,
                    u"static_folder"),
        PageControl(kKindEdit, 10, 125, 415, 20, border, TextId{0}, kBackupOtherFolderValue),
        PageControl(kKindStatic, 10, 160, 415, 23, kStyleCentred, text_id::kBackupCopiesHeader,
                    u"static_header2"),
        PageControl(kKindListBox, 10, 190, 300, 230, kStyleBorder | kStyleVScroll, TextId{0}, kCopiesList),
        PageControl(kKindButton, 315, 190, 110, 25, kStyleButton, text_id::kBackUpNow, kBackUpNowButton),
        PageControl(kKindButton, 315, 220, 110, 25, kStyleButton, text_id::kBackupRestore, kRestoreButton),
        PageControl(kKindButton, 315, 250, 110, 25, kStyleButton, text_id::kBackupOpenFolder,
                    kOpenFolderButton),
    };
}

std::vector<ControlDescription> CBackupSettings::GetControls() {
    // Must come before the base call, which copies the pending list state into the controls. The
    // old selection is read first, because ShowCopies replaces the state that holds it.
    ShowCopies(ListState::Parse(GetValue(kCopiesList)).Selected());
    return CSettings::GetControls();
}

// No value means that Apply skips the registry but still keeps the value in memory, so the list
// and its selection can be read after the pending values are cleared.
std::optional<std::u16string> CBackupSettings::ToStored(const std::u16string& name,
                                                        const std::u16string& value) {
    if (IsAction(name))
        return std::nullopt;
    return value;
}

// Showing the page already leaves pending values for the list and the Restore button, so the
// base's test for any pending value would report changes on an untouched page.
bool CBackupSettings::HasChanges() {
    for (const auto& [name, value] : PendingChanges())
        if (!IsAction(name))
            return true;
    return false;
}

void CBackupSettings::SetValue(const std::u16string& name, const std::u16string& value) {
    // Comes first because SelectedCopy reads the list back through GetValue and must see the new
    // selection.
    CSettings::SetValue(name, value);
    if (name == kCopiesList)
        SetPending(kRestoreButton, SelectedCopy() ? kButtonUp : kButtonDisable);
    else if (value != kButtonDown)
        return;
    else if (name == kBackUpNowButton)
        BackUpNow();
    else if (name == kRestoreButton)
        RestoreSelected();
    else if (name == kOpenFolderButton)
        OpenFolder();
}

void CBackupSettings::ShowCopies(const std::u16string& selected) {
    // Replaces the elements that a pointer from SelectedCopy refers to, so no such pointer may be
    // used after this call.
    m_copies = GetJournalBackups()->Copies();
    ListState state;
    for (std::size_t i = 0; i < m_copies.size(); ++i)
        state.Add(EntryText(m_copies[i]), static_cast<int>(i));
    state.Commit();
    // A copy that is gone matches no entry, which leaves nothing selected and Restore disabled. An
    // empty text matches nothing either, since each entry holds at least its separators.
    for (const ListedCopy& listed : m_copies)
        if (EntryText(listed) == selected)
            state.SetSelected(selected);
    SetPending(kCopiesList, state.Text());
    SetPending(kRestoreButton, state.Selected().empty() ? kButtonDisable : kButtonUp);
}

// Compares texts and returns the first match in m_copies, or null when nothing is selected or no
// copy has that text. The pointer holds only until the next ShowCopies.
const ListedCopy* CBackupSettings::SelectedCopy() {
    const std::u16string selected = ListState::Parse(GetValue(kCopiesList)).Selected();
    for (const ListedCopy& listed : m_copies)
        if (!selected.empty() && EntryText(listed) == selected)
            return &listed;
    return nullptr;
}

void CBackupSettings::BackUpNow() {
    const CopyMade made = GetJournalBackups()->BackUpNow();
    // An empty file name is the sign of failure. The list is read again in either case.
    if (made.file.empty())
        TellUser(FormatText(text_id::kBackupFailed, {made.failure}),
                 platform::MB_OK | platform::MB_ICONERROR);
    ShowCopies(ListState::Parse(GetValue(kCopiesList)).Selected());
    // SetValue has recorded kButtonDown as pending; without this the button would still count as
    // pressed on the next page.
    SetPending(kBackUpNowButton, kButtonUp);
}

void CBackupSettings::RestoreSelected() {
    const ListedCopy* selected = SelectedCopy();
    // Held as a copy of the text, because ShowCopies needs it while it refills m_copies, where the
    // selected entry lives.
    const std::u16string selectedText = selected ? EntryText(*selected) : std::u16string();
    if (selected && TellUser(FormatText(text_id::kRestoreQuestion, {FormatStamp(selected->copy.name.made)}),
                             platform::MB_OKCANCEL | platform::MB_ICONQUESTION) == platform::IDOK) {
        const LocalStamp restored = selected->copy.name.made;
        const RestoreDone done = GetJournalBackups()->Restore(selected->copy.file);
        if (done.restored) {
            // The stamp of the kept journal is read back from its file name; if the name does not
            // parse, the message gets an empty text in that place.
            const std::optional<CopyName> kept = CopyName::Parse(
                GetJournalBackups()->Journal().stem().string(), done.keptJournal.filename().string());
            TellUser(FormatText(text_id::kRestoreDone,
                                {FormatStamp(restored), kept ? FormatStamp(kept->made) : u""}),
                     platform::MB_OK | platform::MB_ICONINFORMATION);
        } else {
            TellUser(FormatText(text_id::kRestoreFailed, {done.failure}),
                     platform::MB_OK | platform::MB_ICONERROR);
        }
    }
    // Runs after a cancel, a failure and a success alike. It also replaces the pending kButtonDown
    // of Restore, so that button needs no reset of its own.
    ShowCopies(selectedText);
}

void CBackupSettings::OpenFolder() {
    std::error_code error;
    // The error_code overloads report a file system failure without throwing. The folder is
    // created before it is opened, as it may not exist yet.
    const std::filesystem::path folder = std::filesystem::absolute(GetJournalBackups()->Folder(), error);
    std::filesystem::create_directories(folder, error);
    platform::OpenFolder(folder);
    SetPending(kOpenFolderButton, kButtonUp);
}

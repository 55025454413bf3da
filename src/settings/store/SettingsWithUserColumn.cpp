// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/SettingsWithUserColumn.h"

#include "core/CaseFold.h"
#include "core/EventManager.h"
#include "core/Text.h"
#include "language/TextIds.h"
#include "platform/MessageBox.h"
#include "settings/store/ListText.h"
#include "settings/store/SettingValues.h"
#include "settings/store/SettingsServices.h"
#include "visual/controls/ListState.h"

namespace {

// Runs a table's view page: column switches read from the registry and an editable list of user
// columns kept in a field store. The list travels as ListState text in the value of
// list_column_user; SetValue edits the pending text, and Apply writes the edits to the store
// before the base class handles the switches. m_userFieldTypes is refilled whenever the store is
// read and gives the type number that a deletion needs.
constexpr char16_t kUserList[] = u"list_column_user";
constexpr char16_t kAddColumn[] = u"add_column";
constexpr char16_t kDeleteColumn[] = u"delete_column";

} // namespace

CSettingsWithUserColumn::CSettingsWithUserColumn(TextId nameId, std::u16string registryKey, int appliedEvent,
                                                 std::vector<ColumnSwitch> switches, int switchWidth)
    : CSettings(nameId, false, std::move(registryKey)), m_appliedEvent(appliedEvent),
      m_switches(std::move(switches)), m_switchWidth(switchWidth) {}

// The Delete button starts disabled; SetValue enables it once the list has a selected entry.
ValueMap CSettingsWithUserColumn::ReadValues() {
    ILanguageManager* language = GetLanguageManager();
    ValueMap values = {
        {u"static_header1", GetName()},
        {u"static_view", language->GetText(text_id::kShowColumnsLabel)},
        {u"static_header2", language->GetText(text_id::kUserColumnsHeader)},
        {kAddColumn, kButtonUp},
        {kDeleteColumn, kButtonDisable},
    };
    for (const ColumnSwitch& column : m_switches)
        values[column.name] = ReadRegistry(column.name);
    return values;
}

// Only the switches have defaults; labels, buttons and the user list get none.
ValueMap CSettingsWithUserColumn::GetDefaults() {
    ValueMap defaults;
    for (const ColumnSwitch& column : m_switches)
        defaults[column.name] = column.checkedByDefault ? kChecked : kUnchecked;
    return defaults;
}

AttributeMap CSettingsWithUserColumn::GetAttributes() {
    AttributeMap attributes = {
        {u"static_header1", {{kAttrType, kAttrHeader}}},
        {u"static_header2", {{kAttrType, kAttrHeader}}},
        {kAddColumn, {{kAttrDependents, kUserList}, {kAttrDependents, kDeleteColumn}}},
        {kDeleteColumn, {{kAttrDependents, kUserList}, {kAttrDependents, kDeleteColumn}}},
    };
    ControlAttributes& list = attributes[kUserList];
    list = {{kAttrDependents, kDeleteColumn}};
    // StoredColumns clears the map too, but it does not run without a store, and old names must
    // not remain then.
    m_userFieldTypes.Clear();
    if (IUserFieldStore* store = GetSettingsServices().userFields) {
        const ListState columns = StoredColumns(*store, u"");
        // The list control gets each column as name and type in one string: "Weight" of type 2
        // becomes "Weight|2".
        for (const ListState::Entry& column : columns.Existing())
            list.emplace_back(kAttrListString, column.text + u'|' + text::FromInt(column.number));
    }
    return attributes;
}

ListState CSettingsWithUserColumn::StoredColumns(IUserFieldStore& store, const std::u16string& selected) {
    ListState columns;
    m_userFieldTypes.Clear();
    for (const UserField& field : store.ReadUserFields(GetTableKind())) {
        columns.Add(field.name, field.type);
        m_userFieldTypes.Insert(field.name, field.type);
        if (field.name == selected)
            columns.SetSelected(selected);
    }
    // Committed so that columns read from the store do not count as additions to be inserted
    // again.
    columns.Commit();
    return columns;
}

// GetValue prefers the pending list, so a column added but not yet applied also counts as shown.
bool CSettingsWithUserColumn::ShowsColumn(const std::u16string& name) {
    for (const ListState::Entry& column : ListState::Parse(GetValue(kUserList)).Visible()) {
        if (EqualNoCase(column.text, name))
            return true;
    }
    return false;
}

std::vector<ControlDescription> CSettingsWithUserColumn::GetLayout() {
    // The list starts 30 below the header but keeps the full height of the rectangle, so it ends
    // 30 below its bottom. For {10, 70, 260, 400} it lies at 10, 100 with size 250 by 330 and ends
    // at 430; the buttons stand at x 265, y 100 and 130.
    const auto [left, top, right, bottom] = GetUserListRect();
    std::vector<ControlDescription> layout = {
        PageControl(kKindStatic, left, top, 415, 23, kStyleCentred, text_id::kUserColumnsHeader,
                    u"static_header2"),
        PageControl(kKindListBox, left, top + 30, right - left, bottom - top,
                    kStyleBorder | kStyleVScroll | kStyleSorted, TextId{0}, kUserList),
        PageControl(kKindButton, right + 5, top + 30, 80, 25, kStyleButton, text_id::kAdd, kAddColumn),
        PageControl(kKindButton, right + 5, top + 60, 80, 25, kStyleButton, text_id::kDelete, kDeleteColumn),
        PageControl(kKindStatic, 10, 0, 415, 23, kStyleCentred, NameId(), u"static_header1"),
        PageControl(kKindStatic, 10, 30, 415, 15, kStyleNone, text_id::kShowColumnsLabel, u"static_view"),
    };
    for (const ColumnSwitch& column : m_switches) {
        layout.push_back(PageControl(kKindCheckBox, column.x, column.y, m_switchWidth, 20, kStyleNone,
                                     column.caption, column.name));
    }
    return layout;
}

// The base call records the value first, so the reactions below can overwrite it. They use
// SetPending, which only stores, so one reaction does not set off another.
void CSettingsWithUserColumn::SetValue(const std::u16string& name, const std::u16string& value) {
    CSettings::SetValue(name, value);
    if (name == kUserList) {
        SetPending(kDeleteColumn, ListState::Parse(value).Selected().empty() ? kButtonDisable : kButtonUp);
    } else if (name == kAddColumn && value == kButtonDown) {
        IColumnDialog* dialog = GetSettingsServices().columnDialog;
        // Without a dialog the default result is not accepted, so the click only raises the button
        // again.
        const ColumnDialogResult column = dialog ? dialog->RunAdd() : ColumnDialogResult{};
        // Values are kept by column name: a second column of a name would share the first one's values.
        const bool taken = column.accepted && ShowsColumn(column.name);
        if (taken) {
            std::u16string message = GetText(text_id::kColumnNameTaken);
            text::ReplaceFirst(message, u"%s", column.name);
            platform::MessageBox(nullptr, message, GetText(text_id::kUserColumnsHeader),
                                 platform::MB_OK | platform::MB_ICONWARNING);
        }
        if (column.accepted && !taken && FitsListState(column.name)) {
            ListState state = ListState::Parse(GetValue(kUserList));
            state.Add(column.name, column.type);
            // The new column becomes the selected one, which is why Delete is enabled with it.
            state.SetSelected(column.name);
            SetPending(kUserList, state.Text());
            SetPending(kDeleteColumn, kButtonUp);
        }
        // Raised again on every path, including a cancelled or refused addition, so the button can
        // be pressed anew.
        SetPending(kAddColumn, kButtonUp);
    } else if (name == kDeleteColumn && value == kButtonDown) {
        ListState state = ListState::Parse(GetValue(kUserList));
        const std::u16string selected = state.Selected();
        // The map knows the types read from the store and those of applied additions; a name it
        // does not hold gives 0.
        if (!selected.empty())
            state.Delete(selected, m_userFieldTypes.NumberOf(selected));
        state.SetSelected(u"");
        SetPending(kUserList, state.Text());
        SetPending(kDeleteColumn, kButtonDisable);
    }
}

// The list goes first because a failed write may set a new pending state for the Delete button,
// which the next lines then keep. All three controls must leave the pending changes before the
// base Apply, which would otherwise treat them as values to write.
void CSettingsWithUserColumn::Apply() {
    ApplyUserColumns();
    KeepWithoutWriting(kAddColumn);
    KeepWithoutWriting(kDeleteColumn);
    CSettings::Apply();
}

void CSettingsWithUserColumn::ApplyUserColumns() {
    const std::optional<std::u16string> pending = Pending(kUserList);
    if (!pending)
        return;
    ListState state = ListState::Parse(*pending);
    IUserFieldStore* store = GetSettingsServices().userFields;
    if (store && !store->WriteUserFields(GetTableKind(), state.Deleted(), state.Added())) {
        // Nothing was written (the connection has said why): the list shows the columns the file holds.
        state = StoredColumns(*store, state.Selected());
        SetPending(kDeleteColumn, state.Selected().empty() ? kButtonDisable : kButtonUp);
    } else {
        // The additions are read before Commit, after which they count as existing columns.
        for (const ListState::Entry& added : state.Added())
            m_userFieldTypes.Insert(added.text, added.number);
        state.Commit();
        // KeepWithoutWriting below removes the list from the pending changes, so this flag is what
        // lets HasChanges still report the edit.
        m_userColumnsApplied = true;
    }
    SetPending(kUserList, state.Text());
    KeepWithoutWriting(kUserList);
}

void CSettingsWithUserColumn::DiscardChanges() {
    CSettings::DiscardChanges();
    m_userColumnsApplied = false;
}

// Button states and a mere change of selection in the list are pending values but not changes to
// save. Selecting a row alone therefore gives false, while a pending switch gives true.
bool CSettingsWithUserColumn::HasChanges() {
    for (const auto& [name, value] : PendingChanges()) {
        if (name == kAddColumn || name == kDeleteColumn)
            continue;
        if (name == kUserList && !ListState::Parse(value).HasEdits())
            continue;
        return true;
    }
    return m_userColumnsApplied;
}

void CSettingsWithUserColumn::OnApplied() {
    GetEventManager()->Fire(m_appliedEvent);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/JournalSettings.h"

#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "language/TextIds.h"
#include "settings/store/ListText.h"
#include "settings/store/SettingValues.h"
#include "settings/store/SettingsServices.h"
#include "visual/controls/ListState.h"

namespace {

// Runs a page with the navigation style and two editors for the housing types and frame types.
// Both editors share their code through TypeList, which holds the control names of one editor and
// its map from type name to number. SetValue passes a change to ReactTo, which alters pending
// values only; the store is changed in Apply, through ApplyTypeList. Numbers on the page are the
// store's ids plus one, which leaves 0 for a type that has no id yet.
constexpr char16_t kStyleValueName[] = u"combo_style";
// Housing types with id_type 0 to 6 (numbers 1 to 7) belong to the program and cannot be deleted.
constexpr int kLastFixedTypeNumber = 7;

} // namespace

// Build must wait until the members are set, since it reads m_journal and fills the number maps of
// both type lists. The journal may be null; the page then offers no styles and has no default
// style.
CJournalSettings::CJournalSettings(IJournalViewSource* journal)
    : CSettings(text_id::kJournal, true, kJournalSettingsKey),
      m_journal(journal), m_housingTypes{false,        u"list_typeh",   u"edit_typeh",
                                         u"add_typeh", u"delete_typeh", {}},
      m_frameTypes{true, u"list_typef", u"edit_typef", u"add_typef", u"delete_typef", {}} {
    Build();
}

ValueMap CJournalSettings::ReadValues() {
    ILanguageManager* language = GetLanguageManager();
    ValueMap values = {
        {u"static_header", GetName()},
        {u"static_style", language->GetText(text_id::kStyleLabel)},
        {u"static_header2", language->GetText(text_id::kTypeListsHeader)},
        {u"static_typeh", language->GetText(text_id::kHousingTypeLabel)},
        {u"static_typef", language->GetText(text_id::kFrameTypeLabel)},
    };
    // The registry holds the text id of the style and not its name, so the choice does not depend
    // on the language. ToStored does the reverse. A number of 0 or less leaves the value empty,
    // and the default style applies.
    const int styleId = text::LeadingInt(ReadRegistry(kStyleValueName));
    values[kStyleValueName] =
        styleId > 0 ? language->GetText(static_cast<TextId>(styleId)) : std::u16string();
    // There is neither a new name nor a selection at first, so both buttons of each editor start
    // disabled until ReactTo enables them.
    for (const TypeList* types : {&m_housingTypes, &m_frameTypes}) {
        values[types->add] = kButtonDisable;
        values[types->remove] = kButtonDisable;
    }
    return values;
}

// The first view is the default style. Without a journal or without views there is no entry, and
// the default stays empty.
ValueMap CJournalSettings::GetDefaults() {
    ValueMap defaults;
    if (m_journal) {
        const std::vector<std::u16string> views = m_journal->GetViewNames();
        if (!views.empty())
            defaults[kStyleValueName] = views.front();
    }
    return defaults;
}

AttributeMap CJournalSettings::GetAttributes() {
    AttributeMap attributes = {
        {u"static_header", {{kAttrType, kAttrHeader}}},
        {u"static_header2", {{kAttrType, kAttrHeader}}},
    };
    ControlAttributes& styles = attributes[kStyleValueName];
    if (m_journal) {
        for (const std::u16string& view : m_journal->GetViewNames())
            styles.emplace_back(kAttrComboString, view);
    }
    FillTypeList(m_housingTypes, attributes);
    FillTypeList(m_frameTypes, attributes);
    return attributes;
}

// Fills the list's entries and the number map from the same reading of the store, so that they
// agree. Without a store the map is empty and the list has no entries.
void CJournalSettings::FillTypeList(TypeList& types, AttributeMap& attributes) {
    attributes[types.add] = {{kAttrDependents, types.add},
                             {kAttrDependents, types.list},
                             {kAttrDependents, types.edit},
                             {kAttrDependents, types.remove}};
    attributes[types.remove] = {{kAttrDependents, types.list}, {kAttrDependents, types.remove}};
    attributes[types.edit] = {{kAttrDependents, types.add}};
    ControlAttributes& list = attributes[types.list];
    list = {{kAttrDependents, types.add}, {kAttrDependents, types.remove}};
    types.numbers.Clear();
    if (ITypeListStore* store = GetSettingsServices().types) {
        for (const auto& [typeId, name] : store->GetTypes(types.frameTypes)) {
            // The number follows the bar: the type with id 0 becomes "name|1" and the one with id
            // 6 becomes "name|7".
            list.emplace_back(kAttrListString, name + u'|' + text::FromInt(typeId + 1));
            types.numbers.Insert(name, typeId + 1);
        }
    }
}

std::vector<ControlDescription> CJournalSettings::GetLayout() {
    const int border = kStyleBorder;
    const int list = kStyleBorder | kStyleVScroll;
    return {
        PageControl(kKindStatic, 10, 0, 415, 23, kStyleCentred, NameId(), u"static_header"),
        PageControl(kKindStatic, 10, 30, 415, 15, kStyleNone, text_id::kStyleLabel, u"static_style"),
        PageControl(kKindComboBox, 10, 45, 415, 20, kStyleDropList, TextId{0}, kStyleValueName),
        PageControl(kKindStatic, 10, 80, 415, 23, kStyleCentred, text_id::kUserColumnsHeader,
                    u"static_header2"),
        PageControl(kKindStatic, 10, 110, 415, 15, kStyleNone, text_id::kHousingTypeLabel, u"static_typeh"),
        PageControl(kKindEdit, 10, 125, 330, 20, border, TextId{0}, u"edit_typeh"),
        PageControl(kKindListBox, 10, 150, 330, 120, list, TextId{0}, u"list_typeh"),
        PageControl(kKindButton, 345, 123, 80, 25, kStyleButton, text_id::kAdd, u"add_typeh"),
        PageControl(kKindButton, 345, 150, 80, 25, kStyleButton, text_id::kDelete, u"delete_typeh"),
        PageControl(kKindStatic, 10, 270, 415, 15, kStyleNone, text_id::kFrameTypeLabel, u"static_typef"),
        PageControl(kKindEdit, 10, 285, 330, 20, border, TextId{0}, u"edit_typef"),
        PageControl(kKindListBox, 10, 310, 330, 120, list, TextId{0}, u"list_typef"),
        PageControl(kKindButton, 345, 283, 80, 25, kStyleButton, text_id::kAdd, u"add_typef"),
        PageControl(kKindButton, 345, 310, 80, 25, kStyleButton, text_id::kDelete, u"delete_typef"),
    };
}

std::optional<std::u16string> CJournalSettings::ToStored(const std::u16string& name,
                                                         const std::u16string& value) {
    // Only the style needs translating. The type editors' controls never get this far, because
    // Apply takes them out of the pending values first.
    if (name != kStyleValueName)
        return value;
    const std::optional<TextId> style = m_journal ? m_journal->FindViewStyle(value) : std::nullopt;
    if (!style)
        return std::nullopt; // a name no view has is kept on the page but not stored
    return text::FromInt(*style);
}

void CJournalSettings::SetValue(const std::u16string& name, const std::u16string& value) {
    CSettings::SetValue(name, value);
    // The second editor is asked only when the first has not handled the change.
    if (!ReactTo(m_housingTypes, name, value))
        ReactTo(m_frameTypes, name, value);
}

// Returns whether the change was handled by this editor. A button value other than kButtonDown
// gives false and simply stays pending. Updates use SetPending and not SetValue, so they do not
// set off further reactions; each branch must therefore set the buttons itself.
bool CJournalSettings::ReactTo(TypeList& types, const std::u16string& name, const std::u16string& value) {
    if (name == types.list) {
        const std::u16string selected = ListState::Parse(value).Selected();
        const int number = types.numbers.NumberOf(selected);
        // The type with id 6 has number 7 and stays locked, while id 7 has number 8 and can be
        // deleted. A type added but not yet applied has no number from the store, so it can be
        // deleted again.
        const bool fixed = selected.empty() || (number >= 1 && number <= kLastFixedTypeNumber);
        SetPending(types.remove, fixed ? kButtonDisable : kButtonUp);
    } else if (name == types.add && value == kButtonDown) {
        const std::u16string newName = GetValue(types.edit);
        // A name holding a separator would break up the list state's text. The rejected name stays
        // in the field for the user to correct.
        if (newName.empty() || !FitsListState(newName)) {
            SetPending(types.add, kButtonDisable);
            return true;
        }
        ListState state = ListState::Parse(GetValue(types.list));
        // Number 0 marks a type without an id; ApplyTypeList puts in the real number once the
        // store has given one.
        state.Add(newName, 0);
        state.SetSelected(newName);
        SetPending(types.list, state.Text());
        SetPending(types.remove, kButtonUp);
        SetPending(types.add, kButtonDisable);
        SetPending(types.edit, u"");
    } else if (name == types.remove && value == kButtonDown) {
        ListState state = ListState::Parse(GetValue(types.list));
        const std::u16string selected = state.Selected();
        if (!selected.empty())
            state.Delete(selected, types.numbers.NumberOf(selected));
        state.SetSelected(u"");
        SetPending(types.list, state.Text());
        SetPending(types.remove, kButtonDisable);
    } else if (name == types.edit) {
        SetPending(types.add, !value.empty() && FitsListState(value) ? kButtonUp : kButtonDisable);
    } else {
        return false;
    }
    return true;
}

// The order matters: the lists go to the store first, then the editors' controls are moved to the
// stored values in memory. What is left for the base to write to the registry is the style.
void CJournalSettings::Apply() {
    ApplyTypeList(m_housingTypes);
    ApplyTypeList(m_frameTypes);
    for (const TypeList* types : {&m_housingTypes, &m_frameTypes}) {
        for (const char16_t* control : {types->add, types->edit, types->remove})
            KeepWithoutWriting(control);
    }
    CSettings::Apply();
}

void CJournalSettings::ApplyTypeList(TypeList& types) {
    const std::optional<std::u16string> pending = Pending(types.list);
    // No pending value means the list was not touched, so the store and the number map stay as
    // they are.
    if (!pending)
        return;
    ListState state = ListState::Parse(*pending);
    ITypeListStore* store = GetSettingsServices().types;
    // A pending list may hold no more than a new selection; the store is then neither changed nor
    // read again.
    if (store && state.HasEdits()) {
        for (const ListState::Entry& deleted : state.Deleted()) {
            if (deleted.number > 0) // a type unknown to the store has nothing to delete
                store->DeleteType(types.frameTypes, deleted.number - 1);
        }
        for (const ListState::Entry& added : state.Added())
            store->AddType(types.frameTypes, added.text);
        // The store is the truth now: new types got their ids there (learnt, so they can be deleted
        // later) and deleted ones are gone (forgotten, so a name added again gets its new id).
        types.numbers.Clear();
        for (const auto& [typeId, typeName] : store->GetTypes(types.frameTypes))
            types.numbers.Insert(typeName, typeId + 1);
    }
    state.Commit();
    // Builds the list afresh so that new types carry their numbers. If the store gave a new type
    // the id 9, the map now holds 10, and its entry changes from 0 to 10.
    ListState numbered;
    numbered.SetSelected(state.Selected());
    for (const ListState::Entry& entry : state.Existing())
        numbered.Add(entry.text, entry.number != 0 ? entry.number : types.numbers.NumberOf(entry.text));
    numbered.Commit();
    SetPending(types.list, numbered.Text());
    // Takes the list out of the pending values; otherwise the base's Apply would write its text to
    // the registry.
    KeepWithoutWriting(types.list);
}

// The two lists are left out on purpose, because HasChanges must look into their state for edits.
bool CJournalSettings::IsEditorControl(const std::u16string& name) const {
    for (const TypeList* types : {&m_housingTypes, &m_frameTypes}) {
        if (name == types->add || name == types->edit || name == types->remove)
            return true;
    }
    return false;
}

bool CJournalSettings::HasChanges() {
    for (const auto& [name, value] : PendingChanges()) {
        if (IsEditorControl(name))
            continue;
        // Selecting an entry also makes the list pending, but only added or deleted types count as
        // a change.
        if ((name == m_housingTypes.list || name == m_frameTypes.list) && !ListState::Parse(value).HasEdits())
            continue;
        return true;
    }
    return false;
}

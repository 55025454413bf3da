// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/store/Setting.h"

#include "core/CaseFold.h"
#include "platform/Registry.h"
#include "settings/store/SettingValues.h"

#include <algorithm>

// Holds the controls of one settings page with their stored and default values, and keeps the
// user's changes apart as pending values until they are applied or discarded. A value is looked up
// first among the pending ones, then the stored ones, then the defaults. Apply writes pending
// values to the registry and makes them the stored ones. A derived class must call Build in its
// own constructor, as its overrides cannot be reached from this one.
CSettings::CSettings(TextId nameId, bool topLevel, std::u16string registryKey)
    : m_nameId(nameId), m_topLevel(topLevel), m_registryKey(std::move(registryKey)) {}

// Joins the four descriptions of the page by control name, led by the layout. A control missing
// from a map gets an empty value there, and a map key without a control is dropped.
void CSettings::Build() {
    const ValueMap values = ReadValues();
    const ValueMap defaults = GetDefaults();
    const AttributeMap attributes = GetAttributes();
    auto valueOf = [](const auto& map, const std::u16string& name) {
        const auto found = map.find(name);
        return found == map.end() ? typename std::decay_t<decltype(map)>::mapped_type{} : found->second;
    };
    for (ControlDescription& description : GetLayout()) {
        // Copied before the description is moved away, because the lookups below still need the
        // name.
        const std::u16string name = description.name;
        m_items.emplace(name, SettingItem{std::move(description), valueOf(defaults, name),
                                          valueOf(attributes, name), valueOf(values, name)});
    }
}

std::u16string CSettings::GetName() {
    return GetLanguageManager()->GetText(m_nameId);
}

bool CSettings::IsTopLevel() {
    return m_topLevel;
}

std::vector<ControlDescription> CSettings::GetControls() {
    // Captions and labels in the language of now: a language applied since the group was built shows
    // on the next page. Values and choice lists stay as built.
    std::map<std::u16string, std::u16string> captions;
    for (const ControlDescription& fresh : GetLayout())
        captions[fresh.name] = fresh.text;
    const ValueMap labels = ReadValues();
    std::vector<ControlDescription> controls;
    controls.reserve(m_items.size());
    for (const auto& [name, item] : m_items) {
        ControlDescription description = item.description;
        if (const auto caption = captions.find(name); caption != captions.end())
            description.text = caption->second;
        const auto label = labels.find(name);
        // Only static controls take their value from the fresh reading; for the others a registry
        // value read now would hide the pending or stored one.
        if (description.type == kKindStatic && label != labels.end())
            description.value = label->second;
        else if (const auto pending = Pending(name))
            description.value = *pending;
        else
            description.value = item.storedValue.empty() ? item.defaultValue : item.storedValue;
        description.attributes = item.attributes;
        controls.push_back(std::move(description));
    }
    return controls;
}

void CSettings::SetValue(const std::u16string& name, const std::u16string& value) {
    SetPending(name, value);
}

std::u16string CSettings::GetValue(const std::u16string& name) {
    if (const auto pending = Pending(name))
        return *pending;
    return GetStoredValue(name);
}

void CSettings::Apply() {
    for (const auto& [name, value] : m_pending) {
        // No result means the value is not written, yet it still becomes the stored value below.
        // ToStored must not change the pending values, since this loop is walking over them.
        if (const std::optional<std::u16string> stored = ToStored(name, value))
            platform::WriteRegistryValue(*stored, m_registryKey, name);
        SetStoredValue(name, value);
    }
    // Must be asked before the pending values are cleared, as afterwards there would be no changes
    // to find. Overrides of HasChanges thus also decide whether OnApplied runs.
    if (HasChanges())
        OnApplied();
    DiscardChanges();
}

void CSettings::DiscardChanges() {
    m_pending.clear();
}

void CSettings::LoadDefaults() {
    // Replaces all pending values, so an unapplied change to a control without a default is
    // dropped too. Nothing is written until Apply.
    m_pending = GetDefaults();
}

bool CSettings::HasChanges() {
    return !m_pending.empty();
}

std::u16string CSettings::GetStoredValue(const std::u16string& name) {
    const SettingItem* item = FindItem(name);
    if (!item)
        return {};
    // An empty stored value counts as not set, so emptying a field that has a default brings the
    // default back.
    return item->storedValue.empty() ? item->defaultValue : item->storedValue;
}

std::u16string CSettings::GetDefaultValue(const std::u16string& name) {
    const SettingItem* item = FindItem(name);
    return item ? item->defaultValue : std::u16string();
}

void CSettings::Release() {
    // The object must have been created with new and must not be used after this call.
    delete this;
}

std::optional<std::u16string> CSettings::ToStored(const std::u16string&, const std::u16string& value) {
    return value;
}

std::u16string CSettings::ReadRegistry(const std::u16string& valueName) const {
    return platform::ReadRegistryValue(valueName, m_registryKey);
}

// Tells a control without a change from one changed to an empty text, which a plain string could
// not do.
std::optional<std::u16string> CSettings::Pending(const std::u16string& name) const {
    const auto found = m_pending.find(name);
    if (found == m_pending.end())
        return std::nullopt;
    return found->second;
}

void CSettings::KeepWithoutWriting(const std::u16string& name) {
    const auto found = m_pending.find(name);
    if (found == m_pending.end())
        return;
    // The value is copied before the erase destroys it. The erase also means that no caller may
    // use this while walking over the pending values.
    SetStoredValue(name, found->second);
    m_pending.erase(found);
}

void CSettings::SetStoredValue(const std::u16string& name, const std::u16string& value) {
    if (SettingItem* item = FindItem(name))
        item->storedValue = value;
}

SettingItem* CSettings::FindItem(const std::u16string& name) {
    // An exact match wins; the slower search that ignores case runs only when there is none. An
    // unknown name gives null.
    if (const auto exact = m_items.find(name); exact != m_items.end())
        return &exact->second;
    const auto folded = std::find_if(m_items.begin(), m_items.end(),
                                     [&](const auto& entry) { return EqualNoCase(entry.first, name); });
    return folded == m_items.end() ? nullptr : &folded->second;
}

ControlDescription PageControl(const char16_t* kind, int x, int y, int width, int height, int style,
                               const std::u16string& caption, const char16_t* name) {
    ControlDescription description;
    description.type = kind;
    description.x = x;
    description.y = y;
    description.width = width;
    description.height = height;
    description.style = style;
    description.text = caption;
    description.name = name;
    return description;
}

ControlDescription PageControl(const char16_t* kind, int x, int y, int width, int height, int style,
                               TextId caption, const char16_t* name) {
    // Text id 0 stands for no caption, as used for edit fields and lists.
    return PageControl(kind, x, y, width, height, style,
                       caption ? GetLanguageManager()->GetText(caption) : std::u16string(), name);
}

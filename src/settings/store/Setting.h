// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Base.h"
#include "language/LanguageManager.h"
#include "platform/Window.h"
#include "platform/controls/ListBox.h"
#include "visual/controls/ControlDescription.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// One settings group: the controls of its page, their stored, default and pending values.
class ISetting : public IBase {
public:
    virtual std::u16string GetName() = 0;
    virtual bool IsTopLevel() = 0;
    // One description per control, in ascending name order, with its effective value and attributes.
    virtual std::vector<ControlDescription> GetControls() = 0;
    // Records a pending change and runs the group's reaction to it.
    virtual void SetValue(const std::u16string& name, const std::u16string& value) = 0;
    // The pending value, else the stored one.
    virtual std::u16string GetValue(const std::u16string& name) = 0;
    virtual void Apply() = 0;
    virtual void DiscardChanges() = 0;
    virtual void LoadDefaults() = 0;
    virtual bool HasChanges() = 0;
    // The stored value, else the default; names compared without regard to case.
    virtual std::u16string GetStoredValue(const std::u16string& name) = 0;
    virtual std::u16string GetDefaultValue(const std::u16string& name) = 0;
};

struct SettingItem {
    ControlDescription description;
    std::u16string defaultValue;
    ControlAttributes attributes;
    std::u16string storedValue;
};

using ValueMap = std::map<std::u16string, std::u16string>;
using AttributeMap = std::map<std::u16string, ControlAttributes>;

// The common behaviour of the groups; each concrete group calls Build at the end of its constructor.
class CSettings : public ISetting {
public:
    std::u16string GetName() override;
    bool IsTopLevel() override;
    std::vector<ControlDescription> GetControls() override;
    void SetValue(const std::u16string& name, const std::u16string& value) override;
    std::u16string GetValue(const std::u16string& name) override;
    void Apply() override;
    void DiscardChanges() override;
    void LoadDefaults() override;
    bool HasChanges() override;
    std::u16string GetStoredValue(const std::u16string& name) override;
    std::u16string GetDefaultValue(const std::u16string& name) override;
    void Release() override;

protected:
    CSettings(TextId nameId, bool topLevel, std::u16string registryKey);
    ~CSettings() override = default;

    // Initial values: label texts, button states and the values read from the store.
    virtual ValueMap ReadValues() = 0;
    virtual ValueMap GetDefaults() = 0;
    virtual AttributeMap GetAttributes() = 0;
    virtual std::vector<ControlDescription> GetLayout() = 0;
    // The text to write for an applied value; none: nothing is written.
    virtual std::optional<std::u16string> ToStored(const std::u16string& name, const std::u16string& value);
    // Runs after an apply that had changes.
    virtual void OnApplied() {}

    void Build();

    // The group's name heads its page, as it names the group in the list.
    TextId NameId() const { return m_nameId; }

    std::u16string ReadRegistry(const std::u16string& valueName) const;
    const std::u16string& RegistryKey() const { return m_registryKey; }

    std::optional<std::u16string> Pending(const std::u16string& name) const;
    void SetPending(const std::u16string& name, const std::u16string& value) { m_pending[name] = value; }
    // Drops a pending change after copying its value into the item, so it is kept but never written.
    void KeepWithoutWriting(const std::u16string& name);
    void SetStoredValue(const std::u16string& name, const std::u16string& value);
    const ValueMap& PendingChanges() const { return m_pending; }

private:
    SettingItem* FindItem(const std::u16string& name);

    TextId m_nameId;
    bool m_topLevel;
    std::u16string m_registryKey;
    std::map<std::u16string, SettingItem> m_items;
    ValueMap m_pending;
};

// A control description of a settings page; the caption is a language text id (0: none).
ControlDescription PageControl(const char16_t* kind, int x, int y, int width, int height, int style,
                               TextId caption, const char16_t* name);
// The same with a caption text of its own.
ControlDescription PageControl(const char16_t* kind, int x, int y, int width, int height, int style,
                               const std::u16string& caption, const char16_t* name);

// Page styles.
inline constexpr int kStyleNone = 0;
inline constexpr int kStyleCentred = 1;  // "static": centred header text
inline constexpr int kStyleDropList = 3; // "combo_box": drop-down list without free text
inline constexpr int kStyleButton = 768; // "button": caption centred
inline constexpr int kStyleBorder = platform::WS_BORDER;
inline constexpr int kStyleVScroll = platform::WS_VSCROLL;
inline constexpr int kStyleSorted = platform::LBS_SORT; // "list_box": keeps its items sorted by text

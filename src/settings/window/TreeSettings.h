// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Bitmap.h"
#include "platform/Font.h"
#include "platform/controls/ListBox.h"

#include <string>
#include <vector>

class CSettingsWin;

class ISetting;

// One item of the settings list: the group, the name it draws and whether it heads a branch.
struct SettingsListEntry {
    ISetting* group = nullptr;
    std::u16string name;
    bool topLevel = false;
};

// The owner-drawn list of the settings groups, in the manager's order. A heading carries the list's
// picture; a double click on it hides or shows the entries below it. While the shown page holds a value
// that fails its rule, the selection stays where it is.
class CTreeSettings final : public platform::ListBox {
public:
    explicit CTreeSettings(CSettingsWin& owner);

    bool Create(platform::Window& parent, const platform::Rect& rect, int id);
    // The entry of the selected item; nullptr when none is selected.
    const SettingsListEntry* SelectedEntry() const;
    const std::vector<SettingsListEntry>& Entries() const { return m_entries; }
    // The entry an item shows.
    const SettingsListEntry& EntryOf(int item) const;
    // Takes the groups' names again (after a language change) and repaints.
    void RenameEntries();

protected:
    void OnDrawItem(platform::Canvas& canvas, const platform::DrawItem& item) override;
    bool OnMouse(const platform::MouseEvent& event) override;
    bool OnKey(const platform::KeyEvent& event) override;
    void OnFocus(bool gained) override;

private:
    bool PageValid() const;
    int AddEntry(int item, std::size_t entry);
    void ToggleBranch(int item);

    platform::Bitmap m_bitmap;
    platform::Font m_headingFont;
    platform::Font m_entryFont;
    CSettingsWin& m_owner;
    std::vector<SettingsListEntry> m_entries;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backup/JournalBackups.h"
#include "settings/store/Setting.h"

#include <vector>

// The Backups page: whether copies are made by themselves, how many are kept, the other folder that
// also receives them, and the list of the copies beside the journal with "Back up now", "Restore" and
// "Open folder", which act at once (they are no settings to apply).
class CBackupSettings final : public CSettings {
public:
    CBackupSettings();

    // The page shows the copies as they are now, each time it is built.
    std::vector<ControlDescription> GetControls() override;
    void SetValue(const std::u16string& name, const std::u16string& value) override;
    // Changes of the four settings only: the list and the buttons are never stored.
    bool HasChanges() override;

protected:
    ValueMap ReadValues() override;
    ValueMap GetDefaults() override;
    AttributeMap GetAttributes() override;
    std::vector<ControlDescription> GetLayout() override;
    std::optional<std::u16string> ToStored(const std::u16string& name, const std::u16string& value) override;

private:
    // Lists the copies again, keeping the selected one selected when it is still there.
    void ShowCopies(const std::u16string& selected);
    const ListedCopy* SelectedCopy();
    void BackUpNow();
    void RestoreSelected();
    void OpenFolder();

    std::vector<ListedCopy> m_copies; // as listed now, in list order
};

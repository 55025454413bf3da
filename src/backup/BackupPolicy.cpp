// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/BackupPolicy.h"

#include "core/Text.h"
#include "platform/Registry.h"

#include <algorithm>

namespace {

// Turns the stored texts of the Backups page into a BackupPolicy. Each setting is read on its own,
// so an unusable count costs only that count, which keeps the default BackupPolicy starts with.
std::u16string Stored(const char16_t* valueName) {
    return platform::ReadRegistryValue(valueName, kBackupSettingsKey);
}

int StoredCount(const char16_t* valueName, int fallback, int fewest) {
    const std::u16string text = Stored(valueName);
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
        return fallback;
    // Three digits are enough to pass the upper limit and cannot overflow: "1000" is read as 100
    // and becomes 99.
    return std::clamp(text::LeadingInt(text.substr(0, 3)), fewest, kMostCopiesKept);
}

} // namespace

BackupPolicy ReadBackupPolicy() {
    BackupPolicy policy;
    // Only the exact text "unchecked" turns automatic copies off; an empty value leaves them on.
    policy.automatic = Stored(kBackupEnabledValue) != u"unchecked";
    policy.keep.daily = StoredCount(kBackupDailyValue, policy.keep.daily, kFewestDailyCopies);
    policy.keep.monthly = StoredCount(kBackupMonthlyValue, policy.keep.monthly, 0);
    policy.otherFolder = text::ToUtf8(Stored(kBackupOtherFolderValue));
    return policy;
}

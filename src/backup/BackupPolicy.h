// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backup/Rotation.h"

#include <filesystem>

// The Backups page's values in the per-user store, under their own key.
inline constexpr char16_t kBackupSettingsKey[] = u"Software\\Velmor\\BackupSettings";
inline constexpr char16_t kBackupEnabledValue[] = u"check_backup";
inline constexpr char16_t kBackupDailyValue[] = u"edit_daily";
inline constexpr char16_t kBackupMonthlyValue[] = u"edit_monthly";
inline constexpr char16_t kBackupOtherFolderValue[] = u"edit_folder";

// The ranges the page allows; a stored count outside them is taken as the nearest allowed.
inline constexpr int kMostCopiesKept = 99;
inline constexpr int kFewestDailyCopies = 1;

// What the user chose for the copies.
struct BackupPolicy {
    bool automatic = true;             // a copy before the first write of a day and at exit after changes
    KeepCounts keep;                   // 10 daily, 12 monthly unless chosen otherwise
    std::filesystem::path otherFolder; // empty: none
};

// The stored choices, the defaults where nothing (or nothing usable) is stored.
BackupPolicy ReadBackupPolicy();

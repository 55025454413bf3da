// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backup/BackupClock.h"
#include "language/FormatText.h"

#include <cstdint>
#include <filesystem>
#include <string>

// "15.12.2026 09:30", as the program writes dates, and the time of day; with seconds "15.12.2026 09:30:12".
std::u16string FormatStamp(const LocalStamp& stamp, bool withSeconds = false);
// "840 KB", "87 MB": whole numbers, so the text holds no separator a list entry cannot carry.
std::u16string FormatSize(std::uintmax_t bytes);
// The path as the user finds it in a file manager.
std::u16string ShownPath(const std::filesystem::path& path);
// One box with the program's title.
int TellUser(const std::u16string& text, unsigned style);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backup/BackupClock.h"

#include <optional>
#include <string>

// The name of a copy of the journal: the journal's name, the local date and time it was made, and a
// serial when two copies share a second, so names sort by age ("Journal-2026-12-15-093012.db",
// "Journal-2026-12-15-093012-2.db").
struct CopyName {
    LocalStamp made;
    int serial = 1;

    auto operator<=>(const CopyName&) const = default;
    // stem: the journal's name without its extension ("Journal").
    std::string FileName(const std::string& stem) const;
    // The name of a file, when it is a copy of that journal; nothing for any other file.
    static std::optional<CopyName> Parse(const std::string& stem, const std::string& fileName);
};

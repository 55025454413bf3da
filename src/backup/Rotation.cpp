// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/Rotation.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {
// Thins out the backup copies of a journal: RolesOf sorts a newest-first list into daily, monthly
// and expired, and RemoveExpiredCopies deletes the files that came out expired. IsSpared compares
// file names without their folders, so a spared path matches however its folder is written.
bool IsSpared(const BackupCopy& copy, const std::vector<fs::path>& spared) {
    return std::any_of(spared.begin(), spared.end(),
                       [&](const fs::path& file) { return file.filename() == copy.file.filename(); });
}
} // namespace

std::vector<CopyRole> RolesOf(const std::vector<BackupCopy>& newestFirst, KeepCounts keep,
                              const std::vector<fs::path>& spared) {
    std::vector<CopyRole> roles;
    roles.reserve(newestFirst.size());
    int days = 0, months = 0;
    const BackupCopy* previous = nullptr;
    // With daily = 2 and monthly = 2, copies of 5 March 18:00, 5 March 09:00, 4 March, 3 March and
    // 27 February become Daily, Expired, Daily, Expired, Monthly. March's place among the months
    // is used up by its newest copy, though that one is kept as Daily.
    for (const BackupCopy& copy : newestFirst) {
        // Newest first: a copy is its day's (month's) newest when the one before it is of another day
        // (month).
        const bool newestOfDay = !previous || !previous->name.made.SameDay(copy.name.made);
        const bool newestOfMonth = !previous || !previous->name.made.SameMonth(copy.name.made);
        previous = &copy;
        const bool keptDay = newestOfDay && days < keep.daily;
        const bool keptMonth = newestOfMonth && months < keep.monthly;
        days += newestOfDay ? 1 : 0;
        months += newestOfMonth ? 1 : 0;
        if (keptDay || IsSpared(copy, spared))
            roles.push_back(CopyRole::Daily);
        else if (keptMonth)
            roles.push_back(CopyRole::Monthly);
        else
            roles.push_back(CopyRole::Expired);
    }
    return roles;
}

void RemoveExpiredCopies(const fs::path& folder, const std::string& stem, KeepCounts keep,
                         const std::vector<fs::path>& spared) {
    const std::vector<BackupCopy> copies = ListCopies(folder, stem);
    const std::vector<CopyRole> roles = RolesOf(copies, keep, spared);
    // Errors are taken and ignored, so a copy that cannot be removed does not keep the others from
    // going.
    std::error_code error;
    for (std::size_t i = 0; i < copies.size(); ++i)
        if (roles[i] == CopyRole::Expired)
            fs::remove(copies[i].file, error);
}

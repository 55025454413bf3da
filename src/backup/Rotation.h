// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backup/CopyFolder.h"

#include <filesystem>
#include <vector>

// How many copies are kept: the newest copy of each of the newest days that have copies, and the newest
// copy of each of the newest months that have copies.
struct KeepCounts {
    int daily = 10;
    int monthly = 12;
};

// Why a copy is kept, or that it is not.
enum class CopyRole {
    Daily,   // the newest copy of one of the kept days (and the copy just made)
    Monthly, // the newest copy of one of the kept months, older than the kept days
    Expired, // to be removed
};

// The role of each copy of a list, newest first (as ListCopies gives it). Copies named as one of spared
// (the copy just made, the copy being restored) are kept whatever their dates say.
std::vector<CopyRole> RolesOf(const std::vector<BackupCopy>& newestFirst, KeepCounts keep,
                              const std::vector<std::filesystem::path>& spared = {});

// Removes the expired copies of the journal named stem from the folder.
void RemoveExpiredCopies(const std::filesystem::path& folder, const std::string& stem, KeepCounts keep,
                         const std::vector<std::filesystem::path>& spared);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "backup/CopyName.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One copy of the journal in a folder.
struct BackupCopy {
    std::filesystem::path file;
    CopyName name;
    std::uintmax_t bytes = 0;
};

// Where the copies of a journal are kept: the folder "backups" beside it.
std::filesystem::path BackupFolderOf(const std::filesystem::path& journal);

// The copies of the journal named stem in a folder, newest first; none when the folder is missing.
// Other files, half-written copies among them, are no copies.
std::vector<BackupCopy> ListCopies(const std::filesystem::path& folder, const std::string& stem);

// A free name for a copy made at that moment: the plain name, or the next serial when a copy of the
// same second exists.
std::filesystem::path NewCopyPath(const std::filesystem::path& folder, const std::string& stem,
                                  const LocalStamp& made);

// The name a copy is written under until it is complete; never a copy's name.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& copy);
// Removes what an interrupted copy left under temporary names in the folder.
void RemoveTemporaries(const std::filesystem::path& folder, const std::string& stem);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// What makes a finished file survive a crash or a power cut: its bytes on the disk, then its name.

// Writes the file's data to the disk; false when it cannot be opened or synced.
bool SyncFile(const std::filesystem::path& file);
// Writes the folder's entries (a new or renamed file in it) to the disk.
bool SyncFolder(const std::filesystem::path& folder);
// Gives the synced file at temporary its final name, replacing a file of that name in one step, and
// syncs the folder.
bool RenameDurably(const std::filesystem::path& temporary, const std::filesystem::path& final);
// Copies a finished, closed file (never a database in use) to target through a temporary name beside
// it, synced and renamed, so target is either absent, as it was, or the whole copy.
bool CopyFileDurably(const std::filesystem::path& from, const std::filesystem::path& target);

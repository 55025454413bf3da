// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/DurableFile.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Puts files on the disk in an order that survives a crash: data first, then the name, then the
// folder entry that holds the name. SyncPath serves files and folders alike, differing only in the
// open flags.
bool SyncPath(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    // close runs even when the sync failed, so the descriptor is not leaked.
    return close(descriptor) == 0 && synced;
}

} // namespace

bool SyncFile(const fs::path& file) {
    return SyncPath(file, O_RDONLY);
}

bool SyncFolder(const fs::path& folder) {
    // A bare file name has an empty parent path, which means the working directory.
    return SyncPath(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

bool RenameDurably(const fs::path& temporary, const fs::path& final) {
    // False can also come after the rename worked, when only the folder sync failed; the file then
    // already has its final name.
    return std::rename(temporary.c_str(), final.c_str()) == 0 && SyncFolder(final.parent_path());
}

bool CopyFileDurably(const fs::path& from, const fs::path& target) {
    fs::path temporary = target;
    temporary += ".partial";
    std::error_code error;
    if (fs::copy_file(from, temporary, fs::copy_options::overwrite_existing, error) && SyncFile(temporary) &&
        RenameDurably(temporary, target))
        return true;
    fs::remove(temporary, error);
    return false;
}

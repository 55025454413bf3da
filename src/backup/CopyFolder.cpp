// SPDX-License-Identifier: GPL-3.0-or-later
#include "backup/CopyFolder.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {
// Finds, names and tidies the copies in a backup folder. CopyName::Parse decides which files
// belong to a journal, so foreign files are neither listed nor removed. A copy is written under
// its temporary name first, and that name does not parse as a copy, which keeps unfinished files
// out of the list.
constexpr char kTemporarySuffix[] = ".partial";
}

fs::path BackupFolderOf(const fs::path& journal) {
    return journal.parent_path() / "backups";
}

std::vector<BackupCopy> ListCopies(const fs::path& folder, const std::string& stem) {
    std::vector<BackupCopy> copies;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        if (!entry->is_regular_file(error))
            continue;
        if (const std::optional<CopyName> name = CopyName::Parse(stem, entry->path().filename().string())) {
            const std::uintmax_t bytes = entry->file_size(error);
            // A copy whose size cannot be read is still listed, with 0 bytes.
            copies.push_back({entry->path(), *name, error ? 0 : bytes});
        }
    }
    // Names compare by moment, then by serial as a number, so of one second serial 10 comes before
    // serial 9.
    std::sort(copies.begin(), copies.end(),
              [](const BackupCopy& a, const BackupCopy& b) { return a.name > b.name; });
    return copies;
}

fs::path NewCopyPath(const fs::path& folder, const std::string& stem, const LocalStamp& made) {
    CopyName name{made, 1};
    std::error_code error;
    // The temporary name must be free too, or a new copy would be written into a file already
    // there under that name.
    while (fs::exists(folder / name.FileName(stem), error) ||
           fs::exists(TemporaryPathFor(folder / name.FileName(stem)), error))
        ++name.serial;
    return folder / name.FileName(stem);
}

fs::path TemporaryPathFor(const fs::path& copy) {
    fs::path temporary = copy;
    temporary += kTemporarySuffix;
    return temporary;
}

void RemoveTemporaries(const fs::path& folder, const std::string& stem) {
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.ends_with(kTemporarySuffix))
            continue;
        // sizeof counts the terminating zero, hence the minus 1.
        const std::string copyName = name.substr(0, name.size() - (sizeof kTemporarySuffix - 1));
        if (CopyName::Parse(stem, copyName))
            leftovers.push_back(entry->path());
    }
    // Files are removed only after the listing ends, so the folder does not change under the
    // iterator.
    for (const fs::path& leftover : leftovers)
        fs::remove(leftover, error);
}

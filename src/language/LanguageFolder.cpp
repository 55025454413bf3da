// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageFolder.h"

#include <system_error>

namespace {

// Tries candidate folders in a fixed order and gives back the first that is a directory. Both file
// system queries report through error codes, so a failed one moves on to the next candidate
// instead of throwing.
bool IsFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder, error);
}

std::filesystem::path InstalledFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    // An executable at /opt/velmor/bin/velmor gives /opt/velmor/share/velmor/Lang.
    return executable.parent_path().parent_path() / "share" / "velmor" / "Lang";
}

} // namespace

std::filesystem::path FindLanguageFolder() {
    const std::filesystem::path local = "Lang";
    if (IsFolder(local))
        return local;
    if (const std::filesystem::path installed = InstalledFolder(); !installed.empty() && IsFolder(installed))
        return installed;
#ifdef VELMOR_SOURCE_LANG_DIR
    if (const std::filesystem::path source = VELMOR_SOURCE_LANG_DIR; IsFolder(source))
        return source;
#endif
    // With no candidate found the relative path is still returned, so the result is never empty.
    return local;
}

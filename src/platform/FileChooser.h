// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Window;

// A kind of file the user may save as: its description ("CSV files") and its extension without the dot
// ("csv"); the first kind is the one offered.
struct FileKind {
    std::u16string description;
    std::u16string extension;
};

// Asks where to save a file, over the owner. The suggestion names the folder and file name shown
// first. The answer carries the first kind's extension when the user typed a name without one; nothing
// when the user cancelled. Under a DialogScript the question is recorded and answered from its queue.
std::optional<std::filesystem::path> AskSaveFile(const Window* owner, const std::u16string& caption,
                                                 const std::filesystem::path& suggestion,
                                                 const std::vector<FileKind>& kinds);

// Asks for a folder to write files into, over the owner; nothing when the user cancelled.
std::optional<std::filesystem::path> AskFolder(const Window* owner, const std::u16string& caption,
                                               const std::filesystem::path& suggestion);

} // namespace platform

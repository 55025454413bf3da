// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>

// The reasons an export gives, in the user's language, each naming the path or number it is about.
namespace export_texts {

std::u16string Filled(unsigned textId, std::u16string_view first, std::u16string_view second = {});
std::u16string PathText(const std::filesystem::path& path);
// The system's words for a failed file operation (errno).
std::u16string CannotWrite(const std::filesystem::path& file, int error);

} // namespace export_texts

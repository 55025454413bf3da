// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ExportTexts.h"

#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"

#include <cstring>

namespace export_texts {

// The first argument takes the first %s of the language's text, the second the next one left. The
// steps follow that order, so callers pass arguments in the order the text mentions them.
std::u16string Filled(unsigned textId, std::u16string_view first, std::u16string_view second) {
    std::u16string text = GetText(textId);
    text::ReplaceFirst(text, u"%s", first);
    text::ReplaceFirst(text, u"%s", second);
    return text;
}

std::u16string PathText(const std::filesystem::path& path) {
    return text::FromUtf8(path.string());
}

std::u16string CannotWrite(const std::filesystem::path& file, int error) {
    // The error number becomes the C library's message, which follows the path in the text.
    return Filled(text_id::kCannotWrite, PathText(file), text::FromUtf8(std::strerror(error)));
}

} // namespace export_texts

// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PrintActions.h"

#include "core/SettingsKeys.h"
#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"
#include "platform/FileChooser.h"
#include "platform/MessageBox.h"
#include "platform/Registry.h"

#include <algorithm>

namespace {

// The title as a file name: characters no file name may hold become "_".
std::u16string FileNameOf(std::u16string title) {
    // Titles do hold such characters: "Pedigree: Maya" becomes "Pedigree_ Maya.pdf". Codes below
    // 32 cover line breaks and tabs.
    std::replace_if(
        title.begin(), title.end(), [](char16_t c) { return c == u'/' || c == u'\\' || c == u':' || c < 32; },
        u'_');
    return title + u".pdf";
}

} // namespace

platform::PrintSetup PrintSetupFor(const std::u16string& title) {
    // The printer is read from the settings at every call, so a changed choice counts from the
    // next print on.
    return {platform::LocalePaper(), platform::ReadRegistryValue(kPrinterValueName, kMainSettingsKey), title};
}

void PrintWithPreview(platform::Window* owner, platform::PrintDocument& document,
                      const std::u16string& title) {
    platform::PrintWithPreview(owner, document, PrintSetupFor(title));
}

void SaveAsPdf(platform::Window* owner, platform::PrintDocument& document, const std::u16string& title) {
    const auto file =
        platform::AskSaveFile(owner, GetText(text_id::kSavePdfMenu),
                              std::filesystem::current_path() / std::filesystem::path(FileNameOf(title)),
                              {{GetText(text_id::kPdfFiles), u"pdf"}});
    // Two endings need no message: no file was chosen, or the PDF was written. The order matters,
    // since the file may be dereferenced only once it is known to be there; what is left is a
    // failed write, reported with its path.
    if (!file || platform::WritePdf(document, PrintSetupFor(title), *file))
        return;
    std::u16string message = GetText(text_id::kPdfNotWritten);
    text::ReplaceFirst(message, u"%s", file->u16string());
    platform::MessageBox(owner, message, GetText(text_id::kMainTitle),
                         platform::MB_OK | platform::MB_ICONERROR);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "views/tables/TableExport.h"

#include "Database/DatabaseManager.h"
#include "core/Text.h"
#include "export/ExportTexts.h"
#include "export/JournalCsv.h"
#include "export/TableCsv.h"
#include "grid/host/GridWindow.h"
#include "language/TextIds.h"
#include "platform/FileChooser.h"
#include "platform/MessageBox.h"
#include "visual/LanguageText.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Does nothing for a successful result, so callers can pass every result through without checking
// it first.
void SayFailure(platform::Window& owner, const ExportResult& result, TextId caption) {
    if (!result.done)
        platform::MessageBox(&owner, result.failure, LanguageText(caption),
                             platform::MB_OK | platform::MB_ICONERROR);
}

} // namespace

void SaveShownTableAsCsv(CGridWindow& grid, const char* fileName) {
    // Without a chosen file nothing is written and nothing is said.
    const std::optional<fs::path> file = platform::AskSaveFile(
        &grid, LanguageText(text_id::kSaveTableCsv), fs::current_path() / (std::string(fileName) + ".csv"),
        {{LanguageText(text_id::kCsvFiles), u"csv"}});
    // The rows and columns come from the grid's drawer, not from the database, so columns switched
    // off in the settings are not in the file. Success is silent here, unlike in SaveJournalAsCsv.
    if (file)
        SayFailure(grid, ExportTableCsv(grid.Grid().Drawer(), *file), text_id::kSaveTableCsv);
}

void SaveJournalAsCsv(platform::Window& owner) {
    const std::optional<fs::path> folder =
        platform::AskFolder(&owner, LanguageText(text_id::kJournalCsvFolder), fs::current_path());
    if (!folder)
        return;
    // What the journal holds: every command has committed when the toolbar is pressed.
    const ExportResult result = ExportJournalCsv(fs::absolute(text::ToUtf8(kJournalFileName)), {}, *folder);
    if (result.done)
        platform::MessageBox(
            &owner, export_texts::Filled(text_id::kJournalExported, export_texts::PathText(*folder)),
            LanguageText(text_id::kExportJournalCsv), platform::MB_OK | platform::MB_ICONINFORMATION);
    // Just one box appears: on success the message above, and this call returns at once; on
    // failure only this one.
    SayFailure(owner, result, text_id::kExportJournalCsv);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExportCommand.h"

#include "app/CommandLine.h"
#include "app/CsvExportCommand.h"
#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"

// Returns the exit code, so a caller can refuse and leave in one statement.
int RefuseExportArgument(const std::string& argument, std::ostream& err) {
    std::u16string text = GetText(text_id::kUnknownArgument);
    text::ReplaceFirst(text, u"%s", text::FromUtf8(argument));
    err << "velmor: " << text::ToUtf8(text) << '\n' << UsageLines();
    return kExitWrongUsage;
}

int RunExportCommand(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // The language the user chose for the windows.
    GetLanguageManager()->Init();
    // Drops the kind. An empty list skips nothing, since stepping past its end would be undefined.
    const std::vector<std::string> rest(arguments.begin() + (arguments.empty() ? 0 : 1), arguments.end());
    if (!arguments.empty() && arguments.front() == "csv")
        return RunCsvExport(rest, out, err);
    // With no kind given there is no word to blame, so "export" itself is named as the refused
    // argument.
    return RefuseExportArgument(arguments.empty() ? std::string("export") : arguments.front(), err);
}

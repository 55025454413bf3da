// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CsvExportCommand.h"

#include "Database/DatabaseManager.h"
#include "app/CommandLine.h"
#include "app/ExportCommand.h"
#include "core/Text.h"
#include "export/ExportTexts.h"
#include "export/JournalCsv.h"
#include "language/TextIds.h"

#include <charconv>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// An empty target means that no path has been read yet.
struct CsvRequest {
    ExportScope scope;
    fs::path target;
};

// The whole text must be the number: "12" gives 12 and "-3" gives -3, but "12a", "+5", an empty
// text and a value too large for int give nothing.
std::optional<int> WholeNumber(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

int Refuse(std::ostream& err, const std::u16string& reason, int exitCode) {
    err << "velmor: " << text::ToUtf8(reason) << '\n';
    return exitCode;
}

} // namespace

int RunCsvExport(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    CsvRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool point = argument == "--point";
        if (point || argument == "--family") {
            // One scope at most: "--point 3 --family 4" is refused at --family. An option standing
            // last has no id to take and is refused too.
            if (request.scope.of != ExportScope::Of::Journal || i + 1 == arguments.size())
                return RefuseExportArgument(argument, err);
            // Stepping i here consumes the id, so "-3" is read as a number and not refused as an
            // option.
            const std::optional<int> id = WholeNumber(arguments[++i]);
            if (!id)
                return Refuse(err, export_texts::Filled(text_id::kWrongId, text::FromUtf8(arguments[i])),
                              kExitWrongUsage);
            request.scope = {point ? ExportScope::Of::Point : ExportScope::Of::Family, *id};
        } else if (argument.starts_with("-") || !request.target.empty()) {
            return RefuseExportArgument(argument, err);
        } else {
            request.target = argument;
        }
    }
    if (request.target.empty()) {
        err << UsageLines();
        return kExitWrongUsage;
    }
    const fs::path journal = fs::absolute(text::ToUtf8(kJournalFileName));
    std::vector<fs::path> written;
    std::error_code error;
    ExportResult result;
    // With the error code given, a path that cannot be examined does not throw; it counts as no
    // folder and is tried as a single file.
    if (fs::is_directory(request.target, error)) {
        result = ExportJournalCsv(journal, request.scope, request.target, &written);
    } else {
        result = ExportScopeTableCsv(journal, request.scope, request.target);
        if (result.done)
            written.push_back(request.target);
    }
    // Runs before the result is judged, so files the folder export has listed are named even when
    // it then fails.
    for (const fs::path& file : written)
        out << text::ToUtf8(export_texts::Filled(text_id::kExportWrote, export_texts::PathText(file)))
            << '\n';
    return result.done ? 0 : Refuse(err, result.failure, kExitExportFailed);
}

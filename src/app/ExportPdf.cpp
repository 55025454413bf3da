// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ExportPdf.h"

#include "Database/DatabaseManager.h"
#include "Database/JournalCheck.h"
#include "app/CommandLine.h"
#include "app/JournalGate.h"
#include "core/Text.h"
#include "grid/layout/GridLayoutDocument.h"
#include "journal/JournalStores.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"
#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/PrintJob.h"
#include "print/ColonyCard.h"
#include "print/Pedigree.h"
#include "print/RecordTexts.h"
#include "print/TableDocument.h"
#include "print/YardSheet.h"
#include "views/journal/Navigation.h"
#include "views/tables/ViewFamilies.h"
#include "views/tables/ViewInspect.h"
#include "views/tables/ViewPoints.h"

#include <charconv>
#include <filesystem>
#include <optional>

namespace {

constexpr int kExitFailed = 1;

// What the command line asks for, once read.
struct ExportRequest {
    std::string document; // card, yard-sheet, pedigree, table
    std::string table;    // for a table: points, families, inspections
    std::string idText;   // the record's id as typed
    platform::Paper paper = platform::LocalePaper();
    std::filesystem::path file;
};

// The option a document takes its record from; none for the points table.
std::string OptionOf(const std::string& document, const std::string& table) {
    if (document == "card" || (document == "table" && table == "inspections"))
        return "--family";
    if (document == "yard-sheet" || (document == "table" && table == "families"))
        return "--point";
    if (document == "pedigree")
        return "--queen";
    return {};
}

bool ReadId(const std::string& text, int& id) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    return error == std::errc() && end == text.data() + text.size();
}

// Reads "[--paper P] DOCUMENT [TABLE] [OPTION ID] FILE" after "export pdf"; the first word it does not
// take when it cannot.
std::optional<ExportRequest> ReadRequest(std::vector<std::string> words, std::string& refused) {
    ExportRequest request;
    std::size_t at = 0;
    const auto next = [&]() -> std::optional<std::string> {
        return at < words.size() ? std::optional(words[at++]) : std::nullopt;
    };
    auto word = next();
    if (word == "--paper") {
        const auto paper = next();
        if (paper != "a4" && paper != "letter") {
            refused = paper.value_or("--paper");
            return std::nullopt;
        }
        request.paper = *paper == "letter" ? platform::Paper::Letter : platform::Paper::A4;
        word = next();
    }
    if (!word || (*word != "card" && *word != "yard-sheet" && *word != "pedigree" && *word != "table")) {
        refused = word.value_or("pdf");
        return std::nullopt;
    }
    request.document = *word;
    if (request.document == "table") {
        const auto table = next();
        if (table != "points" && table != "families" && table != "inspections") {
            refused = table.value_or("table");
            return std::nullopt;
        }
        request.table = *table;
    }
    if (const std::string option = OptionOf(request.document, request.table); !option.empty()) {
        const auto given = next();
        const auto id = next();
        if (given != option || !id) {
            refused = given.value_or(request.document);
            return std::nullopt;
        }
        request.idText = *id;
    }
    const auto file = next();
    if (!file || at != words.size()) {
        refused = file ? words[at] : request.document;
        return std::nullopt;
    }
    request.file = std::filesystem::path(*file);
    return request;
}

std::string Message(TextId id, const std::string& value) {
    std::u16string text = GetText(id);
    text::ReplaceFirst(text, u"%s", text::FromUtf8(value));
    return text::ToUtf8(text);
}

// Fills the table as its view shows it: the same columns, rows and order.
template <class View> std::unique_ptr<CPagedDocument> TableOf(int id) {
    NavigationState state{VIEW_EMPTY, id, {}};
    View view(&state);
    view.Refill();
    return MakeTableDocument(view.PrintTitle(), view.GridWindow().Grid().Drawer());
}

// The document asked for, or the reason there is none.
std::unique_ptr<CPagedDocument> MakeDocument(const ExportRequest& request, std::string& reason) {
    const auto unknown = [&](TextId id) {
        reason = Message(id, request.idText);
        return nullptr;
    };
    // An id that is no whole number is one no record has.
    int id = 0;
    const bool number = ReadId(request.idText, id);
    if (request.document == "card")
        return number && FamilyExists(id) ? MakeColonyCard(id) : unknown(text_id::kNoSuchFamily);
    if (request.document == "yard-sheet")
        return number && PointExists(id) ? MakeYardSheet(id) : unknown(text_id::kNoSuchPoint);
    if (request.document == "pedigree")
        return number && QueenBeeExists(id) ? MakePedigree(id) : unknown(text_id::kNoQueenWithId);
    if (request.table == "points")
        return TableOf<CViewPoints>(0);
    if (request.table == "families")
        return number && PointExists(id) ? TableOf<CViewFamilies>(id) : unknown(text_id::kNoSuchPoint);
    return number && FamilyExists(id) ? TableOf<CViewInspect>(id) : unknown(text_id::kNoSuchFamily);
}

// Opens the working directory's journal as the program does, then writes the document; the reason
// when it cannot.
int Export(const ExportRequest& request, std::ostream& err) {
    const auto fail = [&err](const std::string& reason) {
        err << "velmor: " << reason << '\n';
        return kExitFailed;
    };
    const std::filesystem::path journal(kJournalFileName);
    std::error_code noStatus;
    if (!std::filesystem::exists(journal, noStatus))
        return fail(Message(text_id::kNoJournalHere, std::filesystem::current_path().string()));
    if (const JournalCheck check = CheckJournal(journal, std::chrono::milliseconds(2000));
        check.problem != JournalProblem::None)
        return fail(Message(text_id::kJournalUnusable, text::ToUtf8(JournalProblemReason(check))));
    GetDatabaseManager()->Init();
    LoadJournalStores();
    std::string reason;
    int result = 0;
    if (const auto document = MakeDocument(request, reason); !document)
        result = fail(reason);
    else if (!platform::WritePdf(*document, {request.paper, {}, document->Title()}, request.file))
        result = fail(Message(text_id::kCannotWritePdf, request.file.string()));
    DestroyJournalStores();
    DestroyDatabaseManager();
    return result;
}

} // namespace

bool IsExportPdfCommand(const std::vector<std::string>& arguments) {
    return arguments.size() >= 2 && arguments[0] == "export" && arguments[1] == "pdf";
}

int RunExportPdf(const std::vector<std::string>& arguments, int& argc, char** argv, std::ostream& err) {
    GetLanguageManager()->Init();
    std::string refused;
    const auto request = ReadRequest({arguments.begin() + 2, arguments.end()}, refused);
    if (!request) {
        err << "velmor: " << Message(text_id::kUnknownArgument, refused) << '\n'
            << text::ToUtf8(GetText(text_id::kExportPdfUsage)) << '\n';
        return kExitWrongUsage;
    }
    // The table's order as the user chose it in the window.
    LoadGridLayout();
    platform::UseOffscreenDisplay();
    // A statement that fails says so on standard error rather than in a box nobody could answer.
    platform::SetBoxesToStandardError(true);
    platform::Application toolkit(argc, argv);
    return Export(*request, err);
}

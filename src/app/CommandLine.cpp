// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "core/Text.h"
#include "core/Version.h"
#include "language/LanguageFolder.h"
#include "language/TextIds.h"

#include <algorithm>
#include <filesystem>

namespace {

bool IsHelp(const std::string& argument) {
    return argument == "--help" || argument == "-h";
}

// Only the first %s is replaced, so the text should hold a single placeholder; value is read as
// UTF-8.
std::string TextWith(TextId id, const std::string& value) {
    std::u16string text = GetText(id);
    text::ReplaceFirst(text, u"%s", text::FromUtf8(value));
    return text::ToUtf8(text);
}

} // namespace

std::string UsageLines() {
    return text::ToUtf8(GetText(text_id::kUsage)) + '\n' + text::ToUtf8(GetText(text_id::kExportUsage)) +
           '\n';
}

// The order of the tests decides the answer. "--version -h" shows the help, while "--help x" is
// refused with x, because unknown words are looked for before help is considered.
VelmorCommand ReadVelmorCommandLine(const std::vector<std::string>& arguments) {
    // "export" counts only as the first word, and what follows it is passed on unread; after
    // another option, as in "--help export", it is refused like any unknown word.
    if (!arguments.empty() && arguments.front() == "export")
        return {VelmorCommand::Action::Export, {}, {arguments.begin() + 1, arguments.end()}};
    const auto unknown = std::ranges::find_if(
        arguments, [](const std::string& argument) { return !IsHelp(argument) && argument != "--version"; });
    if (unknown != arguments.end())
        return {VelmorCommand::Action::Refuse, *unknown, {}};
    // An empty list has no unknown word and so gets this far. It must return here, as the last
    // line would otherwise answer it with the version.
    if (arguments.empty())
        return {};
    if (std::ranges::any_of(arguments, IsHelp))
        return {VelmorCommand::Action::ShowHelp, {}, {}};
    // Every argument left at this point is --version.
    return {VelmorCommand::Action::ShowVersion, {}, {}};
}

int AnswerCommandLine(const VelmorCommand& command, std::ostream& out, std::ostream& err) {
    // The language the user chose for the windows.
    GetLanguageManager()->Init();
    switch (command.action) {
    case VelmorCommand::Action::ShowHelp:
        out << UsageLines() << '\n'
            << text::ToUtf8(GetText(text_id::kHelp)) << "\n\n"
            << text::ToUtf8(GetText(text_id::kExportHelp)) << "\n\n"
            << text::ToUtf8(GetText(text_id::kExportPdfHelp)) << "\n\n"
            << TextWith(text_id::kLanguageFolder,
                        std::filesystem::absolute(FindLanguageFolder()).lexically_normal().string())
            << '\n';
        return 0;
    case VelmorCommand::Action::ShowVersion:
        out << "Velmor " << kProgramVersion << '\n' << text::ToUtf8(GetText(text_id::kLicenceNotice)) << '\n';
        return 0;
    case VelmorCommand::Action::Refuse:
        err << "velmor: " << TextWith(text_id::kUnknownArgument, command.refused) << '\n' << UsageLines();
        return kExitWrongUsage;
    // These two are carried out elsewhere; here they write nothing and give 0.
    case VelmorCommand::Action::Run:
    case VelmorCommand::Action::Export:
        break;
    }
    return 0;
}

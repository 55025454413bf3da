// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include "TempWorkDir.h"
#include "core/Text.h"
#include "core/Version.h"
#include "language/TextIds.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;

namespace {

struct ReadCase {
    const char* name;
    std::vector<std::string> arguments;
    VelmorCommand::Action action;
    std::string refused;
};

std::string Utf8Text(TextId id) {
    return text::ToUtf8(GetText(id));
}

// A text with its "%s" filled in.
std::string Utf8TextWith(TextId id, const std::string& value) {
    std::string text = Utf8Text(id);
    text.replace(text.find("%s"), 2, value);
    return text;
}

// The language manager reads the working directory's Lang/ while a test runs, and is made again for
// the next test from its own working directory.
struct FreshLanguageManager {
    FreshLanguageManager() { DestroyLanguageManager(); }
    ~FreshLanguageManager() { DestroyLanguageManager(); }
};

struct Answer {
    int exitCode;
    std::string out;
    std::string err;
};

Answer AnswerFor(VelmorCommand command) {
    std::ostringstream out;
    std::ostringstream err;
    const int exitCode = AnswerCommandLine(command, out, err);
    return {exitCode, out.str(), err.str()};
}

} // namespace

TEST(VelmorCommandLine, RunsWithoutArgumentsAnswersItsTwoOptionsExportsAndRefusesAnythingElse) {
    using Action = VelmorCommand::Action;
    const ReadCase cases[] = {
        {"no arguments", {}, Action::Run, ""},
        {"help", {"--help"}, Action::ShowHelp, ""},
        {"short help", {"-h"}, Action::ShowHelp, ""},
        {"version", {"--version"}, Action::ShowVersion, ""},
        {"help wins over version", {"--version", "--help"}, Action::ShowHelp, ""},
        {"an unknown option", {"--journal"}, Action::Refuse, "--journal"},
        {"a file", {"Journal.db"}, Action::Refuse, "Journal.db"},
        {"a toolkit option", {"-platform", "offscreen"}, Action::Refuse, "-platform"},
        {"an unknown argument beside help", {"--help", "x"}, Action::Refuse, "x"},
        {"an export", {"export", "csv", "--help"}, Action::Export, ""},
        {"export only first", {"csv", "export"}, Action::Refuse, "csv"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const VelmorCommand command = ReadVelmorCommandLine(c.arguments);
        EXPECT_EQ(command.action, c.action);
        EXPECT_EQ(command.refused, c.refused);
        if (c.action == Action::Export) {
            EXPECT_EQ(command.exporting, (std::vector<std::string>{"csv", "--help"}));
        }
    }
}

TEST(VelmorCommandLine, HelpNamesTheLanguageFolderItReadsAndTouchesNothing) {
    TempWorkDir dir;
    fs::copy(fs::path(VELMOR_SOURCE_DIR) / "Lang", "Lang");
    FreshLanguageManager languages;

    const Answer answer = AnswerFor({VelmorCommand::Action::ShowHelp, {}, {}});

    EXPECT_EQ(answer.exitCode, 0);
    // The folder is named in full, though the program reads it relative to the working directory.
    EXPECT_EQ(answer.out, Utf8Text(text_id::kUsage) + "\n" + Utf8Text(text_id::kExportUsage) + "\n\n" +
                              Utf8Text(text_id::kHelp) + "\n\n" + Utf8Text(text_id::kExportHelp) + "\n\n" +
                              Utf8Text(text_id::kExportPdfHelp) + "\n\n" +
                              Utf8TextWith(text_id::kLanguageFolder, (fs::current_path() / "Lang").string()) +
                              "\n");
    EXPECT_NE(answer.out.find("--version"), std::string::npos);
    EXPECT_NE(answer.out.find("export csv [--point"), std::string::npos);
    EXPECT_EQ(answer.err, "");
    // Neither a journal nor the table layout was made.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1);
}

TEST(VelmorCommandLine, VersionIsTheProjectVersionWithTheLicence) {
    const Answer answer = AnswerFor({VelmorCommand::Action::ShowVersion, {}, {}});

    EXPECT_EQ(answer.exitCode, 0);
    EXPECT_EQ(answer.out,
              "Velmor " + std::string(kProgramVersion) + "\n" + Utf8Text(text_id::kLicenceNotice) + "\n");
    EXPECT_NE(answer.out.find("GPL-3.0-or-later"), std::string::npos);
    EXPECT_EQ(answer.err, "");
}

TEST(VelmorCommandLine, ARefusedArgumentIsNamedWithTheUsageOnStandardError) {
    const Answer answer = AnswerFor({VelmorCommand::Action::Refuse, "--journal", {}});

    EXPECT_EQ(answer.exitCode, kExitWrongUsage);
    EXPECT_EQ(answer.out, "");
    EXPECT_EQ(answer.err, "velmor: " + Utf8TextWith(text_id::kUnknownArgument, "--journal") + "\n" +
                              Utf8Text(text_id::kUsage) + "\n" + Utf8Text(text_id::kExportUsage) + "\n");
}

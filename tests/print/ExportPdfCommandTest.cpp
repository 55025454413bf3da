// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfTools.h"
#include "PrintFixture.h"
#include "core/Text.h"
#include "language/LanguageManager.h"
#include "language/TextIds.h"

namespace fs = std::filesystem;

namespace {

// The program runs on the sample journal beside the test, which holds it open as a second program
// would; it reads the settings of its own store (English).
class ExportPdfCommand : public PrintTest {
protected:
    // The fixture is set to English, so the expected texts and messages below are the English
    // ones.
    ExportPdfCommand() : PrintTest(u"English") {}

    // Adds the given words after "export pdf". File names in them may be relative, since the
    // program works in the test's current folder; the cases look for the results by the same
    // names.
    RunResult Velmor(const std::vector<std::string>& arguments) {
        std::vector<std::string> all{"export", "pdf"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        // No display at all: the program draws off-screen by itself.
        return RunProgram((fs::path(VELMOR_BINARY_DIR) / "src/app/velmor").string(), all,
                          {"XDG_CONFIG_HOME=" + (workDir.Path() / "config").string(),
                           "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="});
    }
};

} // namespace

TEST_F(ExportPdfCommand, WritesEachDocumentTheWindowsPrint) {
    // The file name is kept apart from the arguments because it is needed again to find and read
    // the result. The pieces are texts the PDF must contain.
    struct Case {
        std::vector<std::string> arguments;
        std::string file;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {{"card", "--family", "1"}, "card.pdf", {"Colony card: Amber", "Dadant 2", "Mila"}},
        {{"--paper", "letter", "card", "--family", "2"}, "letter.pdf", {"Медуница", "Улей 7"}},
        {{"yard-sheet", "--point", "1"}, "sheet.pdf", {"Yard sheet: Linden Grove", "Amber", "Weather"}},
        {{"pedigree", "--queen", "1"}, "pedigree.pdf", {"Pedigree: Queen A", "Olga", "Ада"}},
        {{"table", "points"}, "points.pdf", {"Apiaries", "Linden Grove", "Заречье", "Heath"}},
        {{"table", "families", "--point", "1"}, "families.pdf", {"Colonies: Linden Grove", "Amber"}},
        {{"table", "inspections", "--family", "1"}, "inspections.pdf", {"Inspections: Amber"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // The file is the last word on the command line, after the document and its options.
        arguments.push_back(c.file);
        SCOPED_TRACE(c.file);
        const RunResult run = Velmor(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A successful export says nothing on standard error, so even a warning fails the case.
        EXPECT_EQ(run.err, "");
        // Fatal because the text cannot be read from a file that is not there.
        ASSERT_TRUE(fs::exists(c.file));
        const std::string text = PdfText(c.file);
        for (const std::string& piece : c.pieces)
            EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    }
    // Uses the files the loop left behind: the option gave Letter, and the card exported without
    // it is A4.
    EXPECT_NE(PdfPageSize("letter.pdf").find("(letter)"), std::string::npos);
    EXPECT_NE(PdfPageSize("card.pdf").find("(A4)"), std::string::npos);
}

TEST_F(ExportPdfCommand, RefusesWithAPlainReasonAndWritesNothing) {
    // Lets one row below name an existing folder as the output file.
    fs::create_directory("folder");
    // Exit code 1 goes with requests that are well formed but cannot be met, such as an unknown
    // number or a path that cannot be written; 2 goes with words the command line does not accept.
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        std::string reason;
    };
    // A word in place of a number, "one", is treated like an unknown colony and ends with 1, not
    // as a wrong argument. When the file is missing, the word reported is the document's name,
    // card.
    const Case cases[] = {
        {"unknown family", {"card", "--family", "99", "x.pdf"}, 1, "velmor: The journal has no colony numbered 99\n"},
        {"no number", {"card", "--family", "one", "x.pdf"}, 1, "velmor: The journal has no colony numbered one\n"},
        {"unknown point",
         {"yard-sheet", "--point", "2", "x.pdf"},
         1,
         "velmor: The journal has no apiary numbered 2\n"},
        {"unknown queen",
         {"pedigree", "--queen", "70000", "x.pdf"},
         1,
         "velmor: The journal has no queen numbered 70000\n"},
        {"unknown table point",
         {"table", "families", "--point", "5", "x.pdf"},
         1,
         "velmor: The journal has no apiary numbered 5\n"},
        {"a folder for the file", {"card", "--family", "1", "folder"}, 1, "velmor: cannot write folder\n"},
        {"no such folder", {"card", "--family", "1", "none/x.pdf"}, 1, "velmor: cannot write none/x.pdf\n"},
        {"unknown document", {"report", "x.pdf"}, 2, "velmor: unknown argument report\n"},
        {"wrong option", {"card", "--point", "1", "x.pdf"}, 2, "velmor: unknown argument --point\n"},
        {"no file", {"card", "--family", "1"}, 2, "velmor: unknown argument card\n"},
        {"extra word", {"card", "--family", "1", "x.pdf", "y.pdf"}, 2, "velmor: unknown argument y.pdf\n"},
        {"unknown paper",
         {"--paper", "a3", "card", "--family", "1", "x.pdf"},
         2,
         "velmor: unknown argument a3\n"},
        {"unknown table", {"table", "queens", "x.pdf"}, 2, "velmor: unknown argument queens\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult run = Velmor(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        // Only the beginning is compared, because the usage text follows the reason for exit code
        // 2. If the output is shorter, substr returns what there is and the comparison fails
        // normally.
        EXPECT_EQ(run.err.substr(0, c.reason.size()), c.reason);
        if (c.exitCode == 2) {
            EXPECT_NE(run.err.find("usage: velmor export pdf"), std::string::npos) << run.err;
        }
        // Checked after each row, so a refusal that leaves a file behind is reported under the row
        // that caused it. The folder must likewise still be a folder.
        EXPECT_FALSE(fs::exists("x.pdf"));
        EXPECT_TRUE(fs::is_directory("folder"));
    }
}

TEST_F(ExportPdfCommand, RefusesAFolderWithoutAJournalAndCreatesNone) {
    fs::create_directory("empty");
    // The current folder belongs to the whole process and is handed on to the program started
    // next. It is changed back straight after the run, before the checks, whose paths start from
    // the original folder.
    fs::current_path("empty");
    const RunResult run = Velmor({"card", "--family", "1", "x.pdf"});
    fs::current_path("..");
    EXPECT_EQ(run.exitCode, 1);
    // Searched for, not compared whole, because the message goes on after these words.
    EXPECT_NE(run.err.find("there is no journal Journal.db in"), std::string::npos) << run.err;
    // Looking for the journal must not create an empty one, which opening a database file can
    // easily do.
    EXPECT_FALSE(fs::exists("empty/Journal.db"));
    EXPECT_FALSE(fs::exists("empty/x.pdf"));
}

TEST_F(ExportPdfCommand, HelpListsTheExport) {
    // Started directly because Velmor() would put "export pdf" before the option.
    const RunResult run = RunProgram((fs::path(VELMOR_BINARY_DIR) / "src/app/velmor").string(), {"--help"},
                                     {"XDG_CONFIG_HOME=" + (workDir.Path() / "config").string()});
    EXPECT_EQ(run.exitCode, 0);
    // Help that was asked for goes to standard output with exit code 0, unlike the usage text
    // after a wrong argument, which goes to standard error.
    EXPECT_NE(run.out.find("velmor export pdf [--paper a4|letter] DOCUMENT FILE"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("pedigree --queen ID"), std::string::npos) << run.out;
}

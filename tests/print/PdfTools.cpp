// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfTools.h"

#include "ScreenshotPath.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

// Runs external programs and reads PDF files through poppler's command line tools, so that tests
// can check a PDF's text, page count, page size, fonts and look. RunProgram starts a child with
// its output sent to two files, waits for it and reads the files back. Tool wraps it and fails the
// test on a non-zero exit code, and the PDF functions return or parse what Tool gives. The two
// capture files have fixed names in the working directory, so only one run at a time may use a
// directory.
extern char** environ;

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Environment(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text(*entry);
        // The name keeps its '=', so that an extra "PATH=x" does not replace an entry such as
        // "PATHS=y".
        const std::string name = text.substr(0, text.find('=') + 1);
        const bool replaced = std::any_of(extra.begin(), extra.end(),
                                          [&](const std::string& e) { return e.rfind(name, 0) == 0; });
        if (!replaced)
            entries.push_back(text);
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// The pointers lead into the strings of texts, which must therefore outlive the result and stay
// unchanged while it is used. The null at the end is how the spawned program finds the end of its
// arguments and environment.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A poppler tool's output; the test fails when the tool does.
std::string Tool(const std::string& tool, std::vector<std::string> arguments) {
    const RunResult run = RunProgram(tool, arguments);
    // EXPECT rather than ASSERT, which cannot be used in a function that returns a value; the
    // caller still gets whatever was written.
    EXPECT_EQ(run.exitCode, 0) << tool << ": " << run.err;
    return run.out;
}

} // namespace

RunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& extraEnvironment) {
    const fs::path out = fs::absolute("run-out.txt");
    const fs::path err = fs::absolute("run-err.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads an empty input, so a program that asks for some gets its end at once instead
    // of waiting.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> argv{program};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> env = Environment(extraEnvironment);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(env);
    pid_t pid = -1;
    // posix_spawnp looks the program up on the PATH and returns its error number instead of
    // setting errno.
    const int spawned =
        posix_spawnp(&pid, program.c_str(), &actions, nullptr, argvPointers.data(), envPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    // A program that did not start leaves the defaults: exit code -1 and empty texts.
    if (spawned != 0)
        return result;
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so the wait is repeated for that
    // error alone.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A child ended by a signal has no exit code and is reported as -1, like one that never
    // started.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadAll(out);
    result.err = ReadAll(err);
    fs::remove(out);
    fs::remove(err);
    return result;
}

std::string PdfText(const fs::path& pdf, int page) {
    // Table rows stay on their lines.
    std::vector<std::string> arguments{"-layout"};
    // Page 3 becomes "-f 3 -l 3", first and last page alike; with 0 the range is left out and the
    // whole document is read.
    if (page > 0)
        arguments.insert(arguments.end(), {"-f", std::to_string(page), "-l", std::to_string(page)});
    // The "-" sends the text to standard output, where RunProgram catches it.
    arguments.insert(arguments.end(), {pdf.string(), "-"});
    return Tool("pdftotext", arguments);
}

int PdfPages(const fs::path& pdf) {
    const std::string info = Tool("pdfinfo", {pdf.string()});
    const auto at = info.find("Pages:");
    // 6 is the length of "Pages:", and stoi skips the blanks that follow it.
    return at == std::string::npos ? 0 : std::stoi(info.substr(at + 6));
}

std::string PdfPageSize(const fs::path& pdf) {
    const std::string info = Tool("pdfinfo", {pdf.string()});
    const auto at = info.find("Page size:");
    if (at == std::string::npos)
        return {};
    // 10 is the length of "Page size:"; the blanks that align the value are skipped and the rest
    // of the line is taken.
    const auto start = info.find_first_not_of(' ', at + 10);
    return info.substr(start, info.find('\n', start) - start);
}

std::string PdfFonts(const fs::path& pdf) {
    return Tool("pdffonts", {pdf.string()});
}

std::vector<std::string> RenderPages(const fs::path& pdf, const std::string& name, int dpi) {
    std::vector<std::string> pages;
    const int count = PdfPages(pdf);
    for (int page = 1; page <= count; ++page) {
        const std::string base = ScreenshotPath(name + "-" + std::to_string(page));
        // -singlefile keeps pdftoppm from adding a page number of its own, so the file is exactly
        // base plus ".png".
        Tool("pdftoppm", {"-png", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                          std::to_string(page), "-singlefile", pdf.string(), base});
        pages.push_back(base + ".png");
        EXPECT_TRUE(fs::exists(pages.back())) << pages.back();
    }
    return pages;
}

int Occurrences(const std::string& text, const std::string& piece) {
    int count = 0;
    // The search goes on behind each match, so overlapping ones count once: "aa" is found twice in
    // "aaaa". The piece must not be empty, or the search would never move on.
    for (auto at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

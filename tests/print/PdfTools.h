// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What a program run to its end wrote and how it ended.
struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program in the working directory until it ends; its output and errors are caught in files
// there. extraEnvironment entries ("NAME=value") add to or stand in for the test's own.
RunResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& extraEnvironment = {});

// The PDF as poppler's tools read it: the text of every page (or of one, from 1) in reading order, the
// number of pages, the page size line of pdfinfo ("595.276 x 841.89 pts (A4)") and pdffonts' table.
std::string PdfText(const std::filesystem::path& pdf, int page = 0);
int PdfPages(const std::filesystem::path& pdf);
std::string PdfPageSize(const std::filesystem::path& pdf);
std::string PdfFonts(const std::filesystem::path& pdf);
// Renders each page with pdftoppm into the build's screenshots folder as name-1.png, name-2.png, ...;
// returns their paths.
std::vector<std::string> RenderPages(const std::filesystem::path& pdf, const std::string& name, int dpi = 90);

// How often the text holds the piece.
int Occurrences(const std::string& text, const std::string& piece);

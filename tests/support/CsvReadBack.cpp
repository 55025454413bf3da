// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvReadBack.h"

#include <cstdio>
#include <sstream>

namespace {

// Runs a Python script over a CSV file and rebuilds the cells from the hex text it prints, so that
// blanks or line breaks inside a cell cannot pass for separators.
std::string FromHex(const std::string& hex) {
    // The whitespace splitting in ReadCsvBack would skip a cell with no characters, so an empty
    // one travels as a dash.
    if (hex == "-")
        return {};
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace

CsvReadBack ReadCsvBack(const std::filesystem::path& file) {
    const std::string command =
        "python3 '" + (std::filesystem::path(VELMOR_SOURCE_ROOT_DIR) / "tests/support/read_csv.py").string() +
        "' '" + file.string() + "'";
    CsvReadBack back;
    std::FILE* output = popen(command.c_str(), "r");
    if (!output)
        return back;
    std::string text;
    char block[65536];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, output)) > 0;)
        text.append(block, n);
    // After a failed run, rows stays empty even if some output had arrived.
    if (pclose(output) != 0)
        return back;
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    back.byteOrderMark = line == "bom";
    while (std::getline(lines, line)) {
        std::istringstream cells(line);
        // A blank line still adds a row, one without cells.
        std::vector<std::string>& row = back.rows.emplace_back();
        for (std::string cell; cells >> cell;)
            row.push_back(FromHex(cell));
    }
    back.read = true;
    return back;
}

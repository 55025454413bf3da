// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Holds the sources to the layer table in the architecture document by reading both as plain text.
// ReadLayerTable turns the table into a map from folder to permitted folders, and IncludesByFolder
// lists the include lines under src with the top folder of the file they stand in. The tests
// compare the two, or check the include list alone for the platform's own rules. They gather
// offending lines first, so one failure shows them all.
const fs::path kSources = fs::path(VELMOR_SOURCE_DIR) / "src";

// The layer table of docs/architecture.md: folder -> the folders (or "Qt") it may include.
std::map<std::string, std::set<std::string>> ReadLayerTable() {
    std::ifstream in(fs::path(VELMOR_SOURCE_DIR) / "docs" / "architecture.md");
    // Matches a row of three cells: a folder name in backticks, a cell that is ignored, and the
    // list of permitted names. The heading and separator rows have no backticks and drop out.
    const std::regex row(R"(^\|\s*`([A-Za-z]+)`\s*\|[^|]*\|\s*([^|]*?)\s*\|\s*$)");
    std::map<std::string, std::set<std::string>> table;
    std::string line;
    while (std::getline(in, line)) {
        std::smatch match;
        if (!std::regex_match(line, match, row))
            continue;
        // Creates the entry before the list is read, so a folder whose row says "nothing" is still
        // in the table, with an empty set. Two rows for one folder would be merged.
        std::set<std::string>& allowed = table[match[1]];
        std::stringstream uses(match[2].str());
        for (std::string name; std::getline(uses, name, ',');) {
            // Trims the blanks left by splitting at commas: "core, platform" gives "core" and "
            // platform". In a part of blanks only, the first erase empties the name and the second
            // has nothing left to do.
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            if (name != "nothing")
                allowed.insert(name);
        }
    }
    return table;
}

struct Include {
    std::string file;
    int line;
    std::string text;
};

std::vector<std::pair<std::string, Include>> IncludesByFolder() {
    // Allows blanks around the # and takes both quotes and angle brackets. An include behind //
    // does not match, but one inside a block comment does, as lines are looked at singly.
    const std::regex include(R"(^\s*#\s*include\s*[<"]([^>"]+)[>"])");
    std::vector<std::pair<std::string, Include>> found;
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
            continue;
        // The first part of the path below src: platform/private/X.h counts as "platform". For a
        // file directly in src this is the file's own name, which has no row in the table.
        const std::string folder = fs::relative(entry.path(), kSources).begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch match;
            if (std::regex_search(line, match, include))
                found.push_back({folder, {entry.path().string(), number, match[1]}});
        }
    }
    return found;
}

bool IsQtHeader(const std::string& header) {
    // The whole name must match: QString or QtWidgets/QLabel, but not a name with an extension
    // such as QString.h.
    return std::regex_match(header, std::regex(R"(Q[A-Za-z]*|Qt[A-Za-z]*/.*)"));
}

} // namespace

TEST(LayerRulesTest, EverySourceFolderHasARowInTheLayerTable) {
    const auto table = ReadLayerTable();
    // A document that cannot be opened, or a table laid out differently, gives an empty map and no
    // error. IncludesFollowTheLayerTable would then skip every include and pass, so this check
    // stands guard for it too.
    ASSERT_FALSE(table.empty()) << "no layer table in docs/architecture.md";
    for (const auto& entry : fs::directory_iterator(kSources)) {
        if (entry.is_directory()) {
            EXPECT_TRUE(table.contains(entry.path().filename().string())) << entry.path();
        }
    }
}

// A folder includes only itself and the folders its row names; the toolkit only where "Qt" stands.
TEST(LayerRulesTest, IncludesFollowTheLayerTable) {
    const auto table = ReadLayerTable();
    std::vector<std::string> offenders;
    for (const auto& [folder, include] : IncludesByFolder()) {
        const auto row = table.find(folder);
        // Files directly in src end here and may include anything; a folder without a row is
        // reported by the test above.
        if (row == table.end())
            continue;
        const std::string target = include.text.substr(0, include.text.find('/'));
        // Needs both a slash and a known folder: "core/Text.h" is a program header if core has a
        // row, while <vector> and "StoreFixture.h" are not.
        const bool programHeader = include.text.find('/') != std::string::npos && table.contains(target);
        // A program header must come from the same folder or a permitted one. Any other header
        // passes unless it is a Qt one, which needs "Qt" in the row.
        const bool allowed = programHeader ? target == folder || row->second.contains(target)
                                           : !IsQtHeader(include.text) || row->second.contains("Qt");
        if (!allowed)
            offenders.push_back(include.file + ":" + std::to_string(include.line) + ": " + include.text);
    }
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// The platform's Qt-facing headers sit in platform/private, which nothing else may include.
TEST(LayerRulesTest, OnlyThePlatformIncludesItsPrivateHeaders) {
    std::vector<std::string> offenders;
    for (const auto& [folder, include] : IncludesByFolder())
        if (include.text.starts_with("platform/private/") && folder != "platform")
            offenders.push_back(include.file + ":" + std::to_string(include.line));
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

// Public platform headers show no Qt: a view of the platform's face needs no toolkit knowledge.
TEST(LayerRulesTest, PublicPlatformHeadersIncludeNoQt) {
    std::vector<std::string> offenders;
    // Looks at headers only: the platform's .cpp files and its headers under private may include
    // Qt.
    for (const auto& [folder, include] : IncludesByFolder())
        if (folder == "platform" && include.file.ends_with(".h") &&
            include.file.find("/private/") == std::string::npos && IsQtHeader(include.text))
            offenders.push_back(include.file + ":" + std::to_string(include.line));
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

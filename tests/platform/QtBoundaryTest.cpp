/*
 * Walks the source tree and reads its C++ files line by line, gathering the Qt includes found
 * outside the platform folder. They are reported together at the end, so one run shows them all.
 */
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// The program's own code speaks its own vocabulary: only the platform folder may include the toolkit.
TEST(QtBoundaryTest, OnlyThePlatformFolderIncludesQtHeaders) {
    const fs::path sources = fs::path(VELMOR_SOURCE_DIR) / "src";
    const fs::path platform = sources / "platform";
    // Matches <QString> and <QtCore/qglobal.h>, but not "Query.h", since a name without a slash
    // must be letters alone up to the closing mark.
    const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z]*|Qt[A-Za-z]*/[^>"]*)[>"])");
    std::vector<std::string> offenders;
    for (const auto& entry : fs::recursive_directory_iterator(sources)) {
        const fs::path& path = entry.path();
        if (!entry.is_regular_file() || path.string().starts_with(platform.string()))
            continue;
        const std::string ext = path.extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".hpp")
            continue;
        std::ifstream in(path);
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            if (std::regex_search(line, qtInclude))
                offenders.push_back(path.string() + ":" + std::to_string(number) + ": " + line);
    }
    EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

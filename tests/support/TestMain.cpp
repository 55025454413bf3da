// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Application.h"
#include "platform/DialogScript.h"
#include "platform/Registry.h"
#include "platform/TestInput.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

// Every test runs under the offscreen platform with dialogs answered by script, so none can block,
// with carets that do not blink, so windows at rest paint nothing, and with the per-user store and runtime
// folder in a folder of its own, so no test touches the user's settings or sees a running Velmor.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);

    std::string folder = (std::filesystem::temp_directory_path() / "velmor-settings-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 2;
    // The user's runtime folder (instance locks) is the test run's own as well.
    const std::filesystem::path runtime = std::filesystem::path(folder) / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    platform::Application toolkit(argc, argv);
    platform::test::SteadyCarets();
    platform::DialogScript neverBlock;
    int result = 0;
    {
        platform::RegistryLocation settings(folder);
        result = RUN_ALL_TESTS();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}

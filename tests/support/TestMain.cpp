#include "platform/Application.h"
#include "platform/DialogScript.h"
#include "platform/Registry.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

// Every test runs under the offscreen platform with dialogs answered by script, so none can block,
// and with the per-user store in a folder of its own, so no test touches the user's settings.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    platform::Application toolkit(argc, argv);
    platform::DialogScript neverBlock;

    std::string folder = (std::filesystem::temp_directory_path() / "velmor-settings-XXXXXX").string();
    if (!mkdtemp(folder.data()))
        return 2;
    int result = 0;
    {
        platform::RegistryLocation settings(folder);
        result = RUN_ALL_TESTS();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return result;
}

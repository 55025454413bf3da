#include "platform/Application.h"
#include "platform/DialogScript.h"

#include <cstdlib>
#include <gtest/gtest.h>

// Every test runs under the offscreen platform with dialogs answered by script, so none can block.
int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testing::InitGoogleTest(&argc, argv);
    platform::Application toolkit(argc, argv);
    platform::DialogScript neverBlock;
    return RUN_ALL_TESTS();
}

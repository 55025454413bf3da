// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"
#include "TempWorkDir.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

// A request to end (SIGTERM, as a session's logout sends it) closes Velmor as its close button does:
// the loop ends, the journal and the table layout are let go in order, and the exit code is 0.
TEST(VelmorProcess, ARequestToEndClosesItInOrder) {
    TempWorkDir workDir;
    const fs::path velmor = fs::path(VELMOR_BINARY_DIR) / "src/app/velmor";
    ASSERT_TRUE(fs::exists(velmor));
    ChildProcess running(velmor.string(), {}, {"XDG_CONFIG_HOME=" + (workDir.Path() / "config").string()});
    ASSERT_TRUE(running.Started());
    // The journal is made during start-up, after the program listens for the request.
    ASSERT_TRUE(WaitFor([] { return fs::exists("Journal.db"); }));

    EXPECT_EQ(running.End(), 0);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Database/Database.h"
#include "StoreCommands.h"
#include "StoreFixture.h"
#include "TempWorkDir.h"

namespace {
class CommandFault : public StoreTest, public testing::WithParamInterface<StoreCommand> {
protected:
    // Puts the seeded file back and loads the stores from it, as at a start.
    void Restart(const std::string& seed) {
        WriteFileBytes("Journal.db", seed);
        Reload();
        ClearBoxes();
    }
};
} // namespace

// Whichever statement of a command fails, the file and the stores stay exactly as they were, no event
// is fired and the user sees the failure once.
TEST_P(CommandFault, AnyFailedStatementLeavesFileAndStoresAsTheyWere) {
    SeedAndLoad();
    const std::string seed = ReadFileBytes("Journal.db");
    const std::vector<std::string> tablesBefore = Tables();
    const std::string storesBefore = Stores();

    CRequestFault::FailRequest(0);
    GetParam().run();
    const int statements = CRequestFault::RequestsSinceArmed();
    ASSERT_GT(statements, 0);
    ASSERT_EQ(Boxes(), 0);
    ASSERT_TRUE(Tables() != tablesBefore || Stores() != storesBefore) << "the command changes nothing";

    for (int failing = 1; failing <= statements; ++failing) {
        Restart(seed);
        CRequestFault::FailRequest(failing);
        GetParam().run();
        CRequestFault::FailRequest(0);
        SCOPED_TRACE(testing::Message() << "statement " << failing << " of " << statements);
        EXPECT_EQ(Boxes(), 1);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(Tables(), tablesBefore);
        EXPECT_EQ(Stores(), storesBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStoreCommand, CommandFault, testing::ValuesIn(StoreCommands()),
                         [](const testing::TestParamInfo<StoreCommand>& info) {
                             return std::string(info.param.name);
                         });

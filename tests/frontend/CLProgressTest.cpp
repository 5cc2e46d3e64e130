/*
 * Checks the progress rules of CLProgress on a bare engine with no scene loaded, by seeding the
 * settings store, making one call and reading the store back.
 */
#include <gtest/gtest.h>

#include "director/CLProgress.h"
#include "platform/Engine.h"

namespace frontend_test {
namespace {

struct ProgressCase {
    const char* name;
    int savedBefore;
    int savedAfter;
};

class ProgressUpdate : public ::testing::TestWithParam<ProgressCase> {
protected:
    bc::Engine engine;
    // Built from engine, so engine must stay declared above it: members are initialised in
    // declaration order.
    CLProgress& progress = engine.createObject("Director").addComponent<CLProgress>();
};

// Replaying an early level moves "Quest" on but never lowers "SavedQuest".
TEST_P(ProgressUpdate, GetUpdatedLevelRecordsTheLevelAndReturnsTheNextOne) {
    engine.settings().setInt("SavedQuest", GetParam().savedBefore);
    // Finishing level 2 returns and stores 3. "SavedQuest" becomes the larger of its old value and
    // 3, so 7 stays 7 and 1 rises to 3.
    EXPECT_EQ(progress.getUpdatedLevel("Quest", 2), 3);
    EXPECT_EQ(engine.settings().getInt("Quest"), 3);
    EXPECT_EQ(engine.settings().getInt("SavedQuest"), GetParam().savedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgressUpdate,
                         ::testing::Values(ProgressCase{"LaterLevelsOpen", 7, 7}, ProgressCase{"Raised", 1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressReset, ResetDataLeavesOnlyLevelZeroOpenAndTheLevelToPlay) {
    bc::Engine engine;
    auto& progress = engine.createObject("Director").addComponent<CLProgress>();
    engine.settings().setInt("SavedQuest", 8);
    engine.settings().setInt("Quest", 8);
    progress.ResetData();
    EXPECT_EQ(engine.settings().getInt("SavedQuest"), 0);
    // The reset closes the levels but leaves "Quest" at 8.
    EXPECT_EQ(engine.settings().getInt("Quest"), 8);
}

}  // namespace
}  // namespace frontend_test

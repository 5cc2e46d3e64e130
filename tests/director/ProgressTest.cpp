// Recording a completed level.
#include <gtest/gtest.h>

#include "director/CLProgress.h"
#include "platform/Engine.h"

namespace {

// Stores an old SavedQuest, completes a level and reads both keys back: Quest becomes level + 1,
// and SavedQuest the larger of that and its old value, so finishing level 2 with 7 saved keeps 7.
TEST(CLProgress, NextLevelBecomesTheOneToPlayAndTheHighestOnlyRises) {
    struct Case {
        int savedBefore, level, quest, savedAfter;
    };
    for (const Case c : {Case{7, 2, 3, 7}, Case{1, 2, 3, 3}, Case{0, 0, 1, 1}, Case{9, 9, 10, 10}}) {
        bc::Engine engine;
        auto& progress = engine.createObject("GameManager").addComponent<CLProgress>();
        engine.settings().setInt("SavedQuest", c.savedBefore);
        progress.updateLevel("Quest", c.level);
        EXPECT_EQ(engine.settings().getInt("Quest"), c.quest);
        EXPECT_EQ(engine.settings().getInt("SavedQuest"), c.savedAfter);
    }
}

}  // namespace
